#include "comm/transfert/FluxZlib.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

namespace {
constexpr size_t KTailleTampon = 256 * 1024;
// zlib counts in 32 bits: a larger request is handed over in slices of this size.
constexpr int64_t KTrancheMax = int64_t{1} << 30;
}  // namespace

struct TFluxCompressionZlib::TEtat {
  z_stream Z{};
  std::vector<uint8_t> Sortie = std::vector<uint8_t>(KTailleTampon);
  bool Termine = false;
};

TFluxCompressionZlib::TFluxCompressionZlib(TFlux& ACible, int ANiveau) : FEtat(std::make_unique<TEtat>()), FCible(ACible) {
  if (deflateInit(&FEtat->Z, ANiveau) != Z_OK) throw EWriteError("Erreur de compression");
}

TFluxCompressionZlib::~TFluxCompressionZlib() {
  try {
    Terminer();
  } catch (const std::exception&) {
  }
  deflateEnd(&FEtat->Z);
}

int64_t TFluxCompressionZlib::Ecrire(const void* ATampon, int64_t ACompte) {
  if (ACompte <= 0) return 0;
  if (FEtat->Termine) throw EWriteError("Erreur de compression");
  z_stream& Z = FEtat->Z;
  const auto* LOctets = static_cast<const Bytef*>(ATampon);
  for (int64_t LReste = ACompte; LReste > 0;) {
    const int64_t LTranche = std::min(LReste, KTrancheMax);
    Z.next_in = const_cast<Bytef*>(LOctets);
    Z.avail_in = static_cast<uInt>(LTranche);
    while (Z.avail_in > 0) {
      Z.next_out = FEtat->Sortie.data();
      Z.avail_out = static_cast<uInt>(FEtat->Sortie.size());
      if (deflate(&Z, Z_NO_FLUSH) == Z_STREAM_ERROR) throw EWriteError("Erreur de compression");
      FCible.Ecrire(FEtat->Sortie.data(), static_cast<int64_t>(FEtat->Sortie.size() - Z.avail_out));
    }
    LOctets += LTranche;
    LReste -= LTranche;
  }
  FEcrits += ACompte;
  return ACompte;
}

void TFluxCompressionZlib::Terminer() {
  if (FEtat->Termine) return;
  FEtat->Termine = true;
  z_stream& Z = FEtat->Z;
  Z.next_in = nullptr;
  Z.avail_in = 0;
  for (int LEtat = Z_OK; LEtat != Z_STREAM_END;) {
    Z.next_out = FEtat->Sortie.data();
    Z.avail_out = static_cast<uInt>(FEtat->Sortie.size());
    LEtat = deflate(&Z, Z_FINISH);
    if (LEtat == Z_STREAM_ERROR) throw EWriteError("Erreur de compression");
    FCible.Ecrire(FEtat->Sortie.data(), static_cast<int64_t>(FEtat->Sortie.size() - Z.avail_out));
  }
}

int64_t TFluxCompressionZlib::Lire(void*, int64_t) { throw EWriteError("Erreur de compression : lecture impossible"); }

void TFluxCompressionZlib::SetPosition(int64_t APosition) {
  if (APosition != FEcrits) throw EWriteError("Erreur de compression : déplacement impossible");
}

void TFluxCompressionZlib::SetTaille(int64_t ATaille) {
  if (ATaille != FEcrits) throw EWriteError("Erreur de compression : changement de taille impossible");
}

struct TFluxDecompressionZlib::TEtat {
  z_stream Z{};
  std::vector<uint8_t> Entree = std::vector<uint8_t>(KTailleTampon);
};

TFluxDecompressionZlib::TFluxDecompressionZlib(TFlux& ASource) : FEtat(std::make_unique<TEtat>()), FSource(ASource) {
  if (inflateInit(&FEtat->Z) != Z_OK) throw EReadError("Erreur de décompression");
}

TFluxDecompressionZlib::~TFluxDecompressionZlib() { inflateEnd(&FEtat->Z); }

int64_t TFluxDecompressionZlib::Lire(void* ATampon, int64_t ACompte) {
  if (ACompte <= 0 || FFin) return 0;
  z_stream& Z = FEtat->Z;
  auto* LSortie = static_cast<Bytef*>(ATampon);
  int64_t LLus = 0;
  while (LLus < ACompte && !FFin) {
    if (Z.avail_in == 0) {
      const int64_t N = FSource.Lire(FEtat->Entree.data(), static_cast<int64_t>(FEtat->Entree.size()));
      if (N <= 0) throw EReadError("Erreur de décompression : flux tronqué");
      Z.next_in = FEtat->Entree.data();
      Z.avail_in = static_cast<uInt>(N);
    }
    const int64_t LTranche = std::min(ACompte - LLus, KTrancheMax);
    Z.next_out = LSortie + LLus;
    Z.avail_out = static_cast<uInt>(LTranche);
    const int LEtat = inflate(&Z, Z_NO_FLUSH);
    if (LEtat != Z_OK && LEtat != Z_STREAM_END && LEtat != Z_BUF_ERROR) throw EReadError("Erreur de décompression");
    LLus += LTranche - Z.avail_out;
    FFin = LEtat == Z_STREAM_END;
  }
  FLus += LLus;
  return LLus;
}

int64_t TFluxDecompressionZlib::Ecrire(const void*, int64_t) { throw EWriteError("Erreur de décompression : écriture impossible"); }

void TFluxDecompressionZlib::SetPosition(int64_t APosition) {
  if (APosition < FLus) throw EReadError("Erreur de décompression : retour en arrière impossible");
  std::vector<uint8_t> LRebut(std::min<int64_t>(APosition - FLus, int64_t{KTailleTampon}));
  while (FLus < APosition)
    if (Lire(LRebut.data(), std::min<int64_t>(APosition - FLus, static_cast<int64_t>(LRebut.size()))) == 0) break;
}

void TFluxDecompressionZlib::SetTaille(int64_t) { throw EWriteError("Erreur de décompression : changement de taille impossible"); }

}  // namespace qv
