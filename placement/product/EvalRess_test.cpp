#include "placement/product/EvalRess.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Conteneurs.h"
#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {
namespace {

using TG = TypeGenrePonderationCalculateur;

TypePonderationsCalculateur Poids(int32_t ARegroupement, int32_t ATrouProf = 0, int32_t ATrouClasse = 0, int32_t ADemiHeure = 0) {
  TypePonderationsCalculateur P = {};
  P[static_cast<size_t>(TG::Regroupement)] = ARegroupement;
  P[static_cast<size_t>(TG::TrouProf)] = ATrouProf;
  P[static_cast<size_t>(TG::TrouClasse)] = ATrouClasse;
  P[static_cast<size_t>(TG::DemiHeureStupide)] = ADemiHeure;
  return P;
}

std::unique_ptr<TEvalRess, TLibererObjet> Jour(int32_t AL, int32_t ANbJours = 1, int32_t ADebut = 0, int32_t AFin = 0,
                                               TypeGenreRessource AGenre = Professeur) {
  std::unique_ptr<TEvalRess, TLibererObjet> E(Creer<TEvalRess>(TypeSemaineEvalRess{AL, AL * ANbJours, ADebut, AFin}));
  E->Initialiser(AGenre);
  return E;
}

const TypeDomaine S1 = TypeDomaine::De({1});

TEST(EvalRess, Breaks) {
  struct Cas {
    int32_t L, Debut, Fin;
    std::vector<uint32_t> Breaks;
    int32_t MaxTrou;
  } LCas[] = {
      {20, 8, 10, {0, 8, 10, 20, 0, 0}, 10},
      {20, 8, 8, {0, 8, 20, 0, 0, 0}, 12},    // no length: the start only
      {20, 0, 0, {0, 20, 0, 0, 0, 0}, 20},
      {20, 25, 30, {0, 20, 0, 0, 0, 0}, 20},  // beyond the day
  };
  for (const Cas& X : LCas) {
    auto E = Jour(X.L, 1, X.Debut, X.Fin);
    EXPECT_EQ(std::vector<uint32_t>(E->Breaks().begin(), E->Breaks().end()), X.Breaks) << X.Debut;
    EXPECT_EQ(E->MaxTrou(), X.MaxTrou);
  }
  EXPECT_THROW(Creer<TEvalRess>(TypeSemaineEvalRess{289, 289, 0, 0}), EArgumentException);
  EXPECT_THROW(Creer<TEvalRess>(TypeSemaineEvalRess{10, 15, 0, 0}), EArgumentException);
}

TEST(EvalRess, CasDeReference) {
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    std::vector<std::pair<int32_t, int32_t>> Cours;  // start, duration
    int32_t Place, Duree;
    TypePonderationsCalculateur Poids;
    int32_t Valeur;
  } LCas[] = {
      {"debut d'un jour libre", Professeur, {}, 0, 2, Poids(1), -120},
      {"milieu d'un jour libre", Professeur, {}, 2, 2, Poids(1), -128},
      {"milieu, G = 3", Classe, {}, 2, 2, Poids(3), -384},
      {"entre deux cours", Professeur, {{0, 1}, {5, 1}}, 2, 2, Poids(7, 3), -600},
      {"entre deux cours, classe", Classe, {{0, 1}, {5, 1}}, 2, 2, Poids(7, 3, 4), -800},
      {"entre deux cours, demi-heure", Professeur, {{0, 1}, {5, 1}}, 1, 2, Poids(7, 3, 0, 1), -500},
      {"au-dessus de 32767", Professeur, {{0, 1}}, 5, 1, Poids(0, 100), 32766},
      {"au-dessous de -32767", Professeur, {{0, 1}}, 5, 1, Poids(0, -100), -32766},
  };
  for (const Cas& X : LCas) {
    auto E = Jour(6, 1, 0, 0, X.Genre);
    if (X.Place == 5) E = Jour(10, 1, 0, 0, X.Genre);
    for (const auto& [P, D] : X.Cours) E->AjouterCousin(P, D, S1);
    EXPECT_EQ(E->ValeurDeLaPlace(X.Place, 1, X.Duree, X.Poids), X.Valeur) << X.Nom;
  }
  auto E = Jour(6);
  EXPECT_THROW(E->ValeurDeLaPlace(5, 1, 2, Poids(1)), EArgumentOutOfRangeException);
  EXPECT_THROW(E->ValeurDeLaPlace(0, 64, 1, Poids(1)), EArgumentOutOfRangeException);
}

TEST(EvalRess, UneIndisponibiliteUlterieureRaccourcitLEcart) {
  auto E = Jour(10);
  E->AjouterCousin(0, 2, S1);
  EXPECT_EQ(E->Case(8).Ecart[1], 6);
  const int32_t LAvant = E->ValeurDeLaPlace(8, 1, 1, Poids(0, 1));
  E->AjouterIndisponibilite(5, 6, S1);
  EXPECT_EQ(E->Case(8).Ecart[1], 4);
  EXPECT_EQ(E->Case(4).Ecart[1], 2);  // between the course and the unavailability: unchanged
  EXPECT_EQ(E->Case(8).Ecart[2], 0);  // other weeks untouched
  EXPECT_EQ(E->ValeurDeLaPlace(8, 1, 1, Poids(0, 1)), LAvant - 200);
}

TEST(EvalRess, JourDePlusDe255Places) {
  auto E = Jour(288, 2);
  E->AjouterCousin(288 + 0, 1, S1);
  EXPECT_EQ(E->Case(288 + 280).Ecart[1], 279);
  EXPECT_EQ(E->Case(288 + 280).LibreAvant[1], 279);
  EXPECT_EQ(E->Case(288 + 280).LibreApres[1], 7);
  EXPECT_EQ(E->Case(10).LibreApres[1], 277);  // the first day is free
  EXPECT_EQ(E->ValeurDeLaPlace(288 + 280, 1, 1, Poids(0, 1)), 27900);
}

TEST(EvalRess, LeCacheNeChangeAucunResultat) {
  auto E = Jour(12);
  const TypePonderationsCalculateur P = Poids(2, 3);
  const int32_t A = E->ValeurDeLaPlace(4, 1, 2, P);
  EXPECT_EQ(E->ValeurDeLaPlace(4, 2, 2, P), A);           // same data on week 2
  EXPECT_NE(E->ValeurDeLaPlace(4, 2, 2, Poids(5, 3)), A);  // other weights
  E->AjouterCousin(8, 1, S1);
  const int32_t B = E->ValeurDeLaPlace(4, 1, 2, P);
  auto F = Jour(12);
  F->AjouterCousin(8, 1, S1);
  EXPECT_EQ(B, F->ValeurDeLaPlace(4, 1, 2, P));
  EXPECT_NE(B, A);
  E->Initialiser(Classe);  // another kind, another hole weight
  EXPECT_EQ(E->ValeurDeLaPlace(4, 2, 2, Poids(2, 3, 9)), F->ValeurDeLaPlace(4, 2, 2, Poids(2, 3, 9)));
}

// Captures what the traces write while it lives.
struct TCaptureTraces {
  TCaptureTraces() : FAncien(std::clog.rdbuf(FFlux.rdbuf())) {}
  ~TCaptureTraces() { std::clog.rdbuf(FAncien); }
  std::vector<std::string> Lignes() const {
    std::vector<std::string> R;
    std::istringstream S(FFlux.str());
    for (std::string L; std::getline(S, L);) R.push_back(L);
    return R;
  }
  std::ostringstream FFlux;
  std::streambuf* FAncien;
};

TEST(EvalRess, LignesDeTrace) {
  TypeOptionsDebug O;
  O.DebugPlacesDontTracerValeurs = "3, -1,x,4";
  DefinirOptionsDebug(O);
  auto E = Jour(10, 1, 5, 5);  // a break at 5
  DefinirOptionsDebug({});
  E->AjouterCousin(0, 1, S1);
  std::vector<std::string> L;
  {
    TCaptureTraces T;
    E->ValeurDeLaPlace(3, 1, 3, Poids(2, 1, 0, 1));
    E->ValeurDeLaPlace(3, 2, 3, Poids(2, 1, 0, 1));  // week 2 is not traced
    L = T.Lignes();
  }
  EXPECT_EQ(L, (std::vector<std::string>{
                   "Place 3 semaine 1 :",
                   "    demi-heure stupide = 0",
                   "        \"à cheval sur un break\", old y -1 w 0",
                   "    semaine seulement avant + 150",
                   "        r 2, coef trou 1 * 100",
                   "        y 4² - z 4² - w5², coef regr 2",
               }));
  {
    TCaptureTraces T;
    auto F = Jour(10);
    EXPECT_TRUE(T.Lignes().empty());  // options back to none: nothing traced
    F->ValeurDeLaPlace(3, 1, 2, Poids(1, 0, 0, 1));
    EXPECT_TRUE(T.Lignes().empty());
  }
}

}  // namespace
}  // namespace qv
