#include "placement/core/RessourceEvaluee.h"

#include <gtest/gtest.h>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using test::TToyContexte;

TEST(RessourceEvaluee, DeclarerCousinageSelonLeGenreEtLesDomaines) {
  struct Cas {
    const char* Nom;
    TypeDependanceCousinage Genre;
    bool MemeJourVide, AvecParJour;
    bool Accepte;
  } LCas[] = {
      {"fixe sans jour", cFixe, true, false, false},
      {"hors domaine sans jour", cHorsDomaine, true, false, true},
      {"hors domaine self sans jour", cHorsDomaineSelf, true, false, true},
      {"fixe avec domaines par jour", cFixe, true, true, true},
      {"fixe ordinaire", cFixe, false, false, true},
      {"genre qu'aucune contrainte ne lit", cSynchrone, false, false, false},
  };
  for (const Cas& X : LCas) {
    TToyContexte T;
    auto& R = T.Eval->NouvelleRessource();
    R.AjouterDependancesCousinages({cFixe, cHorsDomaine, cHorsDomaineSelf});
    TCousinage& K = T.Eval->NouveauCousinage(R, 7, {1, 1}, 2, TypeDomaine::De({1}));
    if (X.MemeJourVide) K.FDomaineCousinageMemeJour.Vider();
    if (X.AvecParJour) K.SetDomaineCousinageParJour(1, TypeDomaine::De({3}));
    EXPECT_EQ(T.Eval->Declarer(R, K, X.Genre), X.Accepte) << X.Nom;
    EXPECT_EQ(R.GetCousinages(X.Genre).Count(), X.Accepte ? 1 : 0) << X.Nom;
    EXPECT_EQ(R.DejaAvecCousinages(), X.Accepte) << X.Nom;
    EXPECT_EQ(T.Eval->NbCousinages(), X.Accepte ? 1 : 0) << X.Nom;  // a refused one went back
  }
}

TEST(RessourceEvaluee, CousinagesRangesParGenreDansLOrdreDeDeclaration) {
  TToyContexte T;
  auto& R = T.Eval->NouvelleRessource();
  R.AjouterDependancesCousinages({cFixe});
  R.AjouterDependancesCousinages({cNonPlace});
  EXPECT_TRUE(R.DependencesCousinage().Contient(cFixe));
  EXPECT_TRUE(R.DependencesCousinage().Contient(cNonPlace));
  TCousinage* LFixes[3];
  for (uint32_t I = 0; I < 3; ++I) {
    LFixes[I] = &T.Eval->NouveauCousinage(R, 10 + I, {0, 0}, 1, TypeDomaine::De({1}));
    ASSERT_TRUE(R.DeclarerCousinage(LFixes[I], cFixe));
  }
  ASSERT_TRUE(R.DeclarerCousinage(&T.Eval->NouveauCousinage(R, 20, TypeCoordGrille{-1, -1}, 1, TypeDomaine::De({1})), cNonPlace));
  const auto L = R.GetCousinages(cFixe);
  ASSERT_EQ(L.Count(), 3);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(L[I], LFixes[I]);
  EXPECT_EQ(R.GetCousinages(cNonPlace).Count(), 1);
  R.ClearCousinages();
  EXPECT_FALSE(R.DejaAvecCousinages());
  EXPECT_EQ(L.Count(), 3);  // the copy taken before is its own
}

TEST(Cousinage, DomaineParJourIgnoreLeDomaineTousJours) {
  TCousinage K;
  K.FDomaineCousinageTousJours = TypeDomaine::De({1, 2, 3});
  EXPECT_EQ(K.GetDomaineCousinage(4), TypeDomaine::De({1, 2, 3}));
  K.SetDomaineCousinageParJour(2, TypeDomaine::De({9}));
  EXPECT_EQ(K.GetDomaineCousinage(2), TypeDomaine::De({9}));
  EXPECT_TRUE(K.GetDomaineCousinage(4).EstVide());
  EXPECT_TRUE(K.GetDomaineCousinage(-1).EstVide());
  EXPECT_TRUE(K.GetDomaineCousinage(KNbJoursMaxGrille).EstVide());
}

}  // namespace
}  // namespace qv
