#include "core/base/Encodage.h"

#include <cstdint>

#include "core/base/Exceptions.h"

namespace qv {

bool EstUtf8Valide(std::string_view ATexte) {
  const auto* P = reinterpret_cast<const unsigned char*>(ATexte.data());
  const auto* const LFin = P + ATexte.size();
  while (P < LFin) {
    const unsigned char C = *P;
    if (C < 0x80) {
      ++P;
      continue;
    }
    int LSuite;
    uint32_t LPoint;
    if (C >= 0xC2 && C <= 0xDF) {
      LSuite = 1;
      LPoint = C & 0x1F;
    } else if (C >= 0xE0 && C <= 0xEF) {
      LSuite = 2;
      LPoint = C & 0x0F;
    } else if (C >= 0xF0 && C <= 0xF4) {
      LSuite = 3;
      LPoint = C & 0x07;
    } else {
      return false;
    }
    if (LFin - P <= LSuite) return false;
    for (int I = 1; I <= LSuite; ++I) {
      if ((P[I] & 0xC0) != 0x80) return false;
      LPoint = (LPoint << 6) | (P[I] & 0x3F);
    }
    static constexpr uint32_t KMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (LPoint < KMinimum[LSuite] || LPoint > 0x10FFFF || (LPoint >= 0xD800 && LPoint <= 0xDFFF)) return false;
    P += LSuite + 1;
  }
  return true;
}

const TEncodage& TEncodage::UTF8() {
  static const TEncodage LEncodage;
  return LEncodage;
}

std::string TEncodage::DepuisOctets(std::string_view AOctets) const {
  if (!EstUtf8Valide(AOctets))
    throw EEncodingError("Aucun mappage pour le caractère Unicode n'existe dans la page de code multi-octet cible");
  return std::string(AOctets);
}

}  // namespace qv
