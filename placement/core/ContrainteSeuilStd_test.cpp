#include "placement/core/ContrainteSeuilStd.h"

#include <gtest/gtest.h>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using C = TypeCoordGrille;
using test::TContrainteSeuilEssai;
using test::TDiagnosticPlaceEssai;
using test::TToyContexte;

const TypeDomaine W = TypeDomaine::De({2, 3});

// A resource with two fixed cousins on day 2 (2 and 3 slots on weeks 2-3), one on day 4
// and one whose weeks miss the evaluated ones; evaluation grid days 1-3, 5 start slots.
struct Scenario : TToyContexte {
  Scenario() : TToyContexte(4, TypeDomaine::De({1, 2, 3, 4}), TypeGrille::Create({1, 0}, {3, 7})) {
    Declarer(101, {2, 1}, 2, W);
    Declarer(102, {2, 5}, 3, W);
    Declarer(103, {4, 0}, 5, W);                     // day outside the evaluation grid
    Declarer(104, {2, 0}, 9, TypeDomaine::De({30}));  // weeks outside
  }
  std::unique_ptr<TContrainteSeuilEssai, TLibererObjet> Contrainte(int32_t ASeuil) {
    return std::unique_ptr<TContrainteSeuilEssai, TLibererObjet>(Creer<TContrainteSeuilEssai>(*Eval, Ressource, ASeuil));
  }
  void Declarer(uint32_t ANumero, C ACoord, TypeHoraire ADuree, const TypeDomaine& ADomaine) {
    Cousins.push_back({ANumero, ACoord, ADuree, ADomaine});
  }
  // The cousin search: after the constraints said which kinds they read.
  void ChercherCousins() {
    for (const auto& X : Cousins)
      Eval->Declarer(Ressource, Eval->NouveauCousinage(Ressource, X.Numero, X.Coord, X.Duree, X.Domaine), cFixe);
  }
  struct TypeCousin {
    uint32_t Numero;
    C Coord;
    TypeHoraire Duree;
    TypeDomaine Domaine;
  };
  std::vector<TypeCousin> Cousins;
  test::TRessourceEvalueeEssai& Ressource = Eval->NouvelleRessource();
};

TEST(ContrainteSeuilStd, DeuxCousinsAuDelaDuSeuilSontNommesATouteLaJournee) {
  Scenario S;
  auto K = S.Contrainte(4);
  EXPECT_EQ(K->SeuilLu(), 4);
  S.ChercherCousins();
  ASSERT_TRUE(K->Appliquer());
  std::unique_ptr<TDiagnosticPlaceEssai, TLibererObjet> D(Creer<TDiagnosticPlaceEssai>(TypeDomaine::De({1, 2, 3, 4}), true));
  const TypeGrille& G = S.Eval->GrilleEval();
  ASSERT_EQ(G.FCoordFin, (C{3, 4}));
  TypeParcoursPlaces P(G);
  int LPlacesDiagnostiquees = 0;
  while (P.Suivant()) {
    D->Clear();
    K->CalculerDiagnostic(P.Courant(), *D);
    if (P.Courant().Jour != 2) {
      EXPECT_EQ(D->NbElements(), 0);
      continue;
    }
    ++LPlacesDiagnostiquees;
    ASSERT_EQ(D->NbElements(), 1);
    const TypeElementDiagnostic& E = D->Element(0);
    EXPECT_EQ(E.Symptome, _DMaxHeureJourRessource);
    EXPECT_EQ(E.Ressource, &S.Ressource);
    EXPECT_EQ(E.Domaine, W);
    ASSERT_EQ(E.InfoSeuils.size(), 63u);
    EXPECT_EQ(E.InfoSeuils[2], 1);  // 2 + 3 − 4
    EXPECT_EQ(E.InfoSeuils[3], 1);
    EXPECT_EQ(E.InfoSeuils[1], 0);
    const auto LGenants = E.GetGenants();
    ASSERT_EQ(LGenants.size(), 2u);
    EXPECT_EQ(LGenants[0]->NumeroCousin, 101u);  // named last, as its detail is the older
    EXPECT_EQ(LGenants[0]->Contrib, 2);
    EXPECT_EQ(LGenants[1]->NumeroCousin, 102u);
    EXPECT_EQ(LGenants[1]->Contrib, 3);
    EXPECT_EQ(LGenants[1]->Domaine, W);
    EXPECT_FALSE(D->PlacePossible());
  }
  EXPECT_EQ(LPlacesDiagnostiquees, 5);
  // The cousins block every place of their day's row, in the master grid's list.
  EXPECT_NE(K->GenantsParPlace()->GetPremiereInfo({2, 0}), nullptr);
  EXPECT_EQ(K->GenantsParPlace()->GetPremiereInfo({4, 0}), nullptr);
}

TEST(ContrainteSeuilStd, AuSeuilOuSansInfosDeDepassement) {
  Scenario S;
  auto K5 = S.Contrainte(5);
  auto K4 = S.Contrainte(4);
  S.ChercherCousins();
  ASSERT_TRUE(K5->Appliquer());
  ASSERT_TRUE(K4->Appliquer());
  std::unique_ptr<TDiagnosticPlaceEssai, TLibererObjet> D(Creer<TDiagnosticPlaceEssai>(TypeDomaine::De({1, 2, 3, 4}), false));
  K5->CalculerDiagnostic({2, 2}, *D);
  EXPECT_EQ(D->NbElements(), 0);  // 5 is not above 5
  K4->CalculerDiagnostic({2, 2}, *D);
  ASSERT_EQ(D->NbElements(), 1);
  EXPECT_TRUE(D->Element(0).InfoSeuils.empty());
  // Weeks no longer diagnosed add nothing.
  D->Clear();
  D->SetDomaineDiag(TypeDomaine::De({1, 4}));
  K4->CalculerDiagnostic({2, 2}, *D);
  EXPECT_EQ(D->NbElements(), 0);
}

TEST(ContrainteSeuilStd, SansCousinNourriLaContrainteEstAbandonnee) {
  Scenario S;
  S.Cousins.erase(S.Cousins.begin(), S.Cousins.begin() + 2);  // only the cousins that are refused
  auto K = S.Contrainte(1);
  S.ChercherCousins();
  EXPECT_EQ(S.Ressource.GetCousinages(cFixe).Count(), 2);
  EXPECT_FALSE(K->Appliquer());
  EXPECT_TRUE(K->CumulParPlace().EstVide());
}

TEST(ContrainteSeuilStd, LesGenantsDirectsNeSontPasCumules) {
  Scenario S;
  auto K = S.Contrainte(2);
  S.ChercherCousins();
  // The overlap rule already holds cousin 102 as a direct blocking of (2, 0) on week 2.
  S.Eval->AjouterGenantDirect({2, 0}, 102, TypeDomaine::De({2}));
  ASSERT_TRUE(K->Appliquer());
  const TCumul* LCumul = K->CumulParPlace().GetCumul(C{2, 0});
  ASSERT_NE(LCumul, nullptr);
  EXPECT_EQ(LCumul->Compteur(2), 2);
  EXPECT_EQ(LCumul->Compteur(3), 5);
  std::unique_ptr<TDiagnosticPlaceEssai, TLibererObjet> D(Creer<TDiagnosticPlaceEssai>(TypeDomaine::De({2, 3}), false));
  K->CalculerDiagnostic({2, 0}, *D);
  ASSERT_EQ(D->NbElements(), 1);
  EXPECT_EQ(D->Element(0).Domaine, TypeDomaine::De({3}));
}

}  // namespace
}  // namespace qv
