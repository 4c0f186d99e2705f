#include "core/base/Utf16.h"

namespace qv {
namespace {

// Length in bytes of the UTF-8 sequence starting with AOctet and the UTF-16 units it
// stands for; a malformed lead byte or a sequence cut short stands for one unit.
struct TSequence {
  size_t Octets;
  size_t Unites;
};

TSequence Sequence(std::string_view ATexte, size_t APos) {
  const auto C = static_cast<unsigned char>(ATexte[APos]);
  size_t LOctets = C < 0x80 ? 1 : (C >> 5) == 0x6 ? 2 : (C >> 4) == 0xE ? 3 : (C >> 3) == 0x1E ? 4 : 0;
  if (LOctets == 0 || APos + LOctets > ATexte.size()) return {1, 1};
  for (size_t I = 1; I < LOctets; ++I)
    if ((static_cast<unsigned char>(ATexte[APos + I]) & 0xC0) != 0x80) return {1, 1};
  return {LOctets, LOctets == 4 ? size_t{2} : size_t{1}};
}

}  // namespace

size_t LongueurUtf16(std::string_view ATexte) {
  size_t LUnites = 0;
  for (size_t P = 0; P < ATexte.size();) {
    const TSequence S = Sequence(ATexte, P);
    P += S.Octets;
    LUnites += S.Unites;
  }
  return LUnites;
}

size_t OctetsPourUnitesUtf16(std::string_view ATexte, size_t AUnites) {
  size_t LUnites = 0;
  size_t P = 0;
  while (P < ATexte.size()) {
    const TSequence S = Sequence(ATexte, P);
    if (LUnites + S.Unites > AUnites) break;
    LUnites += S.Unites;
    P += S.Octets;
  }
  return P;
}

std::u16string EnUtf16(std::string_view ATexte) {
  std::u16string R;
  R.reserve(ATexte.size());
  for (size_t P = 0; P < ATexte.size();) {
    const TSequence S = Sequence(ATexte, P);
    char32_t C = static_cast<unsigned char>(ATexte[P]);
    if (S.Octets == 1 && C >= 0x80) {
      C = 0xFFFD;
    } else if (S.Octets > 1) {
      C &= 0x7Fu >> S.Octets;
      for (size_t I = 1; I < S.Octets; ++I) C = (C << 6) | (static_cast<unsigned char>(ATexte[P + I]) & 0x3F);
      // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
      const char32_t LMinimum = S.Octets == 2 ? 0x80 : S.Octets == 3 ? 0x800 : 0x10000;
      if (C < LMinimum || (C >= 0xD800 && C <= 0xDFFF) || C > 0x10FFFF) C = 0xFFFD;
    }
    P += S.Octets;
    if (C >= 0x10000) {
      R.push_back(static_cast<char16_t>(0xD800 + ((C - 0x10000) >> 10)));
      R.push_back(static_cast<char16_t>(0xDC00 + ((C - 0x10000) & 0x3FF)));
    } else {
      R.push_back(static_cast<char16_t>(C));
    }
  }
  return R;
}

std::string CaractereEnUtf8(char32_t C) {
  std::string R;
  if (C >= 0xD800 && C <= 0xDFFF) C = 0xFFFD;
  if (C < 0x80) {
    R += static_cast<char>(C);
  } else if (C < 0x800) {
    R += static_cast<char>(0xC0 | (C >> 6));
    R += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    R += static_cast<char>(0xE0 | (C >> 12));
    R += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    R += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    R += static_cast<char>(0xF0 | (C >> 18));
    R += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    R += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    R += static_cast<char>(0x80 | (C & 0x3F));
  }
  return R;
}

std::string EnUtf8(std::u16string_view ATexte) {
  std::string R;
  R.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    char32_t C = ATexte[I];
    if (C >= 0xD800 && C <= 0xDBFF && I + 1 < ATexte.size() && ATexte[I + 1] >= 0xDC00 && ATexte[I + 1] <= 0xDFFF) {
      C = 0x10000 + ((C - 0xD800) << 10) + (ATexte[I + 1] - 0xDC00);
      ++I;
    }
    if (C < 0x80)
      R += static_cast<char>(C);
    else
      R += CaractereEnUtf8(C);
  }
  return R;
}

}  // namespace qv
