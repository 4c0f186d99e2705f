#include "core/base/Combinatoire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/base/PerfStd.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using TArrangements = std::vector<std::vector<int32_t>>;

TArrangements Permutations(int32_t n) {
  TArrangements R;
  EnumererPermutations(n, [&](const std::vector<int32_t>& A) { R.push_back(A); });
  return R;
}

TArrangements Combinaisons(int32_t k, int32_t n) {
  TArrangements R;
  EnumererCombinaisons(k, n, [&](const std::vector<int32_t>& A) { R.push_back(A); });
  return R;
}

TEST(Combinatoire, Comptes) {
  EXPECT_EQ(Factorielle(0), 1);
  EXPECT_EQ(Factorielle(-3), 1);
  EXPECT_EQ(Factorielle(20), 2432902008176640000);
  EXPECT_THROW(Factorielle(21), ERangeError);
  const struct {
    int32_t k, n, Attendu;
  } LCas[] = {{0, 5, 0}, {1, 5, 5}, {2, 5, 10}, {3, 2, 0}, {5, 5, 1}, {15, 33, 1037158320}, {16, 34, -1 /* 2203961430 */}};
  for (const auto& C : LCas) {
    if (C.Attendu < 0)
      EXPECT_THROW(NbCombinaisons(C.k, C.n), ERangeError);
    else
      EXPECT_EQ(NbCombinaisons(C.k, C.n), C.Attendu) << C.k << " " << C.n;
  }
  EXPECT_EQ(NbCombinaisons(20, 25), 53130);  // the 32-bit products would overflow here
  EXPECT_THROW(NbCombinaisons(-1, 5), ERangeError);
}

TEST(Combinatoire, Enumerations) {
  EXPECT_EQ(Permutations(3), (TArrangements{{2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}}));
  EXPECT_EQ(Permutations(0), (TArrangements{{}}));
  EXPECT_EQ(Permutations(6).size(), 720u);
  EXPECT_EQ(Combinaisons(2, 3), (TArrangements{{0, 1}, {0, 2}, {1, 2}}));
  EXPECT_TRUE(Combinaisons(3, 2).empty());
  EXPECT_TRUE(Combinaisons(0, 4).empty());
  EXPECT_EQ(Combinaisons(3, 7).size(), static_cast<size_t>(NbCombinaisons(3, 7)));
  EXPECT_THROW(Permutations(-1), ERangeError);
}

TEST(TypePerfStd, MesuresEtMaximum) {
  TypePerfStd P;
  P.Start();
  EXPECT_NE(P.FStartTick, 0);
  EXPECT_TRUE(P.Stop());
  EXPECT_EQ(P.FStartTick, 0);
  EXPECT_EQ(P.Max, P.Somme);

  int64_t LDebut = CompteurHauteResolution() - 1'000'000'000;
  EXPECT_TRUE(P.StopExterne(LDebut));
  EXPECT_EQ(LDebut, 0);
  EXPECT_GE(P.Max, 1'000'000'000);
  LDebut = CompteurHauteResolution();
  EXPECT_FALSE(P.StopExterne(LDebut));
  EXPECT_EQ(P.Nombre, 3);
  EXPECT_GE(P.Somme, P.Max);
}

}  // namespace
}  // namespace qv
