#include "core/base/CompressionOctets.h"

#include <gtest/gtest.h>


#include "core/base/Exceptions.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

using TypeOctets = std::vector<uint8_t>;

TypeOctets Octets(std::string_view A) { return TypeOctets(A.begin(), A.end()); }

// Varied text that compresses well: the output is far larger than the input.
TypeOctets Donnees(size_t ATaille) {
  TypeOctets L;
  for (size_t I = 0; L.size() < ATaille; ++I) {
    const std::string LMot = "bloc " + std::to_string(I / 40 % 50) + " ";
    L.insert(L.end(), LMot.begin(), LMot.end());
  }
  L.resize(ATaille);
  return L;
}

template <class F>
void AttendreMessage(F AAppel, std::string_view AMessage) {
  try {
    AAppel();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(std::string_view(E.what()), AMessage);
  }
}

void AttendreDecompression(TypeOctets AOctets, TypeFormatCompression AFormat, size_t AMax = KTailleMaxDecompression) {
  const TypeOctets LAvant = AOctets;
  AttendreMessage([&] { DecompresserOctets(AOctets, AFormat, AMax); }, "Erreur de Decompression.");
  EXPECT_EQ(AOctets, LAvant);
}

// Python's zlib with the same window bits, each way.
std::string PythonZlib(std::string_view AOperation, int ABits) {
  return "python3 -c \"import sys,zlib; d=sys.stdin.buffer.read(); sys.stdout.buffer.write(zlib." + std::string(AOperation) +
         "(d, " + (AOperation == "compress" ? "9, " : "") + "wbits=" + std::to_string(ABits) + "))\"";
}

TEST(CompressionOctets, EveryFramingAgainstPythonZlibBothWays) {
  const TypeOctets LDonnees = Donnees(100000);
  struct TCas {
    TypeFormatCompression Format;
    int Bits;
  };
  for (const TCas& C : {TCas{FC_Deflate, -15}, TCas{FC_Zlib, 15}, TCas{FC_GZip, 31}}) {
    TypeOctets LCompresse = LDonnees;
    CompresserOctets(LCompresse, C.Format);
    EXPECT_LT(LCompresse.size() * 10, LDonnees.size());
    EXPECT_EQ(test::ExecuterOutil(PythonZlib("decompress", C.Bits), LCompresse), LDonnees) << C.Bits;

    TypeOctets LDePython = test::ExecuterOutil(PythonZlib("compress", C.Bits), LDonnees);
    DecompresserOctets(LDePython, C.Format);
    EXPECT_EQ(LDePython, LDonnees) << C.Bits;

    TypeOctets LAller = LCompresse;
    DecompresserOctets(LAller, C.Format);
    EXPECT_EQ(LAller, LDonnees);
    if (C.Format != FC_Deflate) {
      TypeOctets LAuto = test::ExecuterOutil(PythonZlib("compress", C.Bits), LDonnees);
      DecompresserOctets(LAuto, FC_Auto);
      EXPECT_EQ(LAuto, LDonnees) << C.Bits;
    }
  }
}

TEST(CompressionOctets, EmptyInputs) {
  TypeOctets LVide;
  CompresserOctets(LVide, FC_GZip);
  EXPECT_EQ(LVide.size(), 20u);
  EXPECT_TRUE(test::ExecuterOutil(PythonZlib("decompress", 31), LVide).empty());
  DecompresserOctets(LVide, FC_GZip);
  EXPECT_TRUE(LVide.empty());
  for (TypeFormatCompression F : {FC_Deflate, FC_Zlib}) {
    TypeOctets L;
    CompresserOctets(L, F);
    EXPECT_FALSE(L.empty());
    DecompresserOctets(L, F);
    EXPECT_TRUE(L.empty());
  }
  AttendreDecompression({}, FC_Auto);
  TypeOctets LAuto;
  AttendreMessage([&] { CompresserOctets(LAuto, FC_Auto); }, "Erreur de compression.");
}

TEST(CompressionOctets, BadInputLeavesTheArrayUnchanged) {
  TypeOctets LDeflate = Donnees(5000);
  CompresserOctets(LDeflate, FC_Deflate);
  AttendreDecompression(LDeflate, FC_Zlib);
  AttendreDecompression(LDeflate, FC_Auto);

  TypeOctets LZlib = Donnees(5000);
  CompresserOctets(LZlib, FC_Zlib);
  AttendreDecompression(TypeOctets(LZlib.begin(), LZlib.end() - 3), FC_Zlib);
  AttendreDecompression(LZlib, FC_GZip);
  TypeOctets LAbime = LZlib;
  LAbime[LAbime.size() / 2] ^= 0xFF;
  LAbime.back() ^= 0xFF;
  AttendreDecompression(LAbime, FC_Zlib);
  AttendreDecompression(Octets("pas du tout compressé"), FC_Auto);
  AttendreDecompression(Octets("x"), static_cast<TypeFormatCompression>(9));
  // A zlib header asking for a preset dictionary cannot go on.
  AttendreDecompression({0x78, 0xBB, 0, 0, 0, 1, 0x03, 0x00}, FC_Zlib);
}

TEST(CompressionOctets, OutputIsBounded) {
  // 24 MiB of zeros from a stream of about 24 KiB.
  TypeOctets LBombe(size_t{24} << 20, 0);
  CompresserOctets(LBombe, FC_GZip);
  EXPECT_LT(LBombe.size(), size_t{1} << 20);
  AttendreDecompression(LBombe, FC_GZip, size_t{16} << 20);
  AttendreDecompression(LBombe, FC_GZip, (size_t{24} << 20) - 1);
  TypeOctets LPile = LBombe;
  DecompresserOctets(LPile, FC_Auto, size_t{24} << 20);
  EXPECT_EQ(LPile, TypeOctets(size_t{24} << 20, 0));
}

}  // namespace
}  // namespace qv
