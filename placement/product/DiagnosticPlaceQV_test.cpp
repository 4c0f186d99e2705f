#include "placement/product/DiagnosticPlaceQV.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DiagnosticPlaceQV, CategorieDeChaqueSymptomeSeul) {
  // The category of each symptom alone, automatic then manual.
  const struct Cas {
    TypeSymptome Symptome;
    int Auto, Manuel;
  } LCas[] = {
      {_DAucune, 0, 0},
      {_DOccupe, 2, 2},
      {_DOccupeVerrouille, 4, 4},
      {_DOccupeVerrouilleSouple, 2, 4},
      {_DOccupeProtege, 4, 4},
      {_DGroupeSature, 4, 4},
      {_DEspacementCours, 2, 2},
      {_DIndispoCours, 1, 1},
      {_DIndispoRessource, 2, 2},
      {_DVoeuCours, 0, 0},
      {_DVoeuRessource, 0, 0},
      {_DMatieresIncompatibles, 1, 1},
      {_DMaxHeureJourMatiere, 1, 1},
      {_DMaxHeureHebdoMatiere, 1, 1},
      {_DDemiPension, 2, 2},
      {_DJourFerie, 3, 3},
      {_DMaxHeureJourRessource, 1, 1},
      {_DMaxHeureHebdoRessource, 1, 1},
      {_DHorsGrille, 2, 2},
      {_DSitesHeureTransition, 2, 2},
      {_DSitesDureeTrajet, 2, 2},
      {_DSitesNbTransitions, 2, 2},
      {_DMaxJoursAnnuelsRessource, 1, 1},
      {_DMaxJoursTravailles, 1, 1},
      {_DMaxDemiJoursTravailles, 1, 1},
      {_DPauses, 1, 1},
      {_DBloqueParCoursAvant, 1, 1},
      {_DBloqueParCoursApres, 1, 1},
  };
  static_assert(std::size(LCas) == _DBloqueParCoursApres + 1);
  TDiagnosticPlaceAuto A(TypeDomaine::De({1}));
  TDiagnosticPlaceManuel M;
  for (const Cas& X : LCas) {
    EXPECT_EQ(A.CategoriserSymptomes({X.Symptome}), X.Auto) << static_cast<int>(X.Symptome);
    EXPECT_EQ(M.CategoriserSymptomes({X.Symptome}), X.Manuel) << static_cast<int>(X.Symptome);
  }
  EXPECT_EQ(A.CategorieNonForcable(), 4);
  EXPECT_EQ(M.CategorieNonForcable(), 4);
  EXPECT_EQ(M.DomaineInitial(), TypeDomaine(0x7FFFFFFFFFFFFFFEull));  // the 62 weeks
}

TEST(DiagnosticPlaceQV, LaPremiereLigneQuiRencontreDonneLaCategorie) {
  const struct Cas {
    TypeSymptomes Symptomes;
    int Categorie;
  } LCas[] = {
      {{_DJourFerie, _DOccupe}, 3},
      {{_DJourFerie, _DOccupe, _DGroupeSature}, 4},
      {{_DIndispoCours, _DDemiPension}, 2},
      {{_DVoeuCours, _DPauses}, 1},
      {{_DVoeuCours, _DVoeuRessource, _DAucune}, 0},
  };
  for (const Cas& X : LCas) {
    EXPECT_EQ(CategorieSymptomesQV(X.Symptomes, false), X.Categorie);
    EXPECT_EQ(CategorieSymptomesQV(X.Symptomes, true), X.Categorie);
  }
}

TEST(ValeurPlaceCours, EstimationSelonLesCoefficients) {
  const TypeDomaine S3 = TypeDomaine::De({3});
  struct Cas {
    const char* Nom;
    TypeGenreValPlace Genre;
    int32_t Valeur;
    bool Vecteur;
    int32_t Estimation;
  } LCas[] = {
      {"repulsion -2", GVP_RepulsionMatiere, -2, false, 20},
      {"repulsion 2", GVP_RepulsionMatiere, 2, false, 0},
      {"repulsion en vecteur", GVP_RepulsionMatiere, -2, true, 0},  // negative coefficient
      {"voeu de cours -1 en vecteur", GVP_VoeuxCours, -1, true, -50},
      {"voeu de cours -1", GVP_VoeuxCours, -1, false, 0},
      {"voeu de ressource 2", GVP_VoeuxRessource, 2, false, 30},
      {"TD", GVP_NbTDMemeDuree, 1, true, 500},
      {"indispo dure de cours", GVP_IndisposDuresCours, 7, false, 0},
      {"indispo dure de cours en vecteur", GVP_IndisposDuresCours, 7, true, 0},
      {"ancienne valeur", GVP_AncienneValeurEvalRess, -9, true, -9},
  };
  for (const Cas& X : LCas) {
    std::unique_ptr<TValeurPlaceCours, TLibererObjet> V(Creer<TValeurPlaceCours>());
    if (X.Vecteur) {
      TypeIntegerParCycle L = {};
      L[2] = X.Valeur;
      L[3] = 1000;  // week 4 is not in the domain
      V->AjouterValeurs(L, X.Genre, S3);
    } else {
      V->AjouterValeur(X.Valeur, X.Genre, S3);
    }
    EXPECT_EQ(V->Valeur(X.Genre, 3), X.Valeur) << X.Nom;
    EXPECT_EQ(V->Valeur(X.Genre, 4), 0) << X.Nom;
    TypeIntegerParCycle E;
    V->EstimerAncienneValeur({}, E);
    EXPECT_EQ(E[2], X.Estimation) << X.Nom;
    EXPECT_EQ(E[3], 0) << X.Nom;
  }
}

TEST(ValeurPlaceCours, DeclarerCoefsRemetLesAutresAZero) {
  const TValeurPlaceCours::TypeCoefs LInitiaux = TValeurPlaceCours::Coefs();
  EXPECT_EQ(LInitiaux, (TValeurPlaceCours::TypeCoefs{15, 50, 0, 0, 500, -10, 1, 0}));
  TValeurPlaceCours::DeclarerCoefs(1, 2, 3, 4);
  EXPECT_EQ(TValeurPlaceCours::Coefs(), (TValeurPlaceCours::TypeCoefs{2, 1, 0, 0, 3, 4, 1, 0}));
  std::unique_ptr<TValeurPlaceCours, TLibererObjet> V(Creer<TValeurPlaceCours>());
  V->AjouterValeur(2, GVP_RepulsionMatiere, TypeDomaine::De({1, 62}));
  TypeIntegerParCycle E;
  V->EstimerAncienneValeur({}, E);
  EXPECT_EQ(E[0], 8);
  EXPECT_EQ(E[61], 8);
  V->Clear();
  EXPECT_EQ(V->Valeur(GVP_RepulsionMatiere, 1), 0);
  TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);
  EXPECT_EQ(TValeurPlaceCours::Coefs(), LInitiaux);
}

}  // namespace
}  // namespace qv
