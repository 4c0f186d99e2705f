#include "model/domains/MethodesDomaine.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(MethodesDomaine, SupprimerLesCycles) {
  const struct {
    uint32_t Debut, Fin;
    const char* Attendu;
  } LCas[] = {
      {3, 6, "[1..2,7..10]"},
      {5, 4, "[1..10]"},   // an empty range leaves the domain alone
      {9, 400, "[1..8]"},  // past the last cycle
      {300, 400, "[1..10]"},
  };
  for (const auto& C : LCas) {
    TypeDomaine D;
    D.AjouterIntervalle(1, 10);
    TMethodesDomaine::SupprimerLesCycles(C.Debut, C.Fin, D);
    EXPECT_EQ(D.ToString(), C.Attendu) << C.Debut << ".." << C.Fin;
  }
}

TEST(MethodesDomaine, PremiersCycles) {
  const TypeDomaine D = TypeDomaine::De({3, 5, 9});
  EXPECT_EQ(TMethodesDomaine::PremiersCycles(D, 2), TypeDomaine::De({3, 5}));
  EXPECT_EQ(TMethodesDomaine::PremiersCycles(D, 5), D);
  EXPECT_TRUE(TMethodesDomaine::PremiersCycles(D, 0).EstVide());
  EXPECT_TRUE(TMethodesDomaine::PremiersCycles(D, -1).EstVide());
  EXPECT_TRUE(TMethodesDomaine::PremiersCycles(TypeDomaine(), 3).EstVide());
}

TEST(MethodesDomaine, DomaineDepassantSeuil) {
  TypeIntegerParCycle LValeurs = {};
  LValeurs[2 - 1] = 5;   // equal to the threshold: left out
  LValeurs[3 - 1] = 6;
  LValeurs[62 - 1] = 100;
  LValeurs[10 - 1] = 50;  // above, but outside the domain
  const TypeDomaine D = TypeDomaine::De({1, 2, 3, 62});
  EXPECT_EQ(TMethodesIntegerParCycle::DomaineDepassantSeuil(LValeurs, 5, D), TypeDomaine::De({3, 62}));
  EXPECT_EQ(TMethodesIntegerParCycle::DomaineDepassantSeuil(LValeurs, -1, D), D);
}

}  // namespace
}  // namespace qv
