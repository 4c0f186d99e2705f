#include "base/parametres/SelectionPlace.h"

#include <gtest/gtest.h>

#include "base/parametres/ParametresEssai_test.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {
namespace {
using namespace essai_parametres;

// Monday to Friday, 4 places a day (two one-hour sequences of 2 places), 10 weeks: 20 places.
struct SelectionPlace : ::testing::Test {
  std::unique_ptr<TBaseParametresEssai, TLibererObjet> FBase = CreerBaseParametres();
  TParametresTemps& T = *FBase->FTemps;
  SelectionPlace() {
    TypeParametresGrilleNouvelleBase G;
    G.Init(EncoderDate(2025, 9, 1), 62, 2, 2, 10, 1.0 / 24);
    T.Reinitialiser(G);
  }
};

TypeCacheCouleur Cache(bool A1H, bool A1P, bool A2H, bool A2P) { return {A1H, A1P, A2H, A2P}; }

TEST_F(SelectionPlace, TailleEtDomaines) {
  ASSERT_EQ(T.NombrePlacesSemaine(), 20);
  TSelectionPlace LSimple(&T);
  TVoeuxEtIndispo LVoeux(&T);
  EXPECT_EQ(LSimple.TableauSelectionPlace().size(), 20u);
  EXPECT_TRUE(LSimple.Domaine().EstVide());
  EXPECT_EQ(LVoeux.Domaine(), T.DomaineAnnee());
  EXPECT_FALSE(LVoeux.Domaine().EstVide());
  // Reads outside the grid are empty, whatever was marked.
  for (int32_t P = 0; P < 20; ++P) LVoeux.SetCouleur(P, LVoeux.Domaine(), csp_Couleur1, true);
  EXPECT_EQ(LVoeux.GetCacheCouleur(-1), TypeCacheCouleur{});
  EXPECT_EQ(LVoeux.GetCacheCouleur(20), TypeCacheCouleur{});
  EXPECT_EQ(LVoeux.GetCacheCouleur(5, 0), TypeCacheCouleur{});
  EXPECT_EQ(LVoeux.GetCacheCouleur(1, 3), LVoeux.GetCacheCouleur(7));
  // A place outside the grid is not marked, and nothing else is touched.
  LVoeux.SetCouleur(20, LVoeux.Domaine(), csp_Couleur2, true);
  LVoeux.SetCouleur(-1, LVoeux.Domaine(), csp_Couleur2, true);
  EXPECT_TRUE(LVoeux.GetPlaceCouleur2().empty());
}

// Each row: the marks made in turn on place 3 (whole domain or part of it), then the flags
// each kind of selection ends with.
struct TypeCasSetCouleur {
  const char* Nom;
  std::vector<std::tuple<bool, TypeCouleurSelectionPlace, bool>> Marques;  // domain entier, colour, value
  TypeCacheCouleur Simple;
  TypeCacheCouleur Voeux;
};

TEST_F(SelectionPlace, SetCouleurDesDeuxClasses) {
  const std::vector<TypeCasSetCouleur> LCas = {
      {"couleur 1 entiere", {{true, csp_Couleur1, true}}, Cache(true, true, false, false), Cache(true, true, false, false)},
      {"couleur 2 entiere", {{true, csp_Couleur2, true}}, Cache(false, false, true, true), Cache(false, false, true, true)},
      {"couleur 1 partielle", {{false, csp_Couleur1, true}}, Cache(true, false, false, false), Cache(true, false, false, false)},
      // Colour 2 over hatched colour 1: a plain selection clears colour 1, wishes refuse.
      {"2 sur 1 hachuree",
       {{false, csp_Couleur1, true}, {true, csp_Couleur2, true}},
       Cache(false, false, true, true),
       Cache(true, false, false, false)},
      {"2 sur 1 pleine",
       {{true, csp_Couleur1, true}, {true, csp_Couleur2, true}},
       Cache(false, false, true, true),
       Cache(true, true, false, false)},
      // Colour 1 over colour 2 wins in both kinds.
      {"1 sur 2",
       {{true, csp_Couleur2, true}, {true, csp_Couleur1, true}},
       Cache(true, true, false, false),
       Cache(true, true, false, false)},
      // Partial colour 1 over solid colour 2: the plain kind clears the hatch only.
      {"1 partielle sur 2",
       {{true, csp_Couleur2, true}, {false, csp_Couleur1, true}},
       Cache(true, false, false, true),
       Cache(true, false, true, true)},
      {"2 partielle sur 1 partielle",
       {{false, csp_Couleur1, true}, {false, csp_Couleur2, true}},
       Cache(false, false, true, false),
       Cache(true, false, true, false)},
      {"effacer 1", {{true, csp_Couleur1, true}, {true, csp_Couleur1, false}}, Cache(false, false, false, false),
       Cache(false, false, false, false)},
      // Clearing colour 2 over the whole domain leaves colour 1 as it was.
      {"effacer 2 sur 1 partielle",
       {{false, csp_Couleur1, true}, {true, csp_Couleur2, false}},
       Cache(true, false, false, false),
       Cache(true, false, false, false)},
  };
  for (const TypeCasSetCouleur& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TSelectionPlaceMemoire LSimple(&T);
    TVoeuxEtIndispo LVoeux(&T);
    const TypeDomaine LPartie = TypeDomaine::De({2, 3});
    for (const auto& [LEntier, LCouleur, LValeur] : C.Marques) {
      LSimple.SetCouleur(3, LEntier ? LSimple.Domaine() : LPartie, LCouleur, LValeur);
      LVoeux.SetCouleur(3, LEntier ? LVoeux.Domaine() : LPartie, LCouleur, LValeur);
    }
    EXPECT_EQ(LSimple.GetCacheCouleur(3), C.Simple);
    EXPECT_EQ(LVoeux.GetCacheCouleur(3), C.Voeux);
    EXPECT_EQ(LSimple.GetCacheCouleur(2), TypeCacheCouleur{});
  }
  // A wish of another kind than the two colours does nothing.
  TVoeuxEtIndispo LVoeux(&T);
  LVoeux.SetCouleur(3, LVoeux.Domaine(), static_cast<TypeCouleurSelectionPlace>(2), true);
  EXPECT_EQ(LVoeux.GetCacheCouleur(3), TypeCacheCouleur{});
}

TEST_F(SelectionPlace, AdditionDesCaches) {
  struct TypeCas {
    TypeCacheCouleur A, B, Somme;
  };
  const std::vector<TypeCas> LCas = {
      // Solid plus empty is hatched, in either order.
      {Cache(true, true, false, false), {}, Cache(true, false, false, false)},
      {{}, Cache(true, true, false, false), Cache(true, false, false, false)},
      {Cache(false, true, false, false), {}, Cache(false, false, false, false)},
      {{}, Cache(false, true, false, false), Cache(true, false, false, false)},
      {Cache(true, true, false, false), Cache(true, true, false, false), Cache(true, true, false, false)},
      {Cache(false, false, true, true), Cache(false, false, true, true), Cache(false, false, true, true)},
      {Cache(false, false, true, true), Cache(false, false, true, false), Cache(false, false, true, false)},
      {Cache(true, false, false, false), Cache(false, false, true, false), Cache(true, false, true, false)},
      {Cache(true, true, false, false), Cache(false, false, true, true), Cache(true, false, true, false)},
  };
  for (const TypeCas& C : LCas) EXPECT_EQ(C.A + C.B, C.Somme);
}

TEST_F(SelectionPlace, CodesDIndisponibilite) {
  TSelectionPlaceMemoire L(&T);
  TypeCacheCouleurDynArray LTableau(20);
  LTableau[0] = Cache(true, true, true, true);    // Monday, place 0
  LTableau[1] = Cache(true, false, false, false);  // Monday, place 1
  LTableau[4] = Cache(false, false, true, true);   // Tuesday, place 0
  LTableau[5] = Cache(false, false, true, false);  // Tuesday, place 1
  LTableau[6] = Cache(false, false, false, true);  // Tuesday, place 2: solid colour 2 alone
  L.Combiner(true, LTableau);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Lundi, 0), 0);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Lundi, 1), 1);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Mardi, 0), 2);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Mardi, 1), 3);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Mardi, 2), 255);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Mardi, 3), 255);
  // Saturday is not in the grid, nor is place 4 of a day.
  EXPECT_EQ(L.GetCouleurIndispo(QV_Samedi, 0), 255);
  EXPECT_EQ(L.GetCouleurIndispo(QV_Vendredi, 40), 255);
  EXPECT_EQ(L.GetPlaceCouleur1(), (std::vector<TypePlace>{0}));
  EXPECT_EQ(L.GetPlaceCouleur2(), (std::vector<TypePlace>{0, 4, 6}));
}

TEST_F(SelectionPlace, ClonesCombinaisonEtComparaison) {
  TVoeuxEtIndispo LVoeux(&T);
  LVoeux.SetCouleur(7, LVoeux.Domaine(), csp_Couleur1, true);
  std::unique_ptr<TSelectionPlace> LClone = LVoeux.Cloner();
  ASSERT_NE(dynamic_cast<TVoeuxEtIndispo*>(LClone.get()), nullptr);
  EXPECT_TRUE(LClone->IdentiqueA(LVoeux));
  // Independent copies: the clone keeps the wishes' rule, the original is untouched.
  LClone->SetCouleur(8, LClone->Domaine(), csp_Couleur2, true);
  EXPECT_FALSE(LClone->IdentiqueA(LVoeux));
  EXPECT_EQ(LVoeux.GetCacheCouleur(8), TypeCacheCouleur{});
  LClone->SetCouleur(7, LClone->Domaine(), csp_Couleur2, true);
  EXPECT_EQ(LClone->GetCacheCouleur(7), Cache(true, true, false, false));

  TSelectionPlace LSimple(&T);
  std::unique_ptr<TSelectionPlace> LCloneSimple = LSimple.Cloner();
  EXPECT_EQ(dynamic_cast<TVoeuxEtIndispo*>(LCloneSimple.get()), nullptr);
  EXPECT_FALSE(LSimple.IdentiqueA(LVoeux));  // the domains differ
  LSimple.Assign(LVoeux);
  EXPECT_TRUE(LSimple.IdentiqueA(LVoeux));

  // Combining a selection solid in colour 1 with one that is not: hatched.
  TVoeuxEtIndispo LAutre(&T);
  LAutre.SetCouleur(9, LAutre.Domaine(), csp_Couleur2, true);
  LSimple.Combiner(false, LAutre.TableauSelectionPlace());
  EXPECT_EQ(LSimple.GetCacheCouleur(7), Cache(true, false, false, false));
  EXPECT_EQ(LSimple.GetCacheCouleur(9), Cache(false, false, true, false));
  LSimple.Combiner(true, LAutre.TableauSelectionPlace());
  EXPECT_TRUE(LSimple.IdentiqueA(LAutre));
  // A shorter array combines over its own places only.
  LSimple.Combiner(true, TypeCacheCouleurDynArray(3, Cache(true, true, false, false)));
  EXPECT_EQ(LSimple.GetPlaceCouleur1(), (std::vector<TypePlace>{0, 1, 2}));
  EXPECT_EQ(LSimple.GetPlaceCouleur2(), (std::vector<TypePlace>{9}));
}

}  // namespace
}  // namespace qv
