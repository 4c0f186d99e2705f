// Rounding, checksums, bit sets, fractions and merge-sort bookkeeping.
#include "model/domains/MethodesMathematique.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/Exceptions.h"
#include "core/base/Utf16.h"

namespace qv {

int64_t TMethodesMathematique::ArrondirSelonMode(double AValeur, int AMode) {
  constexpr double E = 1e-12;
  switch (AMode) {
    case maPlusProche:
      return static_cast<int64_t>(std::floor(AValeur + 0.5 + E));
    case maInferieur:
      return static_cast<int64_t>(std::floor(AValeur + E));
    case maSuperieur:
      return static_cast<int64_t>(std::ceil(AValeur - E));
    default:
      return static_cast<int64_t>(std::trunc(AValeur + (AValeur > 0 ? E : AValeur < 0 ? -E : 0.0)));
  }
}

int32_t TMethodesMathematique::DoubleEnEntier(double AValeur, int AMode) {
  // A NaN has no integer; 0 keeps the callers' sums finite.
  if (std::isnan(AValeur)) return 0;
  if (AValeur > 2147483647.0) return 2147483647;
  if (AValeur < -2147483647.0) return -2147483647;
  return static_cast<int32_t>(ArrondirSelonMode(AValeur, AMode));
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, size_t ATaille) {
  const auto* P = static_cast<const uint8_t*>(ABuffer);
  uint16_t LCrc = 0;
  for (size_t I = 0; I < ATaille; ++I) {
    LCrc ^= P[I];
    for (int B = 0; B < 8; ++B) LCrc = (LCrc & 1) ? static_cast<uint16_t>((LCrc >> 1) ^ 0xA001) : static_cast<uint16_t>(LCrc >> 1);
  }
  return LCrc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille, uint32_t AValeurInitiale) {
  uLong LCrc = AValeurInitiale;
  const auto* P = static_cast<const Bytef*>(ABuffer);
  while (ATaille > 0) {
    const auto LMorceau = static_cast<uInt>(std::min<size_t>(ATaille, 1u << 30));
    LCrc = crc32(LCrc, P, LMorceau);
    P += LMorceau;
    ATaille -= LMorceau;
  }
  return static_cast<uint32_t>(LCrc);
}

uint32_t TMethodesMathematique::Crc32(std::span<const uint8_t> ADonnees, uint32_t AValeurInitiale) {
  return Crc32(ADonnees.data(), ADonnees.size(), AValeurInitiale);
}

uint32_t TMethodesMathematique::Crc32_Old(std::string_view AChaine) {
  std::string LOctets;
  for (const char16_t LUnite : EnUtf16(AChaine)) {
    LOctets += static_cast<char>(LUnite & 0xFF);
    LOctets += static_cast<char>(LUnite >> 8);
  }
  return ~Crc32(LOctets.data(), LOctets.size(), 0xFFFFFFFFu);
}

int TMethodesMathematique::CompterBitsOctet(uint8_t AOctet) { return std::popcount(AOctet); }

int TMethodesMathematique::CompterElements(const void* AEnsemble, size_t ATaille) {
  const auto* P = static_cast<const uint8_t*>(AEnsemble);
  int N = 0;
  for (size_t I = 0; I < ATaille; ++I) N += CompterBitsOctet(P[I]);
  return N;
}

double TMethodesMathematique::ArrondirAuMultiple(double AValeur, double APas, int AMode) {
  return DoubleEnEntier(AValeur / APas, AMode) * APas;
}

double TMethodesMathematique::ArrondirAuxFractions(double AValeur, int ANombre, int AMode) {
  return static_cast<double>(DoubleEnEntier(AValeur * ANombre, AMode)) / ANombre;
}

uint32_t TMethodesMathematique::Pgcd(uint32_t A, uint32_t B) {
  if (B <= 1) return B == 1 ? B : A;
  if (A <= 1) return A == 1 ? A : B;
  const int LCommuns = std::countr_zero(A | B);
  A >>= std::countr_zero(A);
  B >>= std::countr_zero(B);
  while (A != B) {
    if (A > B) {
      A -= B;
      A >>= std::countr_zero(A);
    } else {
      B -= A;
      B >>= std::countr_zero(B);
    }
  }
  return A << LCommuns;
}

void TMethodesMathematique::SimplifierFraction(uint32_t& ANumerateur, uint32_t& ADenominateur) {
  const uint32_t G = Pgcd(ANumerateur, ADenominateur);
  if (G == 0) return;
  ANumerateur /= G;
  ADenominateur /= G;
}

void TMethodesBitSet::IncludeBit(uint16_t ABit, TBitSetDynArray& AEnsemble) {
  if (ABit / 32u < AEnsemble.size()) AEnsemble[ABit / 32u] |= 1u << (ABit % 32u);
}

void TMethodesBitSet::ExcludeBit(uint16_t ABit, TBitSetDynArray& AEnsemble) {
  if (ABit / 32u < AEnsemble.size()) AEnsemble[ABit / 32u] &= ~(1u << (ABit % 32u));
}

bool TMethodesBitSet::BitIsIncluded(uint16_t ABit, const TBitSetDynArray& AEnsemble) {
  return ABit / 32u < AEnsemble.size() && (AEnsemble[ABit / 32u] >> (ABit % 32u)) & 1u;
}

TypeFraction TypeFraction::Create(int32_t ANumerateur, int32_t ADenominateur) {
  if (ADenominateur == 0) return {0, 1, 1};
  TypeFraction F;
  F.Numerateur = static_cast<uint64_t>(std::llabs(ANumerateur));
  F.Denominateur = static_cast<uint64_t>(std::llabs(ADenominateur));
  F.Signe = ((ANumerateur < 0) != (ADenominateur < 0)) ? -1 : 1;
  return F;
}

double TypeFraction::EnDouble() const {
  if (Denominateur == 0) return 0;
  return static_cast<double>(Numerateur) / static_cast<double>(Denominateur) * Signe;
}

TypeFraction TypeFraction::Additionner(const TypeFraction& F1, const TypeFraction& F2) {
  const auto LTerme = [](int64_t ASigne, uint64_t A, uint64_t B) {
    return static_cast<int64_t>(static_cast<uint64_t>(ASigne) * A * B);
  };
  const int64_t LNumerateur = LTerme(F1.Signe, F2.Denominateur, F1.Numerateur) + LTerme(F2.Signe, F1.Denominateur, F2.Numerateur);
  const uint64_t LDenominateur = F1.Denominateur * F2.Denominateur;
  TypeFraction F = Create(static_cast<int32_t>(LNumerateur), static_cast<int32_t>(LDenominateur));
  F.Simplifier();
  return F;
}

void TypeFraction::Simplifier() {
  int32_t A = static_cast<int32_t>(Numerateur), B = static_cast<int32_t>(Denominateur);
  while (B != 0) {
    const int32_t R = A % B;
    A = B;
    B = R;
  }
  const int64_t G = std::llabs(A);
  if (G < 2) return;
  Numerateur /= static_cast<uint64_t>(G);
  Denominateur /= static_cast<uint64_t>(G);
}

int32_t TEtatTriFusion::LongueurRunMinimale(int32_t N) {
  int32_t R = 0;
  while (N >= 32) {
    R |= N & 1;
    N /= 2;
  }
  return N + R;
}

void TEtatTriFusion::ReserverTampon(size_t ANecessaire, size_t ATailleElement) {
  if (FCapacite >= ANecessaire) return;
  size_t LCapacite = std::bit_ceil(ANecessaire + 1);
  if (LCapacite <= ANecessaire) LCapacite = ANecessaire;
  FTampon.assign(LCapacite * ATailleElement, 0);
  FCapacite = LCapacite;
}

void TEtatTriFusion::VerifierBornes(int32_t ALongueur, int32_t ADebut, int32_t AFin) {
  if (ADebut > AFin)
    throw EArgumentInvalide("fromIndex(" + std::to_string(ADebut) + ") > toIndex(" + std::to_string(AFin) + ")");
  if (ADebut < 0) throw ERangeError("Array index out of range: " + std::to_string(ADebut));
  if (AFin > ALongueur) throw ERangeError("Array index out of range: " + std::to_string(AFin));
}

void TEtatTriFusion::ErreurContratComparaison() {
  throw EArgumentInvalide("Comparison method violates its general contract!");
}

}  // namespace qv
