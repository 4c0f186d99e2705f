#include "core/crypto/Generateur16.h"

#include "core/base/Exceptions.h"
#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {

// One step on three state words: t := a + b + c; c := c + 1; a := b; b := t with its
// bytes swapped; the new b is the result.
uint16_t Etape(uint16_t& A, uint16_t& B, uint16_t& C) {
  const auto T = static_cast<uint16_t>(A + B + C);
  C = static_cast<uint16_t>(C + 1);
  A = B;
  B = static_cast<uint16_t>((T << 8) | (T >> 8));
  return B;
}

}  // namespace

void InitialiserGenerateur16(TypeGenerateur16& AGenerateur, const uint8_t* ACle, size_t ALongueur) {
  if (ALongueur == 0) throw ERangeError("Clé de brouillage vide");
  uint16_t* W = AGenerateur.W;
  const auto& LGraines = ParametresCles().GrainesGenerateur16;
  W[0] = LGraines[0];
  W[1] = LGraines[1];
  W[3] = LGraines[2];
  W[4] = LGraines[3];
  W[2] = 0;
  W[5] = 1;
  for (size_t I = 0; I < ALongueur; ++I) {
    const uint16_t K = ACle[I];
    uint16_t LValeur = Etape(W[0], W[1], W[2]);
    W[0] = static_cast<uint16_t>(K + LValeur);
    LValeur = Etape(W[0], W[4], W[2]);
    W[3] = static_cast<uint16_t>(K + LValeur);
    LValeur = Etape(W[3], W[1], W[2]);
    W[1] = static_cast<uint16_t>(K + LValeur);
    LValeur = Etape(W[3], W[4], W[2]);
    W[4] = static_cast<uint16_t>(K + LValeur);
  }
  for (uint16_t& LEntree : AGenerateur.Table) LEntree = Etape(W[0], W[1], W[2]);
}

uint16_t SuivantGenerateur16(TypeGenerateur16& AGenerateur) {
  uint16_t* W = AGenerateur.W;
  const uint16_t I = Etape(W[3], W[4], W[5]) % AGenerateur.Table.size();
  const uint16_t LResultat = AGenerateur.Table[I];
  AGenerateur.Table[I] = Etape(W[0], W[1], W[2]);
  return LResultat;
}

}  // namespace qv
