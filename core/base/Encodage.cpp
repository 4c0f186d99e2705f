#include "core/base/Encodage.h"

#include <cstddef>
#include <cstdint>

#include "core/base/Exceptions.h"

namespace qv {

namespace {

// Length of the well-formed UTF-8 sequence at AP (Unicode's table of well-formed byte
// sequences: no overlong form, no surrogate, nothing above U+10FFFF), or 0 with AMaximal set
// to the length of the longest start of such a sequence found there (at least 1).
size_t SequenceUtf8(const unsigned char* AP, const unsigned char* AFin, size_t& AMaximal) {
  const unsigned char C = *AP;
  if (C < 0x80) return 1;
  size_t LSuite = 0;
  unsigned char LBas = 0x80, LHaut = 0xBF;
  if (C >= 0xC2 && C <= 0xDF) {
    LSuite = 1;
  } else if (C >= 0xE0 && C <= 0xEF) {
    LSuite = 2;
    if (C == 0xE0) LBas = 0xA0;
    if (C == 0xED) LHaut = 0x9F;
  } else if (C >= 0xF0 && C <= 0xF4) {
    LSuite = 3;
    if (C == 0xF0) LBas = 0x90;
    if (C == 0xF4) LHaut = 0x8F;
  } else {
    AMaximal = 1;
    return 0;
  }
  for (size_t I = 1; I <= LSuite; ++I) {
    if (AFin - AP <= static_cast<ptrdiff_t>(I) || AP[I] < LBas || AP[I] > LHaut) {
      AMaximal = I;
      return 0;
    }
    LBas = 0x80;
    LHaut = 0xBF;
  }
  return LSuite + 1;
}

}  // namespace

bool EstUtf8Valide(std::string_view ATexte) {
  const auto* P = reinterpret_cast<const unsigned char*>(ATexte.data());
  const auto* const LFin = P + ATexte.size();
  size_t LMaximal = 0;
  while (P < LFin) {
    if (*P < 0x80) {
      ++P;
      continue;
    }
    const size_t N = SequenceUtf8(P, LFin, LMaximal);
    if (N == 0) return false;
    P += N;
  }
  return true;
}

std::string Utf8AvecRemplacement(std::string_view ATexte) {
  if (EstUtf8Valide(ATexte)) return std::string(ATexte);
  std::string R;
  R.reserve(ATexte.size() + 8);
  const auto* const LDebut = reinterpret_cast<const unsigned char*>(ATexte.data());
  const auto* const LFin = LDebut + ATexte.size();
  size_t LMaximal = 0;
  for (const unsigned char* P = LDebut; P < LFin;) {
    const size_t N = SequenceUtf8(P, LFin, LMaximal);
    if (N) {
      R.append(reinterpret_cast<const char*>(P), N);
      P += N;
    } else {
      R += "\xEF\xBF\xBD";
      P += LMaximal;
    }
  }
  return R;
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
