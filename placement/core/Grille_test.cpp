#include "placement/core/Grille.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using C = TypeCoordGrille;

TEST(CoordGrille, InvalideSeulementQuandLesDeuxChampsSontNegatifs) {
  struct Cas {
    C Coord;
    bool Invalide;
  } LCas[] = {{{-1, -1}, true}, {{-1, 3}, false}, {{3, -1}, false}, {{0, 0}, false}, {{-5, -2}, true}};
  for (const Cas& X : LCas) EXPECT_EQ(X.Coord.EstInvalide(), X.Invalide) << X.Coord.Jour << "," << X.Coord.Horaire;
}

TEST(CoordGrille, NbPlacesEmpieteesNeDonneJamaisUnNombreNegatif) {
  struct Cas {
    C D1, F1, D2, F2;
    TypeHoraire Attendu;
  } LCas[] = {
      {{0, 2}, {0, 4}, {0, 4}, {0, 6}, 1},  // the second starts where the first ends
      {{0, 0}, {0, 1}, {0, 3}, {0, 5}, 0},  // disjoint on one day
      {{2, 0}, {2, 1}, {0, 0}, {0, 7}, 0},  // disjoint on two days
      {{1, 2}, {1, 6}, {1, 4}, {1, 5}, 2},  // one inside the other
      {{0, 6}, {1, 1}, {1, 0}, {1, 7}, 2},  // an interval over midnight of the grid
  };
  for (const Cas& X : LCas) EXPECT_EQ(C::NbPlacesEmpietees(X.D1, X.F1, X.D2, X.F2), X.Attendu);
}

TEST(Grille, DelineariserDonneLaCoordonneeInvalideHorsDeLaGrille) {
  const TypeGrille M = TypeGrille::CreateMaster(5, 8);
  struct Cas {
    int32_t Indice;
    C Attendu;
  } LCas[] = {{0, {0, 0}},   {7, {0, 7}},        {8, {1, 0}},          {39, {4, 7}},
              {40, {-1, -1}} /* the not-placed number */, {-1, {-1, -1}}, {0x10000 * 8 + 3, {-1, -1}},
              {INT32_MIN, {-1, -1}}};
  for (const Cas& X : LCas) EXPECT_EQ(M._Delineariser(X.Indice), X.Attendu) << X.Indice;
  EXPECT_TRUE(TypeGrille::CreateMaster(5, 0)._Delineariser(3).EstInvalide());
  EXPECT_TRUE(TypeGrille::CreateVide()._Delineariser(0).EstInvalide());
  int32_t I = -1;
  EXPECT_TRUE(M._Lineariser({4, 7}, I));
  EXPECT_EQ(I, 39);
  EXPECT_FALSE(M._Lineariser({5, 0}, I));
  EXPECT_FALSE(M._Lineariser({0, -1}, I));
}

TEST(Grille, PlageToucheeEstCoupeeALaGrille) {
  const TypeGrille G = TypeGrille::Create({1, 2}, {3, 7});
  struct Cas {
    C Ref;
    TypeHoraire DureeRef, DureeEtudiee;
    TypeGrille Attendu;
  } LCas[] = {
      {{2, 2}, 1, 3, TypeGrille::Create({2, 2}, {2, 2})},  // slot 2 − 3 + 1 = 0 is cut to the first slot
      {{2, 5}, 2, 2, TypeGrille::Create({2, 4}, {2, 6})},
      {{2, 6}, 4, 1, TypeGrille::Create({2, 6}, {2, 7})},  // cut to the last slot
      {{0, 5}, 2, 2, TypeGrille::CreateVide()},            // day outside
      {{2, 0}, 1, 1, TypeGrille::CreateVide()},            // nothing left after cutting
  };
  for (const Cas& X : LCas) {
    const TypeGrille R = G.PlageTouchee(X.Ref, X.DureeRef, X.DureeEtudiee);
    EXPECT_EQ(R.FCoordDebut, X.Attendu.FCoordDebut);
    EXPECT_EQ(R.FCoordFin, X.Attendu.FCoordFin);
    EXPECT_EQ(R.EstVide(), X.Attendu.EstVide());
  }
  const TypeGrille M = TypeGrille::CreateMaster(5, 8);
  const TypeGrille R = M.PlageTouchee({1, 0}, 1, 3);
  EXPECT_EQ(R.FCoordDebut, (C{1, 0}));
  EXPECT_EQ(R.FCoordFin, (C{1, 0}));
}

TEST(Grille, BornesChronologiques) {
  const TypeGrille G = TypeGrille::Create({1, 2}, {3, 7});
  struct Cas {
    C Debut, Fin;
    TypeHoraire Duree;
    bool Resultat;
    C DebutAttendu, FinAttendue;
  } LCas[] = {
      {{2, 5}, {2, 6}, 2, true, {2, 4}, {2, 6}},
      {{0, 5}, {4, 1}, 1, true, {1, 2}, {3, 7}},   // both ends beyond the grid's days
      {{2, 3}, {3, 1}, 1, true, {2, 3}, {2, 7}},   // the end before the first slot: previous day's last
      {{3, 0}, {3, 1}, 1, false, {3, 2}, {2, 7}},  // ... which then lies before the start
      {{2, 9}, {3, 4}, 1, true, {3, 2}, {3, 4}},   // start beyond the last slot: next day
      {{2, 6}, {2, 5}, 1, false, {2, 6}, {2, 5}},  // an interval backwards
      {{2, 3}, {2, 9}, 4, true, {2, 2}, {2, 7}},
  };
  for (const Cas& X : LCas) {
    C D, F;
    EXPECT_EQ(G.BornesChronologiques(X.Debut, X.Fin, X.Duree, D, F), X.Resultat);
    EXPECT_EQ(D, X.DebutAttendu) << X.Debut.Jour << "," << X.Debut.Horaire;
    EXPECT_EQ(F, X.FinAttendue) << X.Fin.Jour << "," << X.Fin.Horaire;
  }
}

TEST(Grille, AvancerCoordAuDelaDeLaDernierePlace) {
  const TypeGrille G = TypeGrille::Create({1, 2}, {3, 7});
  C X{3, 7};
  EXPECT_FALSE(G.AvancerCoord(X));
  EXPECT_EQ(X, (C{4, 2}));
  EXPECT_FALSE(G.AvancerCoord(X));
  EXPECT_EQ(X, (C{4, 2}));
  X = {2, 7};
  EXPECT_TRUE(G.AvancerCoord(X));
  EXPECT_EQ(X, (C{3, 2}));
  X = {0, 0};
  EXPECT_FALSE(TypeGrille::CreateVide().AvancerCoord(X));
  EXPECT_EQ(X, (C{0, 0}));
}

std::vector<C> Parcourir(TypeParcoursPlaces P) {
  std::vector<C> R;
  while (P.Suivant()) R.push_back(P.Courant());
  return R;
}

TEST(ParcoursPlaces, SauteExactementLaSousGrilleExclue) {
  const TypeGrille G = TypeGrille::Create({0, 0}, {2, 3});
  const TypeGrille LExclue = TypeGrille::Create({0, 0}, {1, 1});
  const std::vector<C> R = Parcourir(TypeParcoursPlaces(G, LExclue));
  ASSERT_EQ(R.size(), 12u - 4u);
  EXPECT_EQ(R.front(), (C{0, 2}));
  EXPECT_EQ(R.back(), G.FCoordFin);
  for (size_t I = 1; I < R.size(); ++I) EXPECT_LT(R[I - 1].Comparer(R[I]), 0);
  for (const C& X : R) EXPECT_FALSE(LExclue.Contient(X));

  EXPECT_EQ(Parcourir(TypeParcoursPlaces(G)).size(), 12u);
  EXPECT_TRUE(Parcourir(TypeParcoursPlaces(TypeGrille::CreateVide())).empty());
  // Everything excluded: the walk answers false at once.
  EXPECT_TRUE(Parcourir(TypeParcoursPlaces(G, G)).empty());
}

}  // namespace
}  // namespace qv
