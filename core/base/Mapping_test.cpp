#include "core/base/Mapping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using ::testing::ElementsAre;

template <class I>
auto Visiter(I AIterateur) {
  std::vector<std::decay_t<decltype(AIterateur.GetCurrent())>> R;
  while (AIterateur.MoveNext()) R.push_back(AIterateur.GetCurrent());
  return R;
}

TEST(TMapping, ValeurParDefautEtRecherches) {
  auto M = TMapping<std::string, std::string>::CreateSimple("x", nullptr);
  EXPECT_EQ(M.GetValue("a"), "x");
  std::string V;
  EXPECT_FALSE(M.TryGetValue("a", V));
  EXPECT_EQ(V, "x");
  M.SetValue("b", "2");
  M.SetValue("a", "1");
  M.SetValue("b", "3");
  EXPECT_EQ(M.Count(), 2);
  EXPECT_EQ(M.GetValue("b"), "3");
  int32_t P = -1;
  EXPECT_FALSE(M.FindKey("ab", P));
  EXPECT_EQ(P, 1);
  EXPECT_EQ(M.KeyOfIndex(1), "b");
  EXPECT_THROW(M.KeyOfIndex(2), ERangeError);
  try {
    M.ValueOfIndex(0, true);
    ADD_FAILURE();
  } catch (const ENotSupportedException& E) {
    EXPECT_STREQ(E.what(), "Mapping mal paramétré");
  }
  EXPECT_THROW(M.FindValueKey("a", "1", P), ENotSupportedException);
  M.DelKey("a");
  M.DelKey("absente");
  EXPECT_EQ(M.Count(), 1);
  auto LDeplace = std::move(M);
  EXPECT_EQ(LDeplace.GetValue("b"), "3");
  EXPECT_EQ(M.Count(), 0);  // NOLINT: a mapping moved from is empty and usable
  M.SetValue("c", "4");
  EXPECT_EQ(M.GetValue("c"), "4");
}

TEST(TMapping, OrdresDeParcours) {
  auto LDouble = TMapping<int, int>::CreateDouble();
  auto LSimple = TMapping<int, int>::CreateSimple();
  for (auto [K, V] : {std::pair{1, 30}, {2, 10}, {3, 20}}) {
    LDouble.SetValue(K, V);
    LSimple.SetValue(K, V);
  }
  EXPECT_THAT(Visiter(LDouble.Values(true, false)), ElementsAre(10, 20, 30));
  EXPECT_THAT(Visiter(LSimple.Values(true, false)), ElementsAre(30, 10, 20));
  EXPECT_THAT(Visiter(LDouble.Keys(false, true)), ElementsAre(3, 2, 1));
  EXPECT_THAT(Visiter(LDouble.Keys(true, true)), ElementsAre(1, 3, 2));
  EXPECT_EQ(LDouble.ValueOfIndex(0, true), 10);
  EXPECT_EQ(LDouble.KeyOfIndex(0, true), 2);
  std::vector<int> LCles;
  for (const int K : LSimple.Keys()) LCles.push_back(K);
  EXPECT_THAT(LCles, ElementsAre(1, 2, 3));
  using TVide = TMapping<int, int>;
  EXPECT_FALSE(TVide::CreateSimple().Keys(false, true).MoveNext());
  EXPECT_FALSE(TVide::CreateSimple().Keys().MoveNext());

  // An iterator keeps the pairs of its creation.
  auto LIterateur = LDouble.Keys();
  LDouble.SetValue(0, 5);
  EXPECT_THAT(Visiter(std::move(LIterateur)), ElementsAre(1, 2, 3));
}

TEST(TMapping, RecherchesParValeurEtDoublons) {
  auto M = TMapping<int, int>::CreateDouble(-1, nullptr, nullptr);
  M.SetValue(1, 10);
  M.SetValue(2, 10);
  M.SetValue(3, 5);
  int32_t P = -1;
  EXPECT_TRUE(M.FindValueKey(2, 10, P));
  EXPECT_EQ(P, 2);
  EXPECT_TRUE(M.FindKeyValue(3, 5, P));
  EXPECT_EQ(P, 2);
  M.SetValue(3, 10);  // a change of value moves the pair in the value index
  EXPECT_EQ(M.KeyOfIndex(2, true), 3);
  M.SetValue(3, 10);
  EXPECT_EQ(M.Count(), 3);
}

TEST(TMapping, LesSlotsLiberesSontReutilises) {
  auto M = TMapping<int, std::string>::CreateDouble();
  for (int K = 0; K < 11; ++K) M.SetValue(K, std::to_string(K));
  EXPECT_EQ(M.Indexe().CapaciteAssocs(), 20);  // slots grow by ten
  M.DelKey(4);
  M.DelKey(7);
  M.SetValue(50, "x");
  M.SetValue(60, "y");
  EXPECT_EQ(M.Indexe().NbAssocs(), 11);
  int32_t P;
  ASSERT_TRUE(M.FindKey(50, P));
  EXPECT_EQ(M.Indexe().Slot(P, false), 7);  // last freed, first reused
  ASSERT_TRUE(M.FindKey(60, P));
  EXPECT_EQ(M.Indexe().Slot(P, false), 4);
  EXPECT_EQ(M.GetValue(7), "");
  EXPECT_THAT(Visiter(M.Values(true)), ElementsAre("0", "1", "10", "2", "3", "5", "6", "8", "9", "x", "y"));
}

TEST(TMappingFixe, OrdresFixesEtAjoutsAuxListes) {
  TMappingStringListeCardinal M(true);
  M.AddTo("a", 3u);
  M.AddTo("a", 1u);
  M.AddTo("b", 7u);
  EXPECT_THAT(M.GetValue("a").Items(), ElementsAre(3u, 1u));
  // Value order of lists: the shorter first.
  EXPECT_THAT(Visiter(M.Keys(true)), ElementsAre("b", "a"));
  EXPECT_EQ(M.GetValue("z").Count(), 0);
  EXPECT_FALSE(M.HasKey("z"));

  TMappingCardinalInteger LNombres;
  LNombres.SetValue(0xFFFFFFFFu, 1);
  LNombres.SetValue(1, 2);
  EXPECT_THAT(Visiter(LNombres.Keys()), ElementsAre(1u, 0xFFFFFFFFu));

  TMappingDeuxIntegersListeInteger LPaires;
  LPaires.AddTo({1, -1}, 4);
  LPaires.AddTo({0, 9}, 5);
  LPaires.AddTo({1, -5}, 6);
  const auto LCles = Visiter(LPaires.Keys());
  ASSERT_EQ(LCles.size(), 3u);
  EXPECT_EQ(LCles[0], (TypeDeuxIntegers{0, 9}));
  EXPECT_EQ(LCles[1], (TypeDeuxIntegers{1, -5}));

  // Strings in UTF-16 code-unit order: U+1D11E (surrogates) before U+FFFD.
  TMappingFixe<std::string, int> LTextes;
  LTextes.SetValue("\uFFFD", 1);
  LTextes.SetValue("\U0001D11E", 2);
  LTextes.SetValue("z", 3);
  EXPECT_THAT(Visiter(LTextes.Values()), ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace qv
