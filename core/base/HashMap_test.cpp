#include "core/base/HashMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/base/Guid.h"
#include "core/base/Liste.h"

namespace qv {
namespace {

using ::testing::UnorderedElementsAre;

TEST(THashMap, CapaciteEtCroissance) {
  THashMap<uint32_t, int> M(0);
  EXPECT_EQ(M.Capacite(), 0);
  EXPECT_TRUE(M.TryAdd(1, 10));
  EXPECT_EQ(M.Capacite(), 4);
  EXPECT_EQ(M.GrowThreshold(), 3);
  M.Add(2, 20);
  M.Add(3, 30);
  EXPECT_EQ(M.Capacite(), 4);
  M.Add(4, 40);  // count 3 reached the threshold: doubles first
  EXPECT_EQ(M.Capacite(), 8);
  EXPECT_EQ(M.GrowThreshold(), 6);
  for (uint32_t K = 1; K <= 4; ++K) EXPECT_EQ(M.GetValueOrDefault(K), static_cast<int>(K) * 10);

  const struct {
    int32_t Demande;
    int32_t Capacite;
  } LCas[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {1000, 1024}};
  for (const auto& C : LCas) EXPECT_EQ((THashMap<int, int>(C.Demande).Capacite()), C.Capacite) << C.Demande;
  try {
    THashMap<int, int> LInvalide(-1);
    ADD_FAILURE();
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_STREQ(E.what(), "Argument hors limites");
  }
}

TEST(THashMap, AjoutsEtLectures) {
  THashMap<std::string, std::string> M;
  M.Add("a", "1");
  try {
    M.Add("a", "2");
    ADD_FAILURE();
  } catch (const EListError& E) {
    EXPECT_STREQ(E.what(), "Doublons non autorisés");
  }
  EXPECT_FALSE(M.TryAdd("a", "3"));
  EXPECT_EQ(M.GetValueOrDefault("a"), "1");
  M.AddOrSetValue("a", "4");
  M.AddOrSetValue("b", "5");
  EXPECT_EQ(M.Count(), 2);
  std::string V = "x";
  EXPECT_TRUE(M.TryGetValue("a", V));
  EXPECT_EQ(V, "4");
  EXPECT_FALSE(M.TryGetValue("z", V));
  EXPECT_EQ(V, "");

  THashMap<TGUID, TypeListe<int>*> LParGuid;
  EXPECT_EQ(LParGuid.GetValueOrDefault(TGUID::De("{3C8E2A71-5B0D-4F16-9E47-A2D6C81F0B53}")), nullptr);

  const THashMap<std::string, std::string> LCopie = M;
  M.Add("c", "6");
  EXPECT_FALSE(LCopie.ContainsKey("c"));
  EXPECT_TRUE(M.ContainsKey("c"));

  EXPECT_THAT(M.Keys().ToArray(), UnorderedElementsAre("a", "b", "c"));
  THashMap<std::string, std::string> LDeplacee = std::move(M);
  EXPECT_EQ(M.Count(), 0);  // NOLINT: a map moved from is empty and usable
  M.Add("d", "7");
  M = std::move(LDeplacee);
  M.Clear();
  EXPECT_EQ(M.Capacite(), 0);
  EXPECT_EQ(M.Count(), 0);
  EXPECT_FALSE(M.ContainsKey("a"));
  EXPECT_THAT(LCopie.Keys().ToArray(), UnorderedElementsAre("a", "b"));
}

TEST(THashMap, ClesDansLOrdreDesSlots) {
  // With colliding keys, the slot order follows the order of insertion.
  THashMap<uint32_t, int> A(16), B(16);
  for (uint32_t K : {5u, 21u}) A.Add(K, 0);
  for (uint32_t K : {21u, 5u}) B.Add(K, 0);
  EXPECT_EQ(A.Keys().ToArray(), (std::vector<uint32_t>{5, 21}));
  EXPECT_EQ(B.Keys().ToArray(), (std::vector<uint32_t>{21, 5}));
  std::vector<uint32_t> LVues;
  for (uint32_t K : A.Keys()) LVues.push_back(K);
  EXPECT_EQ(LVues, A.Keys().ToArray());

  // Many keys through several growths.
  THashMap<uint32_t, uint32_t> M;
  for (uint32_t K = 0; K < 5000; ++K) M.Add(K * 2654435761u, K);
  EXPECT_EQ(M.Capacite(), 8192);
  for (uint32_t K = 0; K < 5000; ++K) ASSERT_EQ(M.GetValueOrDefault(K * 2654435761u), K);
  EXPECT_FALSE(M.ContainsKey(1));
}

TEST(THashSet, Creation) {
  THashSet<uint32_t> S{7, 7, 3};
  EXPECT_EQ(S.Count(), 2);
  EXPECT_EQ(S.Capacite(), 4);
  EXPECT_TRUE(S.Contains(7));
  EXPECT_FALSE(S.Add(3));
  EXPECT_TRUE(S.Add(4));
  EXPECT_EQ(S.Capacite(), 4);
  EXPECT_TRUE(S.Add(5));
  EXPECT_EQ(S.Capacite(), 8);
  S.Clear();
  EXPECT_FALSE(S.Contains(7));
}

}  // namespace
}  // namespace qv
