#include "placement/core/ConteneursParPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {
namespace {

using C = TypeCoordGrille;
const TypeDomaine D12 = TypeDomaine::De({1, 2});
const TypeDomaine D25 = TypeDomaine::De({2, 5});

TEST(DomaineParIdParPlace, UneCelluleParIdentifiantEnOrdreCroissantQuelQueSoitLOrdreDAjout) {
  const TypeGrille G = TypeGrille::CreateMaster(2, 3);
  std::vector<uint32_t> LOrdre = {7, 3, 9, 1, 5};
  do {
    TDomaineParIdParPlace P(G);
    for (uint32_t Id : LOrdre) P.AjouterDomaine({1, 2}, Id, TypeDomaine::De({static_cast<int>(Id)}));
    P.AjouterDomaine({1, 2}, 5, D12);
    const std::vector<TypeCardinalDomaine> R = P.GetNumerosEtDomaines({1, 2});
    ASSERT_EQ(R.size(), 5u);
    for (size_t I = 1; I < R.size(); ++I) EXPECT_LT(R[I - 1].Numero, R[I].Numero);
    EXPECT_EQ(P.GetDomaine({1, 2}, 5), TypeDomaine::De({1, 2, 5}));  // union, not a second cell
    EXPECT_EQ(P.GetNbInfos({1, 2}), 5);
    EXPECT_TRUE(P.GetDomaine({1, 2}, 4).EstVide());
    EXPECT_TRUE(P.GetDomaine({1, 2}, 10).EstVide());
  } while (std::next_permutation(LOrdre.begin(), LOrdre.end()));
}

TEST(DomaineParIdParPlace, HorsGrilleEtDomaineVideNeLaissentRien) {
  TDomaineParIdParPlace P(TypeGrille::CreateMaster(2, 3));
  P.AjouterDomaine({2, 0}, 1, D12);
  P.AjouterDomaine({0, -1}, 1, D12);
  P.AjouterDomaine({0, 0}, 4, D12);
  P.AjouterDomaine({0, 0}, 6, TypeDomaine());  // would go after the head
  P.AjouterDomaine({0, 0}, 2, TypeDomaine());  // would go at the head
  EXPECT_TRUE(P.GetNumerosEtDomaines({2, 0}).empty());
  EXPECT_TRUE(P.GetNumerosEtDomaines({-1, -1}).empty());
  ASSERT_EQ(P.GetNumerosEtDomaines({0, 0}).size(), 1u);
  EXPECT_EQ(P.GetDomaineCumule({0, 0}), D12);
}

TEST(PlusieursParPlace, LaValeurLaPlusRecenteEnTeteEtClearVideToutesLesPlaces) {
  const TypeGrille G = TypeGrille::Create({1, 1}, {2, 4});
  TPlusieursParPlace<int32_t> P(G);
  // More cells than one block holds.
  for (int32_t I = 0; I < 50; ++I) P.AjouterValeurSurDomaine({2, 3}, I, I % 2 ? D12 : D25);
  P.AjouterValeurSurDomaine({0, 0}, 99, D12);  // outside
  P.AjouterValeurSurDomaine({1, 1}, 99, TypeDomaine());
  EXPECT_EQ(P.GetNbInfos({2, 3}), 50);
  EXPECT_EQ(P.GetDomaineCumule({2, 3}), D12 + D25);
  int32_t LAttendu = 49;
  for (const auto* X = P.GetPremiereInfo({2, 3}); X; X = X->FInfoSuivante) EXPECT_EQ(X->Valeur, LAttendu--);
  EXPECT_EQ(LAttendu, -1);
  EXPECT_TRUE(P.GetPremiereInfo({2, 3})->Concerne(TypeDomaine::De({1, 7})));  // 49 holds on weeks 1-2
  EXPECT_FALSE(P.GetPremiereInfo({2, 3})->Concerne(TypeDomaine::De({5})));
  EXPECT_EQ(P.GetPremiereInfo({1, 1}), nullptr);

  P.Clear();
  TypeParcoursPlaces W(G);
  while (W.Suivant()) {
    EXPECT_EQ(P.GetPremiereInfo(W.Courant()), nullptr);
    EXPECT_EQ(P.GetNbInfos(W.Courant()), 0);
    EXPECT_TRUE(P.GetDomaineCumule(W.Courant()).EstVide());
  }
}

TEST(IntegerParCycleParPlace, AjoutsParCycleEtZerosHorsGrille) {
  TIntegerParCycleParPlace P(TypeGrille::CreateMaster(2, 2));
  P.Add({1, 1}, TypeDomaine::De({1, 62}), 3);
  P.Add({1, 1}, TypeDomaine::De({62}), -5);
  P.Add({2, 0}, TypeDomaine::De({1}), 7);
  EXPECT_EQ(P.GetVals({1, 1})[0], 3);
  EXPECT_EQ(P.GetVals({1, 1})[61], -2);
  EXPECT_EQ(P.GetVals({1, 1})[1], 0);
  TypeIntegerParCycle M = {};
  M[4] = 11;
  P.SetVals({0, 1}, M);
  P.SetVals({9, 9}, M);
  EXPECT_EQ(P.GetVals({0, 1})[4], 11);
  const TypeIntegerParCycle& Z = P.GetVals({9, 9});
  EXPECT_EQ(std::accumulate(std::begin(Z), std::end(Z), 0), 0);
  P.Clear();
  EXPECT_EQ(P.GetVals({0, 1})[4], 0);
}

TEST(TrucParPlace, ValeursParNumeroDePlace) {
  TypeDomaineParPlace D;
  D.Init(TypeGrille::Create({1, 0}, {2, 2}));
  D.SetVals({2, 1}, D25);
  D.SetVals({0, 0}, D12);
  ASSERT_EQ(D.FVals.size(), 6u);
  EXPECT_EQ(D.FVals[4], D25);
  EXPECT_EQ(std::count(D.FVals.begin(), D.FVals.end(), TypeDomaine()), 5);
}

}  // namespace
}  // namespace qv
