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

// Lets nothing through to ABloque; notes the peers that went.
class TAbonneEssai : public TAbonneInterlocuteurVide {
public:
  explicit TAbonneEssai(TGUID ABloque) : FBloque(ABloque) {}
  void SurSuppressionIdentifiantImage(const TGUID& AId) override { FDisparus.push_back(AId); }
  void SurEnvoiNotification(IInterlocuteur*, const TGUID& AId, int32_t, bool& ALivrer) override {
    if (AId == FBloque) ALivrer = false;
  }
  TGUID FBloque;
  TypeIdInterlocuteurs FDisparus;
};

TEST(LiensInterlocuteurs, LesAbonnesSuiventLesPairsEtFiltrentLesEnvois) {
  const TGUID A = TGUID::De("{00000001-0000-0000-0000-000000000000}");
  const TGUID B = TGUID::De("{00000002-0000-0000-0000-000000000000}");
  auto* I = Creer<TInterlocuteurLocal>(1);
  TRef<IInterlocuteurRoutable> LGarde = InterfaceDe<IInterlocuteurRoutable>(I);
  auto* S1 = Creer<TAbonneEssai>(A);
  auto* S2 = Creer<TAbonneEssai>(B);
  TRef<IAbonneInterlocuteur> G1 = InterfaceDe<IAbonneInterlocuteur>(S1), G2 = InterfaceDe<IAbonneInterlocuteur>(S2);
  for (const TGUID& G : {A, TGUID{}, B, A}) I->Connecter(G);
  EXPECT_EQ(I->Connectes(), (TypeIdInterlocuteurs{A, B}));
  I->Abonner(G1);
  I->Abonner(G1);
  I->Abonner(nullptr);
  EXPECT_EQ(I->NombreAbonnes(), 1u);
  EXPECT_EQ(I->Destinataires(0), TypeIdInterlocuteurs{B});
  // Every subscriber is asked: one refusal is enough.
  I->Abonner(G2);
  EXPECT_TRUE(I->Destinataires(0).empty());
  I->Desabonner(S1);
  EXPECT_EQ(I->Destinataires(0), TypeIdInterlocuteurs{A});
  I->Deconnecter(A);
  I->Deconnecter(A);
  EXPECT_TRUE(S1->FDisparus.empty());
  EXPECT_EQ(S2->FDisparus, TypeIdInterlocuteurs{A});
}

}  // namespace
}  // namespace qv
