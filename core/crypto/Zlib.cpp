#include "core/crypto/Zlib.h"

#include <zlib.h>

#include <algorithm>

#include "core/base/Exceptions.h"

namespace qv {

namespace {
// Size of the copy buffer between zlib and the result.
constexpr size_t KTailleTampon = 1 << 20;
constexpr size_t KPasMax = 1u << 30;  // zlib counts in 32 bits

// Hands zlib the next piece of the input once it has used the previous one.
void Alimenter(z_stream& AFlux, const Bytef*& ASource, size_t& ARestant) {
  if (AFlux.avail_in != 0 || ARestant == 0) return;
  const size_t LPas = std::min(ARestant, KPasMax);
  AFlux.next_in = const_cast<Bytef*>(ASource);
  AFlux.avail_in = static_cast<uInt>(LPas);
  ASource += LPas;
  ARestant -= LPas;
}
}  // namespace

TypeOctets CompresserZlib(const void* ADonnees, size_t ATaille) {
  z_stream LFlux{};
  if (deflateInit(&LFlux, Z_DEFAULT_COMPRESSION) != Z_OK) throw EWriteError("Erreur de compression");
  TypeOctets LResultat;
  TypeOctets LTampon(KTailleTampon);
  auto* LSource = static_cast<const Bytef*>(ADonnees);
  size_t LRestant = ATaille;
  int LEtat = Z_OK;
  do {
    Alimenter(LFlux, LSource, LRestant);
    LFlux.next_out = LTampon.data();
    LFlux.avail_out = static_cast<uInt>(LTampon.size());
    LEtat = deflate(&LFlux, LRestant == 0 ? Z_FINISH : Z_NO_FLUSH);
    LResultat.insert(LResultat.end(), LTampon.begin(), LTampon.end() - LFlux.avail_out);
  } while (LEtat != Z_STREAM_END && LEtat != Z_STREAM_ERROR);
  deflateEnd(&LFlux);
  if (LEtat != Z_STREAM_END) throw EWriteError("Erreur de compression");
  return LResultat;
}

TypeOctets DecompresserZlib(const void* ADonnees, size_t ATaille, size_t ATailleMax) {
  z_stream LFlux{};
  if (inflateInit(&LFlux) != Z_OK) throw EReadError("Erreur de décompression");
  TypeOctets LResultat;
  TypeOctets LTampon(KTailleTampon);
  auto* LSource = static_cast<const Bytef*>(ADonnees);
  size_t LRestant = ATaille;
  int LEtat = Z_OK;
  for (;;) {
    Alimenter(LFlux, LSource, LRestant);
    LFlux.next_out = LTampon.data();
    LFlux.avail_out = static_cast<uInt>(LTampon.size());
    LEtat = inflate(&LFlux, Z_NO_FLUSH);
    const size_t LProduit = LTampon.size() - LFlux.avail_out;
    if (LResultat.size() + LProduit > ATailleMax) LEtat = Z_MEM_ERROR;
    else LResultat.insert(LResultat.end(), LTampon.begin(), LTampon.begin() + static_cast<ptrdiff_t>(LProduit));
    if (LEtat == Z_STREAM_END) break;
    // No progress possible: a corrupt stream, or input ended before the stream did.
    if (LEtat != Z_OK || (LProduit == 0 && LFlux.avail_in == 0 && LRestant == 0)) break;
  }
  inflateEnd(&LFlux);
  if (LEtat != Z_STREAM_END) throw EReadError("Erreur de décompression");
  return LResultat;
}

}  // namespace qv
