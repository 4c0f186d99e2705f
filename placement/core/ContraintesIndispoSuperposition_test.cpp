#include "placement/core/ContraintesIndispoSuperposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using C = TypeCoordGrille;
using test::TToyContexte;

// Declares the unavailabilities it was given.
class TContrainteIndispoEssai : public TContrainteIndispo {
  QV_CLASSE(TContrainteIndispoEssai, TContrainteIndispo)
  using TContrainteIndispo::TContrainteIndispo;
  void DeclarerIndispos() override {
    for (const TypeIndispo& X : AFaire) AjouterIndispo(X);
  }
  std::vector<TypeIndispo> AFaire;
};

class TContrainteSuperpositionEssai : public TContrainteSuperposition {
  QV_CLASSE(TContrainteSuperpositionEssai, TContrainteSuperposition)
  using TContrainteSuperposition::TContrainteSuperposition;
  TypeSymptomes SymptomesCousinage(const TCousinage& X) const override {
    return X.FNumeroCousin == 9 ? TypeSymptomes{_DOccupeVerrouille, _DOccupe} : TypeSymptomes{_DOccupe};
  }
};

TypeIndispo Indispo(C ADebut, C AFin, TRessourceEvaluee* R, TypeSymptome S, TypeDomaine D) {
  return {ADebut, AFin, TypeElementDiagnostic::CreatePourRessource(S, R, D)};
}

std::vector<C> PlacesAvecValeur(const TPlusieursParPlace<int32_t>& P) {
  std::vector<C> R;
  TypeParcoursPlaces W(P.Grille());
  while (W.Suivant())
    if (P.GetPremiereInfo(W.Courant())) R.push_back(W.Courant());
  return R;
}

TEST(ContrainteIndispo, PlacesTouchees) {
  struct Cas {
    const char* Nom;
    TypeHoraire Duree;
    TypeGrille GrilleUser;
    C Debut, Fin;
    std::vector<C> Places;
  } LCas[] = {
      {"sur deux jours", 2, TypeGrille::CreateVide(), {0, 6}, {1, 1}, {{0, 5}, {0, 6}, {1, 0}, {1, 1}}},
      {"avant la grille du premier jour", 1, TypeGrille::Create({0, 2}, {4, 7}), {0, 0}, {0, 1}, {}},
      {"une place, cours de 3", 3, TypeGrille::CreateVide(), {2, 4}, {2, 4}, {{2, 2}, {2, 3}, {2, 4}}},
  };
  for (const Cas& X : LCas) {
    TToyContexte T(X.Duree, TypeDomaine::De({1, 2, 3}), X.GrilleUser);
    auto& R = T.Eval->NouvelleRessource();
    std::unique_ptr<TContrainteIndispoEssai, TLibererObjet> K(Creer<TContrainteIndispoEssai>(*T.Eval, &R));
    K->AFaire.push_back(Indispo(X.Debut, X.Fin, &R, _DIndispoRessource, TypeDomaine::De({1})));
    EXPECT_EQ(K->Appliquer(), !X.Places.empty()) << X.Nom;
    EXPECT_EQ(PlacesAvecValeur(*K->IndisposParPlace()), X.Places) << X.Nom;
  }
}

TEST(ContrainteIndispo, ElementsFusionnesParRessourceEtSymptome) {
  TToyContexte T(1);
  auto& R = T.Eval->NouvelleRessource();
  std::unique_ptr<TContrainteIndispoEssai, TLibererObjet> K(Creer<TContrainteIndispoEssai>(*T.Eval, &R));
  K->AFaire = {Indispo({1, 2}, {1, 3}, &R, _DIndispoRessource, TypeDomaine::De({1, 2})),
               Indispo({1, 3}, {1, 4}, &R, _DIndispoRessource, TypeDomaine::De({2, 5})),
               Indispo({1, 3}, {1, 3}, nullptr, _DIndispoCours, TypeDomaine::De({9})),
               Indispo({1, 3}, {1, 3}, &R, _DVoeuRessource, TypeDomaine::De({7}))};
  ASSERT_TRUE(K->Appliquer());
  test::TDiagnosticPlaceEssai D(TypeDomaine::De({1, 2, 3, 4, 5, 6}), false);
  K->CalculerDiagnostic({1, 3}, D);
  // The course's unavailability and the wish miss the diagnosed weeks.
  ASSERT_EQ(D.NbElements(), 1);
  EXPECT_EQ(D.Element(0).Symptome, _DIndispoRessource);
  EXPECT_EQ(D.Element(0).Ressource, &R);
  EXPECT_EQ(D.Element(0).Domaine, TypeDomaine::De({1, 2, 5}));  // whole weeks, not cut
  EXPECT_EQ(D.Element(0).NombreGenants, 0);
  D.Clear();
  K->CalculerDiagnostic({1, 2}, D);
  ASSERT_EQ(D.NbElements(), 1);
  EXPECT_EQ(D.Element(0).Domaine, TypeDomaine::De({1, 2}));
  D.Clear();
  K->CalculerDiagnostic({1, 5}, D);
  EXPECT_EQ(D.NbElements(), 0);
}

TEST(ContrainteSuperposition, CousinBloqueLesPlacesDeChevauchement) {
  TToyContexte T(3);  // a course of 3 slots: start slots 0..5
  auto& R = T.Eval->NouvelleRessource();
  std::unique_ptr<TContrainteSuperpositionEssai, TLibererObjet> K(Creer<TContrainteSuperpositionEssai>(*T.Eval, R, false));
  EXPECT_TRUE(K->Options().Contient(cContrainteAvecSurdiagnostic));
  const TypeDomaine W = TypeDomaine::De({1, 2});
  TCousinage& X = T.Eval->NouveauCousinage(R, 9, {2, 4}, 2, W);
  TCousinage& Y = T.Eval->NouveauCousinage(R, 11, {3, 0}, 1, W);
  Y.FDomaineCousinageMemeJour = {};  // counts on no day of its own: no element
  Y.FAvecDomaineParJour = true;
  Y.SetDomaineCousinageParJour(3, W);
  ASSERT_TRUE(T.Eval->Declarer(R, X, cFixe));
  ASSERT_TRUE(T.Eval->Declarer(R, Y, cFixe));
  ASSERT_TRUE(K->Appliquer());
  for (TypeHoraire H = 0; H <= 5; ++H) {
    const bool LBloque = H >= 2 && H <= 5;
    EXPECT_EQ(T.Eval->GetDomaineOuGenantDirect({2, H}, 9), LBloque ? W : TypeDomaine()) << H;
    EXPECT_EQ(K->GenantsParPlace()->GetPremiereInfo({2, H}) != nullptr, LBloque) << H;
  }
  test::TDiagnosticPlaceEssai D(TypeDomaine::De({2, 3}), false);
  K->CalculerDiagnostic({2, 3}, D);
  ASSERT_EQ(D.NbElements(), 2);  // in ascending order of symptom
  EXPECT_EQ(D.Element(0).Symptome, _DOccupe);
  EXPECT_EQ(D.Element(1).Symptome, _DOccupeVerrouille);
  EXPECT_EQ(D.Element(0).Domaine, W);
  ASSERT_EQ(D.Element(0).NombreGenants, 1);
  EXPECT_EQ(D.Element(0).InfoGenants->NumeroCousin, 9u);
  EXPECT_EQ(D.Element(0).InfoGenants->Contrib, 1);
  D.Clear();
  K->CalculerDiagnostic({3, 0}, D);
  EXPECT_EQ(D.NbElements(), 0);  // the cousin blocks, but has no weeks of its own day
  EXPECT_NE(K->GenantsParPlace()->GetPremiereInfo({3, 0}), nullptr);
}

}  // namespace
}  // namespace qv
