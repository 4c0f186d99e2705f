#include "core/crypto/ComparaisonTextes.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace qv {

namespace {

// Latin-1 letters with a diacritic and their base letters, from U+00C0.
constexpr char KBasesLatin1[] =
    "AAAAAAACEEEEIIII"
    "DNOOOOO*OUUUUYTs"
    "aaaaaaaceeeeiiii"
    "dnooooo/ouuuuyty";

locale_t LocaleUtf8() {
  static const locale_t LLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return LLocale;
}

char32_t Replier(char32_t ACar, uint16_t AOptions) {
  if ((AOptions & coIgnoreNonSpace) && ACar >= 0xC0 && ACar <= 0xFF && ACar != 0xD7 && ACar != 0xF7 &&
      ACar != 0xC6 && ACar != 0xE6 && ACar != 0xDF && ACar != 0xDE && ACar != 0xFE)
    ACar = static_cast<unsigned char>(KBasesLatin1[ACar - 0xC0]);
  if ((AOptions & coIgnoreCase) && LocaleUtf8())
    ACar = static_cast<char32_t>(towlower_l(static_cast<wint_t>(ACar), LocaleUtf8()));
  return ACar;
}

bool EstMarqueCombinante(char32_t ACar) { return ACar >= 0x300 && ACar <= 0x36F; }

// The next character of the comparison, or 0 at the end.
char32_t Suivant(std::string_view ATexte, size_t& APosition, uint16_t AOptions) {
  while (APosition < ATexte.size()) {
    const char32_t LCar = LireCaractereUtf8(ATexte, APosition);
    if ((AOptions & coIgnoreNonSpace) && EstMarqueCombinante(LCar)) continue;
    return Replier(LCar, AOptions) + 1;
  }
  return 0;
}

}  // namespace

char32_t LireCaractereUtf8(std::string_view ATexte, size_t& APosition) {
  const auto LOctet = [&](size_t I) { return static_cast<uint8_t>(ATexte[I]); };
  const uint8_t L0 = LOctet(APosition);
  const size_t LSuite = L0 < 0x80 ? 0 : (L0 & 0xE0) == 0xC0 ? 1 : (L0 & 0xF0) == 0xE0 ? 2 : (L0 & 0xF8) == 0xF0 ? 3 : 9;
  if (LSuite == 0) return LOctet(APosition++);
  if (LSuite == 9 || APosition + LSuite >= ATexte.size() + 1) {
    ++APosition;
    return 0xFFFD;
  }
  char32_t LCar = L0 & (0x3F >> LSuite);
  for (size_t I = 1; I <= LSuite; ++I) {
    if ((LOctet(APosition + I) & 0xC0) != 0x80) {
      ++APosition;
      return 0xFFFD;
    }
    LCar = (LCar << 6) | (LOctet(APosition + I) & 0x3F);
  }
  APosition += LSuite + 1;
  return LCar;
}

void AjouterUtf8(std::string& ATexte, char32_t C) {
  if (C < 0x80) {
    ATexte.push_back(static_cast<char>(C));
  } else if (C < 0x800) {
    ATexte.push_back(static_cast<char>(0xC0 | (C >> 6)));
    ATexte.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  } else if (C < 0x10000) {
    ATexte.push_back(static_cast<char>(0xE0 | (C >> 12)));
    ATexte.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
    ATexte.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  } else {
    ATexte.push_back(static_cast<char>(0xF0 | (C >> 18)));
    ATexte.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
    ATexte.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
    ATexte.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  }
}

std::string Utf16EnUtf8(std::u16string_view ATexte) {
  std::string LTexte;
  LTexte.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char32_t LUnite = ATexte[I];
    const bool LHaut = LUnite >= 0xD800 && LUnite <= 0xDBFF;
    const bool LBasSuit = I + 1 < ATexte.size() && ATexte[I + 1] >= 0xDC00 && ATexte[I + 1] <= 0xDFFF;
    if (LHaut && LBasSuit) {
      AjouterUtf8(LTexte, 0x10000 + ((LUnite - 0xD800) << 10) + (ATexte[++I] - 0xDC00));
    } else if (LUnite >= 0xD800 && LUnite <= 0xDFFF) {
      AjouterUtf8(LTexte, 0xFFFD);
    } else {
      AjouterUtf8(LTexte, LUnite);
    }
  }
  return LTexte;
}

std::string_view Rogner(std::string_view ATexte) {
  while (!ATexte.empty() && static_cast<uint8_t>(ATexte.front()) <= ' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<uint8_t>(ATexte.back()) <= ' ') ATexte.remove_suffix(1);
  return ATexte;
}

int32_t ComparerTextes(std::string_view A, std::string_view B, uint16_t AOptions) {
  size_t LPosA = 0, LPosB = 0;
  for (;;) {
    const char32_t LCarA = Suivant(A, LPosA, AOptions);
    const char32_t LCarB = Suivant(B, LPosB, AOptions);
    if (LCarA != LCarB) return LCarA < LCarB ? -1 : 1;
    if (LCarA == 0) return 0;
  }
}

}  // namespace qv
