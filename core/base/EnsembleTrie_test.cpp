#include "core/base/EnsembleTrie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace qv {
namespace {

using ::testing::ElementsAre;
using TEns = TypeEnsemble<int>;

TEST(TypeEnsemble, ConstructionParInsertionOuParTri) {
  const TEns A{5, 3, 5, 1};
  EXPECT_THAT(A.Items(), ElementsAre(1, 3, 5));
  EXPECT_EQ(A.Count(), 3);
  EXPECT_EQ(A.Capacite(), 4);  // by insertion into storage of the array's length

  // Beyond the threshold the array is sorted and de-duplicated; same result either way.
  for (const int N : {59, 60, 100, 5000}) {
    std::vector<int> LValeurs;
    std::mt19937 LAlea(N);
    for (int I = 0; I < N; ++I) LValeurs.push_back(static_cast<int>(LAlea() % 50));
    const TEns E(LValeurs);
    const std::set<int> LAttendu(LValeurs.begin(), LValeurs.end());
    EXPECT_EQ(E.Items(), std::vector<int>(LAttendu.begin(), LAttendu.end())) << N;
  }
  EXPECT_EQ(TEns::SeuilAffectation, 60);
  EXPECT_EQ(TypeEnsemble<std::string>::SeuilAffectation, 3000);
}

TEST(TypeEnsemble, AjoutRetraitEtRecherche) {
  TEns E{1, 3, 5};
  int32_t P = -1;
  EXPECT_FALSE(E.FindPos(4, P));
  EXPECT_EQ(P, 2);
  EXPECT_TRUE(E.FindPos(5, P));
  EXPECT_EQ(P, 2);
  EXPECT_FALSE(E.Add(3));
  EXPECT_TRUE(E.Add(9));
  EXPECT_TRUE(E.Add(0));
  EXPECT_THAT(E.Items(), ElementsAre(0, 1, 3, 5, 9));
  EXPECT_TRUE(E.Remove(3));
  EXPECT_FALSE(E.Remove(3));
  EXPECT_EQ(E.GetValue(-1), 9);
  EXPECT_EQ(E.Delete(0), 0);
  EXPECT_THROW(E.Delete(3), ERangeError);
  EXPECT_THAT(E.Items(), ElementsAre(1, 5, 9));
  EXPECT_FALSE(TEns{}.Contains(1));
  EXPECT_FALSE(E.IsEqual({9, 5, 1}));
  EXPECT_TRUE(E.IsEqual({1, 5, 9}));

  const TEns F = E;
  E.Add(2);
  EXPECT_EQ(F.Count(), 3);
  TEns G = std::move(E);
  EXPECT_EQ(G.Count(), 4);
  EXPECT_TRUE(E.IsEmpty());  // NOLINT: a set moved from is empty and usable
  EXPECT_TRUE(E.Add(1));
}

TEST(TypeEnsemble, Algebre) {
  EXPECT_EQ(TEns({1, 2, 3}) - TEns({2, 9}), TEns({1, 3}));
  EXPECT_EQ(TEns({1, 2}) + TEns({2, 3}), TEns({1, 2, 3}));
  EXPECT_EQ(TEns({1, 2, 3}) * TEns({2, 3, 4}), TEns({2, 3}));
  EXPECT_TRUE(TEns{} <= TEns({1}));
  EXPECT_FALSE(TEns({1, 4}) <= TEns({1, 2, 3}));
  EXPECT_TRUE(TEns({1, 3}) <= TEns({1, 2, 3}));
  EXPECT_TRUE(TEns({1, 4}).Intersects(TEns({0, 4})));
  EXPECT_FALSE(TEns({1, 4}).Intersects(TEns({2, 3})));
  EXPECT_TRUE(TEns({1, 4}).Intersects({7, 4}));

  TEns E{1, 2};
  EXPECT_EQ(E.Add(TEns({1})), 0);
  EXPECT_EQ(E.Add(TEns({0, 2, 3})), 2);
  EXPECT_EQ(E.Remove(TEns({3, 8})), 1);
  E.Intersect({2, 1, 7});
  EXPECT_THAT(E.Items(), ElementsAre(1, 2));
  E.Add({5, 4});
  E.Remove({1});
  EXPECT_THAT(E.Items(), ElementsAre(2, 4, 5));

  // Against the standard algorithms on larger random sets.
  std::mt19937 LAlea(7);
  std::vector<int> VA, VB;
  for (int I = 0; I < 500; ++I) {
    VA.push_back(static_cast<int>(LAlea() % 700));
    VB.push_back(static_cast<int>(LAlea() % 700));
  }
  const TEns A(VA), B(VB);
  const std::set<int> SA(VA.begin(), VA.end()), SB(VB.begin(), VB.end());
  std::vector<int> U, D, I;
  std::set_union(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(U));
  std::set_difference(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(D));
  std::set_intersection(SA.begin(), SA.end(), SB.begin(), SB.end(), std::back_inserter(I));
  EXPECT_EQ((A + B).Items(), U);
  EXPECT_EQ((A - B).Items(), D);
  EXPECT_EQ((A * B).Items(), I);
  EXPECT_TRUE((A * B) <= A);
}

TEST(TypeEnsemble, LesChainesSontRangeesSelonLaLocale) {
  const TypeEnsemble<std::string> E{"b", "a", "B", "a"};
  EXPECT_THAT(E.Items(), ElementsAre("a", "b", "B"));
}

}  // namespace
}  // namespace qv
