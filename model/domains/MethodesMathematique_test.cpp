#include "model/domains/MethodesMathematique.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/Exceptions.h"
#include "model/domains/OutilsTests.h"

namespace qv {
namespace {

TEST(MethodesMathematique, DoubleEnEntier) {
  struct Cas {
    double Valeur;
    int Mode;
    int32_t Attendu;
  };
  const Cas LCas[] = {
      {1e10, 0, 2147483647},  {-1e10, 0, -2147483647}, {0.5, 0, 1},           {-0.5, 0, 0},
      {1.5, 3, 1},            {-1.5, 3, -1},           {2.5, 0, 3},           {-2.5, 0, -2},
      {2.9999999999999, 1, 3}, {3.0000000000001, 2, 3}, {2.1, 2, 3},          {-2.1, 1, -3},
      {std::nan(""), 0, 0},
  };
  for (const Cas& C : LCas) EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(C.Valeur, C.Mode), C.Attendu) << C.Valeur << " " << C.Mode;
  EXPECT_DOUBLE_EQ(TMethodesMathematique::ArrondirAuMultiple(7.3, 0.5, 0), 7.5);
  EXPECT_DOUBLE_EQ(TMethodesMathematique::ArrondirAuxFractions(7.3, 4, 2), 7.5);
}

TEST(MethodesMathematique, SommesDeControleCommePython) {
  const std::string LTexte = "123456789";
  EXPECT_EQ(TMethodesMathematique::Crc32(LTexte.data(), LTexte.size(), 0), 0xCBF43926u);
  EXPECT_EQ(TMethodesMathematique::Crc16(LTexte.data(), LTexte.size()), 0xBB3D);
  // Continuing from a previous value is one checksum over the concatenation.
  EXPECT_EQ(TMethodesMathematique::Crc32(LTexte.data() + 4, 5, TMethodesMathematique::Crc32(LTexte.data(), 4, 0)), 0xCBF43926u);

  const std::string LTextes[] = {"123456789", "Élève Œuvre 日本 😀", ""};
  for (const std::string& T : LTextes) {
    const std::string LSortie = tests::ExecuterPython(
        "import zlib,sys; t=sys.argv[1] if len(sys.argv)>1 else ''; "
        "t=bytes.fromhex('" + [&] {
          std::string H;
          for (unsigned char C : T) H += "0123456789abcdef"[C >> 4], H += "0123456789abcdef"[C & 15];
          return H;
        }() + "').decode('utf-8'); "
        "print(zlib.crc32(t.encode()), zlib.crc32(t.encode('utf-16-le'), 0xFFFFFFFF) ^ 0xFFFFFFFF)");
    uint32_t LCrc = 0, LCrcOld = 0;
    ASSERT_EQ(std::sscanf(LSortie.c_str(), "%u %u", &LCrc, &LCrcOld), 2) << LSortie;
    EXPECT_EQ(TMethodesMathematique::Crc32(T.data(), T.size(), 0), LCrc) << T;
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(T), LCrcOld) << T;
  }
}

TEST(MethodesMathematique, BitsEtFractions) {
  const uint8_t LPlein[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(TMethodesMathematique::CompterElements(LPlein, 8), 64);
  EXPECT_EQ(TMethodesMathematique::Pgcd(12, 18), 6u);
  EXPECT_EQ(TMethodesMathematique::Pgcd(0, 18), 18u);
  EXPECT_EQ(TMethodesMathematique::Pgcd(7, 1), 1u);
  EXPECT_EQ(TMethodesMathematique::Pgcd(48, 180), 12u);
  uint32_t N = 48, D = 180;
  TMethodesMathematique::SimplifierFraction(N, D);
  EXPECT_EQ(std::make_pair(N, D), std::make_pair(4u, 15u));

  TBitSetDynArray LBits(2, 0);
  TMethodesBitSet::IncludeBit(33, LBits);
  EXPECT_EQ(LBits[1], 2u);
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(33, LBits));
  TMethodesBitSet::IncludeBit(64, LBits);  // beyond the words: ignored
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(64, LBits));
  TMethodesBitSet::ExcludeBit(33, LBits);
  EXPECT_EQ(LBits[1], 0u);

  const TypeFraction LZero = TypeFraction::Create(3, 0);
  EXPECT_EQ(std::make_tuple(LZero.Numerateur, LZero.Denominateur, LZero.Signe), std::make_tuple(uint64_t{0}, uint64_t{1}, 1));
  const TypeFraction LCinqSixiemes = TypeFraction::Additionner(TypeFraction::Create(1, 2), TypeFraction::Create(1, 3));
  EXPECT_EQ(std::make_pair(LCinqSixiemes.Numerateur, LCinqSixiemes.Denominateur), std::make_pair(uint64_t{5}, uint64_t{6}));
  const TypeFraction LNul = TypeFraction::Additionner(TypeFraction::Create(-1, 2), TypeFraction::Create(1, 2));
  EXPECT_EQ(std::make_pair(LNul.Numerateur, LNul.Denominateur), std::make_pair(uint64_t{0}, uint64_t{1}));
  EXPECT_DOUBLE_EQ(TypeFraction::Create(1, -4).EnDouble(), -0.25);
}

TEST(MethodesMathematique, TriFusion) {
  const std::pair<int, int> LCas[] = {{31, 31}, {32, 16}, {33, 17}, {64, 16}, {65, 17}};
  for (auto [N, R] : LCas) EXPECT_EQ(TEtatTriFusion::LongueurRunMinimale(N), R) << N;
  TEtatTriFusion LEtat;
  LEtat.ReserverTampon(256, 4);
  LEtat.ReserverTampon(300, 4);
  EXPECT_EQ(LEtat.CapaciteTampon(), 512u);
  LEtat.ReserverTampon(100, 4);
  EXPECT_EQ(LEtat.CapaciteTampon(), 512u);
  EXPECT_NO_THROW(TEtatTriFusion::VerifierBornes(10, 0, 10));
  EXPECT_THROW(TEtatTriFusion::VerifierBornes(10, 5, 4), Exception);
  EXPECT_THROW(TEtatTriFusion::VerifierBornes(10, -1, 4), Exception);
  EXPECT_THROW(TEtatTriFusion::VerifierBornes(10, 0, 11), Exception);
  EXPECT_THROW(TEtatTriFusion::ErreurContratComparaison(), Exception);
}

}  // namespace
}  // namespace qv
