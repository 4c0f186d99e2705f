// UTF-8 to UTF-16LE.
#include "model/domains/TexteUtf16.h"

#include <cstdint>

namespace qv {

namespace {
// Decodes one character at AIndice (advancing it); U+FFFD for a malformed sequence.
char32_t LireCaractere(std::string_view T, size_t& AIndice) {
  const auto C = static_cast<uint8_t>(T[AIndice++]);
  if (C < 0x80) return C;
  int LSuite = C >= 0xF0 && C < 0xF5 ? 3 : C >= 0xE0 ? 2 : C >= 0xC2 && C < 0xE0 ? 1 : -1;
  if (C >= 0xF5) LSuite = -1;
  if (LSuite < 0) return 0xFFFD;
  char32_t V = C & (0x3F >> LSuite);
  for (int I = 0; I < LSuite; ++I) {
    if (AIndice >= T.size() || (static_cast<uint8_t>(T[AIndice]) & 0xC0) != 0x80) return 0xFFFD;
    V = (V << 6) | (static_cast<uint8_t>(T[AIndice++]) & 0x3F);
  }
  const bool LTropLong = (LSuite == 2 && V < 0x800) || (LSuite == 3 && V < 0x10000);
  if (LTropLong || V > 0x10FFFF || (V >= 0xD800 && V < 0xE000)) return 0xFFFD;
  return V;
}

void AjouterUnite(std::string& S, uint16_t U) {
  S += static_cast<char>(U & 0xFF);
  S += static_cast<char>(U >> 8);
}
}  // namespace

std::string EnUtf16LE(std::string_view ATexte) {
  std::string LOctets;
  LOctets.reserve(ATexte.size() * 2);
  size_t I = 0;
  while (I < ATexte.size()) {
    const char32_t C = LireCaractere(ATexte, I);
    if (C < 0x10000) {
      AjouterUnite(LOctets, static_cast<uint16_t>(C));
      continue;
    }
    const char32_t V = C - 0x10000;
    AjouterUnite(LOctets, static_cast<uint16_t>(0xD800 + (V >> 10)));
    AjouterUnite(LOctets, static_cast<uint16_t>(0xDC00 + (V & 0x3FF)));
  }
  return LOctets;
}

std::u32string EnUtf32(std::string_view ATexte) {
  std::u32string LCaracteres;
  size_t I = 0;
  while (I < ATexte.size()) LCaracteres += LireCaractere(ATexte, I);
  return LCaracteres;
}

std::string EnUtf8(std::u32string_view ATexte) {
  std::string S;
  for (char32_t C : ATexte) {
    if (C < 0x80) {
      S += static_cast<char>(C);
    } else if (C < 0x800) {
      S += static_cast<char>(0xC0 | (C >> 6));
      S += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
      S += static_cast<char>(0xE0 | (C >> 12));
      S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
      S += static_cast<char>(0x80 | (C & 0x3F));
    } else {
      S += static_cast<char>(0xF0 | (C >> 18));
      S += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
      S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
      S += static_cast<char>(0x80 | (C & 0x3F));
    }
  }
  return S;
}

}  // namespace qv
