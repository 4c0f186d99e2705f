#include "comm/invocation/LiensInterlocuteurs.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class TInterlocuteurFerme : public TInterlocuteurLocal {
public:
  using TInterlocuteurLocal::TInterlocuteurLocal;
  bool AccepteLiens() override { return false; }
};

TEST(LiensInterlocuteurs, LienDelienEtRecherche) {
  TRef<IInterlocuteurRoutable> P(Creer<TInterlocuteurLocal>(1));
  TRef<IInterlocuteurRoutable> A(Creer<TInterlocuteurLocal>(2));
  TRef<IInterlocuteurRoutable> B(Creer<TInterlocuteurLocal>(6));
  TRef<IInterlocuteurRoutable> F(Creer<TInterlocuteurFerme>(4));
  EXPECT_THROW(InterlocuteurDeGenreObligatoire(P.Get(), 2), Exception);
  LierInterlocuteurs(P.Get(), A.Get());
  LierInterlocuteurs(P.Get(), B.Get());
  LierInterlocuteurs(P.Get(), F.Get());
  EXPECT_EQ(A->Routes(), std::vector<IInterlocuteurRoutable*>{P.Get()});
  EXPECT_TRUE(F->Routes().empty());
  EXPECT_EQ(InterlocuteurDeGenreObligatoire(P.Get(), 2), A.Get());
  EXPECT_EQ(InterlocuteurDeGenreObligatoire(P.Get(), 4), B.Get());
  try {
    InterlocuteurDeGenreObligatoire(P.Get(), 8);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Interlocuteur non trouvé.");
  }
  DelierInterlocuteurs(P.Get(), A.Get());
  EXPECT_TRUE(A->Routes().empty());
  EXPECT_EQ(InterlocuteurDeGenreObligatoire(P.Get(), 2), B.Get());
  // One that goes leaves no route behind.
  B = nullptr;
  EXPECT_TRUE(P->Routes().empty());
}

}  // namespace
}  // namespace qv
