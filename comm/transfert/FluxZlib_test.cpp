#include "comm/transfert/FluxZlib.h"

#include <gtest/gtest.h>

#include <random>

#include "core/base/CompressionOctets.h"
#include "core/base/Exceptions.h"

namespace qv {
namespace {

std::vector<uint8_t> Source(size_t ATaille) {
  std::mt19937 G(7);
  std::vector<uint8_t> L(ATaille);
  for (uint8_t& O : L) O = static_cast<uint8_t>(G() % 11);
  return L;
}

// Written in pieces of every size, the stream is what zlib's one-call inflate reads; read
// back through the decompressing stream in other pieces, it is the source again.
TEST(FluxZlib, WrittenInPiecesReadInOthers) {
  const std::vector<uint8_t> LSource = Source(700'001);
  TFluxMemoire LCible;
  {
    TFluxCompressionZlib LCompression(LCible);
    for (size_t P = 0, N = 1; P < LSource.size(); P += N, N = N * 3 + 1)
      LCompression.Ecrire(LSource.data() + P, static_cast<int64_t>(std::min(N, LSource.size() - P)));
    EXPECT_EQ(LCompression.Taille(), static_cast<int64_t>(LSource.size()));
  }
  std::vector<uint8_t> LInflate = LCible.Octets();
  DecompresserOctets(LInflate, FC_Zlib);
  EXPECT_EQ(LInflate, LSource);

  LCible.SetPosition(0);
  TFluxDecompressionZlib LDecompression(LCible);
  LDecompression.SetPosition(10);
  std::vector<uint8_t> LRelu(10);
  std::copy(LSource.begin(), LSource.begin() + 10, LRelu.begin());
  uint8_t LBloc[4099];
  for (int64_t N; (N = LDecompression.Lire(LBloc, sizeof(LBloc))) > 0;) LRelu.insert(LRelu.end(), LBloc, LBloc + N);
  EXPECT_EQ(LRelu, LSource);
  EXPECT_THROW(LDecompression.SetPosition(0), EReadError);
}

TEST(FluxZlib, CorruptOrTruncatedStreamsRaise) {
  std::vector<uint8_t> LCompresse = Source(50'000);
  CompresserOctets(LCompresse, FC_Zlib);
  std::vector<uint8_t> LCorrompu = LCompresse;
  LCorrompu[0] ^= 0xFF;
  const std::string LCoupe(LCompresse.begin(), LCompresse.begin() + static_cast<std::ptrdiff_t>(LCompresse.size() / 2));
  for (const std::string& L : {std::string(LCorrompu.begin(), LCorrompu.end()), LCoupe, std::string()}) {
    TFluxMemoire LEntree(L);
    TFluxDecompressionZlib LDecompression(LEntree);
    std::vector<uint8_t> LSortie(100'000);
    EXPECT_THROW(
        {
          while (LDecompression.Lire(LSortie.data(), static_cast<int64_t>(LSortie.size())) > 0) {
          }
        },
        EReadError);
  }
}

}  // namespace
}  // namespace qv
