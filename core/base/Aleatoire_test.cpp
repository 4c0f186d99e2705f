#include "core/base/Aleatoire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

TEST(Aleatoire, GenerateurDuProcessus) {
  const auto A = static_cast<uint32_t>(EntierAleatoire());
  const auto B = static_cast<uint32_t>(EntierAleatoire());
  EXPECT_EQ(B, A * 0x08088405u + 1);

  EXPECT_TRUE(PermutationAleatoire(0).empty());
  EXPECT_EQ(PermutationAleatoire(1), std::vector<int32_t>{0});
  std::vector<int32_t> P = PermutationAleatoire(50);
  std::sort(P.begin(), P.end());
  std::vector<int32_t> LAttendu(50);
  std::iota(LAttendu.begin(), LAttendu.end(), 0);
  EXPECT_EQ(P, LAttendu);

  const uint32_t LInterdits[] = {1, 2};
  for (int I = 0; I < 20; ++I) EXPECT_EQ(TRandomObjet::GetCardinal(3, LInterdits), 3u);
  const uint32_t LTous[] = {2, 1, 2, 9};
  EXPECT_THROW(TRandomObjet::GetCardinal(2, LTous), ERangeError);
  EXPECT_THROW(TRandomObjet::GetCardinal(0, {}), ERangeError);
}

TEST(Aleatoire, SourceSecrete) {
  std::array<uint8_t, 64> A{}, B{};
  OctetsAleatoiresSecrets(A);
  OctetsAleatoiresSecrets(B);
  EXPECT_NE(A, B);
  for (int I = 0; I < 100; ++I) EXPECT_LT(EntierAleatoireSecret(10), 10u);
  EXPECT_THROW(EntierAleatoireSecret(0), EArgumentInvalide);
}

TEST(Aleatoire, Generateur16) {
  // The keystream binds the scrambled data already written: these values must not move.
  const struct {
    std::vector<uint8_t> Clef;
    std::vector<uint16_t> Suite;
  } LCas[] = {
      {{'a', 'b', 'c'}, {0xc90f, 0x1608, 0x368e, 0x9508, 0x3cb3, 0xb217, 0xc4d8, 0x7bb9}},
      {{0}, {0xfc9a, 0x1280, 0xb537, 0x4cc9}},
  };
  for (const auto& C : LCas) {
    TypeGenerateur16 G;
    InitialiserGenerateur16(G, C.Clef);
    std::vector<uint16_t> LSuite;
    for (size_t I = 0; I < C.Suite.size(); ++I) LSuite.push_back(SuivantGenerateur16(G));
    EXPECT_EQ(LSuite, C.Suite);
  }
  TypeGenerateur16 G;
  EXPECT_THROW(InitialiserGenerateur16(G, {}), EArgumentInvalide);
}

}  // namespace
}  // namespace qv
