#include "core/base/CompressionOctets.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/base/Exceptions.h"

namespace qv {

namespace {

constexpr int KBitsFenetre[] = {-15, 15, 31, 47};
constexpr size_t KTailleMaxBloc = 1u << 30;  // what one zlib call is given at most

[[noreturn]] void LeverCompression() { throw Exception("Erreur de compression."); }
[[noreturn]] void LeverDecompression() { throw Exception("Erreur de Decompression."); }

int BitsFenetre(TypeFormatCompression AFormat) {
  const auto I = static_cast<size_t>(AFormat);
  if (I >= std::size(KBitsFenetre)) LeverDecompression();
  return KBitsFenetre[I];
}

struct TLibererMemoire {
  void operator()(uint8_t* P) const { std::free(P); }
};

}  // namespace

void CompresserOctets(std::vector<uint8_t>& AOctets, TypeFormatCompression AFormat, int ANiveau) {
  if (AFormat == FC_Auto || static_cast<size_t>(AFormat) >= std::size(KBitsFenetre)) LeverCompression();
  if (AOctets.size() > KTailleMaxBloc) LeverCompression();
  z_stream LFlux{};
  if (deflateInit2(&LFlux, ANiveau, Z_DEFLATED, BitsFenetre(AFormat), 9, Z_DEFAULT_STRATEGY) != Z_OK) LeverCompression();
  std::vector<uint8_t> LSortie(deflateBound(&LFlux, static_cast<uLong>(AOctets.size())));
  LFlux.next_in = AOctets.data();
  LFlux.avail_in = static_cast<uInt>(AOctets.size());
  LFlux.next_out = LSortie.data();
  LFlux.avail_out = static_cast<uInt>(LSortie.size());
  const int LResultat = deflate(&LFlux, Z_FINISH);
  deflateEnd(&LFlux);
  if (LResultat != Z_STREAM_END) LeverCompression();
  LSortie.resize(LFlux.total_out);
  AOctets = std::move(LSortie);
}

void DecompresserOctets(std::vector<uint8_t>& AOctets, TypeFormatCompression AFormat, size_t ATailleMax,
                        const char* AMessageTropGrand) {
  if (AOctets.empty() || AOctets.size() > KTailleMaxBloc) LeverDecompression();
  const int LBits = BitsFenetre(AFormat);
  // The first block is the input rounded up to 256 bytes; then the output doubles, so
  // that highly compressed data costs a few reallocations, not one per step. Growing a
  // large block with realloc lets the system move pages instead of copying bytes.
  const size_t LPas = (AOctets.size() + 255) / 256 * 256;
  size_t LTaille = std::min(LPas, std::max<size_t>(ATailleMax, 1));
  std::unique_ptr<uint8_t, TLibererMemoire> LSortie(static_cast<uint8_t*>(std::malloc(LTaille)));
  if (!LSortie) throw std::bad_alloc();

  z_stream LFlux{};
  if (inflateInit2(&LFlux, LBits) != Z_OK) LeverDecompression();
  struct TFin {
    z_stream& F;
    ~TFin() { inflateEnd(&F); }
  } LFin{LFlux};
  LFlux.next_in = AOctets.data();
  LFlux.avail_in = static_cast<uInt>(AOctets.size());
  size_t LProduits = 0;
  for (;;) {
    LFlux.next_out = LSortie.get() + LProduits;
    LFlux.avail_out = static_cast<uInt>(std::min(LTaille - LProduits, KTailleMaxBloc));
    const uInt LPlace = LFlux.avail_out;
    const int LResultat = inflate(&LFlux, Z_NO_FLUSH);
    LProduits += LPlace - LFlux.avail_out;
    if (LResultat == Z_STREAM_END) break;
    // Z_NEED_DICT is positive but cannot go on either.
    if (LResultat != Z_OK) LeverDecompression();
    if (LFlux.avail_out > 0) continue;
    if (LTaille >= ATailleMax) {
      if (AMessageTropGrand != nullptr) throw Exception(AMessageTropGrand);
      LeverDecompression();
    }
    const size_t LNouvelle = std::min(ATailleMax, std::max(LTaille * 2, LTaille + LPas));
    auto* LAgrandie = static_cast<uint8_t*>(std::realloc(LSortie.get(), LNouvelle));
    if (!LAgrandie) throw std::bad_alloc();
    (void)LSortie.release();
    LSortie.reset(LAgrandie);
    LTaille = LNouvelle;
  }
  AOctets.assign(LSortie.get(), LSortie.get() + LProduits);
}

}  // namespace qv
