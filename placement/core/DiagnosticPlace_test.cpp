#include "placement/core/DiagnosticPlace.h"

#include <gtest/gtest.h>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using test::TDiagnosticPlaceEssai;
using test::TToyContexte;
using TDiag = std::unique_ptr<TDiagnosticPlaceEssai, TLibererObjet>;

TDiag NouveauDiag(const TypeDomaine& ADomaine, bool AAvecInfos = false) {
  return TDiag(Creer<TDiagnosticPlaceEssai>(ADomaine, AAvecInfos));
}

const TypeDomaine D1_10 = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

TEST(DiagnosticPlace, LesVoeuxNeRendentPasLaPlaceImpossible) {
  TDiag D = NouveauDiag(D1_10);
  EXPECT_TRUE(D->PlacePossible());
  D->Ajouter(TypeElementDiagnostic::CreatePourCours(_DVoeuCours, TypeDomaine::De({1})));
  D->Ajouter(TypeElementDiagnostic::CreatePourCours(_DVoeuRessource, TypeDomaine::De({2})));
  EXPECT_TRUE(D->PlacePossible());
  EXPECT_EQ(D->CategoriserSymptomesSemaine(1), 0);
  D->Ajouter(TypeElementDiagnostic::CreatePourCours(_DJourFerie, TypeDomaine::De({3})));
  EXPECT_FALSE(D->PlacePossible());
  EXPECT_EQ(D->CategoriserSymptomesSemaine(3), 1);
  EXPECT_EQ(D->CategoriserSymptomesSemaine(1), 0);
  std::vector<std::string> L;
  D->DumpTo(L);
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0], "[_DVoeuCours, _DVoeuRessource, _DJourFerie]");
  EXPECT_EQ(D->DomaineDesSymptomes({_DJourFerie, _DVoeuCours}), TypeDomaine::De({1, 3}));
  EXPECT_EQ(D->TousSymptomes(TypeDomaine::De({2, 3})), (TypeSymptomes{_DVoeuRessource, _DJourFerie}));

  D->Clear();
  EXPECT_TRUE(D->PlacePossible());
  EXPECT_EQ(D->NbElements(), 0);
  L.clear();
  D->DumpTo(L);
  EXPECT_EQ(L[0], "[]");
}

TEST(DiagnosticPlace, UnElementHorsDesSemainesDiagnostiqueesEstRefuse) {
  TDiag D = NouveauDiag(TypeDomaine::De({1, 2}));
  const TypeSymptomes LAvant = D->Symptomes();
  EXPECT_EQ(D->Ajouter(TypeElementDiagnostic::CreatePourCours(_DOccupe, TypeDomaine::De({3}))), -1);
  EXPECT_EQ(D->Symptomes(), LAvant);
  D->AjouterGenant(-1, 5, TypeDomaine::De({1}), 1, nullptr);
  EXPECT_EQ(D->NbElements(), 0);

  // Kept whole, not cut to the diagnosed weeks.
  const int32_t R = D->Ajouter(TypeElementDiagnostic::CreatePourCours(_DOccupe, TypeDomaine::De({2, 3})));
  ASSERT_EQ(R, 0);
  EXPECT_EQ(D->Element(R).Domaine, TypeDomaine::De({2, 3}));
  D->AjouterGenant(R, 5, TypeDomaine(), 1, nullptr);  // empty domain: nothing
  EXPECT_EQ(D->Element(R).NombreGenants, 0);
  D->AjouterGenant(R, 5, TypeDomaine::De({2}), 1, nullptr);
  D->AjouterGenant(R, 6, TypeDomaine::De({3}), 2, nullptr);
  D->AjouterGenant(7, 6, TypeDomaine::De({3}), 2, nullptr);  // no such element
  const auto G = D->Element(R).GetGenants();
  ASSERT_EQ(G.size(), 2u);
  EXPECT_EQ(G[0]->NumeroCousin, 6u);  // most recent first
  EXPECT_EQ(G[1]->NumeroCousin, 5u);
}

TEST(DiagnosticPlace, DomaineInitialVideEstCompletDEmblee) {
  TDiag D = NouveauDiag(TypeDomaine());
  EXPECT_TRUE(D->Complet(nullptr));
  D->SetSymptomeHorsGrille(D1_10);
  EXPECT_EQ(D->NbElements(), 0);

  TDiag E = NouveauDiag(TypeDomaine::De({2, 3}));
  EXPECT_FALSE(E->Complet(nullptr));
  E->SetSymptomeHorsGrille(TypeDomaine::De({3, 4}));
  ASSERT_EQ(E->NbElements(), 1);
  EXPECT_EQ(E->Element(0).Symptome, _DHorsGrille);
  EXPECT_EQ(E->Element(0).Domaine, TypeDomaine::De({3}));
  EXPECT_TRUE(E->Element(0).EstSymptomeCours());
  E->SetDomaineDiag(TypeDomaine());
  EXPECT_TRUE(E->Complet(nullptr));
  E->Clear();
  EXPECT_EQ(E->DomaineDiag(), TypeDomaine::De({2, 3}));

  E->Recibler(TypeDomaine::De({9}), true);
  EXPECT_EQ(E->DomaineDiag(), TypeDomaine::De({9}));
  EXPECT_TRUE(E->AvecInfosDepassement());
  EXPECT_EQ(E->NbElements(), 0);
}

TEST(DiagnosticPlace, CousinageAjouteAvecSonGenant) {
  TToyContexte T;
  auto& R = T.Eval->NouvelleRessource();
  TCousinage& K = T.Eval->NouveauCousinage(R, 77, {1, 2}, 2, TypeDomaine::De({4, 5}));
  TDiag D = NouveauDiag(D1_10);
  const int32_t P = D->AjouterCousinageMemeJour(_DOccupe, K, 3);
  ASSERT_EQ(P, 0);
  const TypeElementDiagnostic& E = D->Element(P);
  EXPECT_EQ(E.Ressource, &R);
  EXPECT_EQ(E.RessourceCousine, R.Cousine);
  EXPECT_EQ(E.Domaine, TypeDomaine::De({4, 5}));
  ASSERT_EQ(E.NombreGenants, 1);
  EXPECT_EQ(E.InfoGenants->NumeroCousin, 77u);
  EXPECT_EQ(E.InfoGenants->Contrib, 3);
  EXPECT_EQ(E.InfoGenants->RessourceCousine, R.Cousine);
  EXPECT_EQ(D->AjouterCousinageSurDomaine(_DOccupe, K, TypeDomaine::De({20}), 1), -1);
  EXPECT_EQ(D->TousElementsPourParcours().size(), 1u);
}

TEST(DiagnosticPlace, SeuilsParCycleAvecLEntreeZeroNulle) {
  TypeIntegerParCycle S = {};
  S[0] = 4;
  S[61] = -2;
  const auto E = TypeElementDiagnostic::CreatePourRessourceAvecSeuils(_DMaxHeureJourRessource, nullptr, D1_10, S);
  ASSERT_EQ(E.InfoSeuils.size(), 63u);
  EXPECT_EQ(E.InfoSeuils[0], 0);
  EXPECT_EQ(E.InfoSeuils[1], 4);
  EXPECT_EQ(E.InfoSeuils[62], -2);
  EXPECT_EQ(E.Complement, -1);
  EXPECT_EQ(E.InfoTest, 0);
  EXPECT_TRUE(TypeElementDiagnostic::CreatePourRessource(_DOccupe, nullptr, D1_10).InfoSeuils.empty());
}

TEST(DomaineParSymptomeEtRessource, FusionneUneRessourceEtUnSymptome) {
  TToyContexte T;
  auto& R1 = T.Eval->NouvelleRessource();
  auto& R2 = T.Eval->NouvelleRessource();
  TDomaineParSymptomeEtRessource M;
  M.AddEltDiag(TypeElementDiagnostic::CreatePourRessource(_DIndispoRessource, &R1, TypeDomaine::De({1, 2})));
  M.AddEltDiag(TypeElementDiagnostic::CreatePourRessource(_DIndispoRessource, &R1, TypeDomaine::De({2, 5})));
  M.AddEltDiag(TypeElementDiagnostic::CreatePourRessource(_DIndispoRessource, &R2, TypeDomaine::De({7})));
  M.AddEltDiag(TypeElementDiagnostic::CreatePourRessource(_DVoeuRessource, &R1, TypeDomaine::De({8})));
  EXPECT_EQ(M.Count(), 3);
  const auto E = M.CoupleToEltDiag({&R1, _DIndispoRessource});
  EXPECT_EQ(E.Domaine, TypeDomaine::De({1, 2, 5}));
  EXPECT_EQ(E.Ressource, &R1);
  EXPECT_EQ(E.Symptome, _DIndispoRessource);
  EXPECT_EQ(M.Domaine({&R2, _DIndispoRessource}), TypeDomaine::De({7}));
  EXPECT_EQ(M.Couples().size(), 3u);
}

}  // namespace
}  // namespace qv
