// Colour forms and conversions. The hue-luminance-saturation scale 0..240 is the one of the
// desktop colour dialogs the users know, computed with their integer rounding.
#include "app/system/Couleurs.h"

#include <algorithm>
#include <cmath>

#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

struct TCouleurNommee {
  const char* Nom;
  TColor Couleur;
};
// The sixteen colours that have a name both in CSS and among the platform's colour constants.
constexpr TCouleurNommee KCouleursNommees[] = {
    {"black", CouleurHexa(0x000000)},  {"maroon", CouleurHexa(0x800000)}, {"green", CouleurHexa(0x008000)},
    {"olive", CouleurHexa(0x808000)},  {"navy", CouleurHexa(0x000080)},   {"purple", CouleurHexa(0x800080)},
    {"teal", CouleurHexa(0x008080)},   {"gray", CouleurHexa(0x808080)},   {"silver", CouleurHexa(0xC0C0C0)},
    {"red", CouleurHexa(0xFF0000)},    {"lime", CouleurHexa(0x00FF00)},   {"yellow", CouleurHexa(0xFFFF00)},
    {"blue", CouleurHexa(0x0000FF)},   {"fuchsia", CouleurHexa(0xFF00FF)}, {"aqua", CouleurHexa(0x00FFFF)},
    {"white", CouleurHexa(0xFFFFFF)}};

int ValeurHexa(char ACar) {
  if (ACar >= '0' && ACar <= '9') return ACar - '0';
  if (ACar >= 'a' && ACar <= 'f') return ACar - 'a' + 10;
  if (ACar >= 'A' && ACar <= 'F') return ACar - 'A' + 10;
  return -1;
}

// Hexadecimal digits only, at most 8 of them; nothing otherwise.
bool LireHexa(std::string_view ATexte, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 8) return false;
  AValeur = 0;
  for (char C : ATexte) {
    const int V = ValeurHexa(C);
    if (V < 0) return false;
    AValeur = (AValeur << 4) | uint32_t(V);
  }
  return true;
}

char MinusculeAscii(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }

bool EgalSansCasse(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           return MinusculeAscii(X) == MinusculeAscii(Y);
         });
}

// The platform's reading of a colour without parentheses: a name (CSS or with the "cl"
// prefix of the colour constants) or a "#" form of 3 or 6 digits.
bool LireCouleurSimple(std::string_view ATexte, TColor& ACouleur) {
  while (!ATexte.empty() && ATexte.front() == ' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() == ' ') ATexte.remove_suffix(1);
  if (!ATexte.empty() && ATexte.front() == '#') {
    const std::string_view LChiffres = ATexte.substr(1);
    uint32_t LValeur = 0;
    if (!LireHexa(LChiffres, LValeur)) return false;
    if (LChiffres.size() == 6) {
      ACouleur = CouleurHexa(LValeur);
      return true;
    }
    if (LChiffres.size() == 3) {
      const auto Double = [](uint32_t N) { return uint8_t(N * 17); };
      ACouleur = RGBCouleur(Double(LValeur >> 8), Double((LValeur >> 4) & 15), Double(LValeur & 15));
      return true;
    }
    return false;
  }
  if (ATexte.size() > 2 && EgalSansCasse(ATexte.substr(0, 2), "cl")) {
    for (const TCouleurNommee& N : KCouleursNommees)
      if (EgalSansCasse(ATexte.substr(2), N.Nom)) {
        ACouleur = N.Couleur;
        return true;
      }
  }
  for (const TCouleurNommee& N : KCouleursNommees)
    if (EgalSansCasse(ATexte, N.Nom)) {
      ACouleur = N.Couleur;
      return true;
    }
  return false;
}

// Up to three runs of decimal digits after APosition; a run counts only when a character
// other than a digit follows it.
std::array<uint32_t, 3> LireTroisNombres(std::u16string_view ATexte, size_t APosition) {
  std::array<uint32_t, 3> LNombres{};
  size_t LLus = 0;
  uint64_t LCourant = 0;
  bool LDansNombre = false;
  for (size_t I = APosition; I < ATexte.size() && LLus < 3; ++I) {
    const char16_t C = ATexte[I];
    if (C >= u'0' && C <= u'9') {
      LCourant = std::min<uint64_t>(LCourant * 10 + (C - u'0'), 0xFFFFFFFFull);
      LDansNombre = true;
    } else if (LDansNombre) {
      LNombres[LLus++] = uint32_t(LCourant);
      LCourant = 0;
      LDansNombre = false;
    }
  }
  return LNombres;
}

double ValeurTeinte(double AP, double AQ, double AT) {
  if (AT < 0) AT += 1;
  if (AT > 1) AT -= 1;
  if (AT < 1.0 / 6) return AP + (AQ - AP) * 6 * AT;
  if (AT < 0.5) return AQ;
  if (AT < 2.0 / 3) return AP + (AQ - AP) * (2.0 / 3 - AT) * 6;
  return AP;
}

uint8_t OctetArrondi(double AValeur) {
  return uint8_t(std::clamp(std::nearbyint(std::clamp(AValeur, 0.0, 1.0) * 255), 0.0, 255.0));
}

TColor SelonMode(uint32_t AClair, uint32_t ASombre) { return CouleurHexa(ModeSombre() ? ASombre : AClair); }

}  // namespace

TColor CouleurEnRgb(TColor ACouleur) {
  if ((ACouleur & clSysteme) == 0) return ACouleur & 0xFFFFFF;
  switch (ACouleur & 0xFF) {
    case 5: return clWhite;                    // window
    case 8: return clBlack;                    // window text
    case 13: return CouleurHexa(0x0078D7);     // highlight
    case 14: return clWhite;                   // highlight text
    case 15: return CouleurHexa(0xF0F0F0);     // button face
    case 17: return CouleurHexa(0x6D6D6D);     // grey text
    default: return clBlack;
  }
}

std::string CouleurEnHtml(TColor ACouleur) {
  static const char* KChiffres = "0123456789ABCDEF";
  const TColor C = CouleurEnRgb(ACouleur);
  std::string LTexte = "#";
  for (uint8_t O : {Rouge(C), Vert(C), Bleu(C)}) {
    LTexte.push_back(KChiffres[O >> 4]);
    LTexte.push_back(KChiffres[O & 15]);
  }
  return LTexte;
}

TColor CouleurDepuisHtml(std::string_view ATexte) {
  std::string LTexte(ATexte);
  if (const size_t P = LTexte.find('#'); P != std::string::npos) LTexte.erase(P, 1);
  uint32_t LValeur = 0;
  if (!LireHexa(LTexte, LValeur)) throw EConvertError("'" + std::string(ATexte) + "' n'est pas une valeur hexadécimale correcte");
  return CouleurHexa(LValeur & 0xFFFFFF);
}

std::string CouleurCss(TColor ACouleur) {
  if (ACouleur == clNone) return "white";
  const TColor C = CouleurEnRgb(ACouleur);
  for (const TCouleurNommee& N : KCouleursNommees)
    if (N.Couleur == C) return N.Nom;
  std::string LTexte = CouleurEnHtml(C);
  for (char& Car : LTexte) Car = MinusculeAscii(Car);
  return LTexte;
}

bool LireCouleurCss(std::string_view ATexte, TColor& ACouleur, TColor ADefaut) {
  const std::u16string LTexte = EnUtf16(ATexte);
  const size_t LParenthese = LTexte.find(u'(');
  if (LParenthese == std::u16string::npos) {
    if (LireCouleurSimple(ATexte, ACouleur)) return true;
    ACouleur = ADefaut;
    return false;
  }
  if (LParenthese < 3) return false;
  ACouleur = clBlack;
  if (const size_t P = LTexte.find(u"rgb"); P != std::u16string::npos) {
    const auto N = LireTroisNombres(LTexte, P + 3);
    ACouleur = RGBCouleur(uint8_t(N[0]), uint8_t(N[1]), uint8_t(N[2]));
    return true;
  }
  if (const size_t P = LTexte.find(u"hsl"); P != std::u16string::npos) {
    const auto N = LireTroisNombres(LTexte, P + 3);
    ACouleur = HslEnCouleur(N[0] / 360.0, N[1] / 100.0, N[2] / 100.0);
    return true;
  }
  return false;
}

TColor HslEnCouleur(double ATeinte, double ASaturation, double ALuminosite) {
  ATeinte -= std::floor(ATeinte);
  ASaturation = std::clamp(ASaturation, 0.0, 1.0);
  ALuminosite = std::clamp(ALuminosite, 0.0, 1.0);
  if (ASaturation == 0) {
    const uint8_t G = OctetArrondi(ALuminosite);
    return RGBCouleur(G, G, G);
  }
  const double Q = ALuminosite <= 0.5 ? ALuminosite * (1 + ASaturation) : ALuminosite + ASaturation - ALuminosite * ASaturation;
  const double P = 2 * ALuminosite - Q;
  return RGBCouleur(OctetArrondi(ValeurTeinte(P, Q, ATeinte + 1.0 / 3)), OctetArrondi(ValeurTeinte(P, Q, ATeinte)),
                    OctetArrondi(ValeurTeinte(P, Q, ATeinte - 1.0 / 3)));
}

TypeTeinteLuminositeSaturation TeinteLuminositeSaturation(TColor ACouleur) {
  constexpr int32_t HLSMAX = 240, RGBMAX = 255;
  const TColor C = CouleurEnRgb(ACouleur);
  const int32_t R = Rouge(C), G = Vert(C), B = Bleu(C);
  const int32_t LMax = std::max({R, G, B}), LMin = std::min({R, G, B});
  TypeTeinteLuminositeSaturation LTls;
  LTls.Luminosite = ((LMax + LMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
  if (LMax == LMin) {
    LTls.Teinte = HLSMAX * 2 / 3;
    return LTls;
  }
  const int32_t LEcart = LMax - LMin;
  if (LTls.Luminosite <= HLSMAX / 2)
    LTls.Saturation = (LEcart * HLSMAX + (LMax + LMin) / 2) / (LMax + LMin);
  else
    LTls.Saturation = (LEcart * HLSMAX + (2 * RGBMAX - LMax - LMin) / 2) / (2 * RGBMAX - LMax - LMin);
  const auto Delta = [&](int32_t V) { return ((LMax - V) * (HLSMAX / 6) + LEcart / 2) / LEcart; };
  if (R == LMax)
    LTls.Teinte = Delta(B) - Delta(G);
  else if (G == LMax)
    LTls.Teinte = HLSMAX / 3 + Delta(R) - Delta(B);
  else
    LTls.Teinte = 2 * HLSMAX / 3 + Delta(G) - Delta(R);
  if (LTls.Teinte < 0) LTls.Teinte += HLSMAX;
  if (LTls.Teinte > HLSMAX) LTls.Teinte -= HLSMAX;
  return LTls;
}

TColor CouleurTexteContrastee(TColor ACouleur) {
  const auto LTls = TeinteLuminositeSaturation(ACouleur);
  if (LTls.Luminosite < 96 || (LTls.Luminosite <= 160 && LTls.Teinte > 120)) return clWhite;
  return clBlack;
}

bool ComparerCouleurs(TColor ACouleur1, TColor ACouleur2, int32_t& ADifference) {
  // The hue circle starts just below red, so that the reds sort together.
  const auto Decaler = [](int32_t ATeinte) { return ATeinte >= 234 ? ATeinte - 233 : ATeinte + 7; };
  const auto A = TeinteLuminositeSaturation(ACouleur1), B = TeinteLuminositeSaturation(ACouleur2);
  ADifference = Decaler(A.Teinte) - Decaler(B.Teinte);
  if (ADifference == 0) ADifference = A.Luminosite - B.Luminosite;
  if (ADifference == 0) ADifference = A.Saturation - B.Saturation;
  return ADifference != 0;
}

bool ModeSombre() { return GOptionsLibrairies.GestionThemesVCL.ModeSombre; }
TColor CouleurTexteTheme(bool AActif) { return AActif ? SelonMode(0x4B4B4B, 0xFFFFFF) : SelonMode(0xC5C5C5, 0x6B6E77); }
TColor CouleurAccentTheme() { return SelonMode(0x1452D2, 0x5888EF); }
TColor CouleurFondTheme() { return SelonMode(0xF8F8F8, 0x000000); }
TColor CouleurFondElementTheme() { return SelonMode(0xE2E2E2, 0x4B4B4B); }
TColor CouleurBordureTheme() { return SelonMode(0xC5C5C5, 0xFFFFFF); }
TColor CouleurFenetreTheme() { return SelonMode(0xFFFFFF, 0x000000); }
TColor CouleurTexteFenetreTheme() { return SelonMode(0x000000, 0xFFFFFF); }
TColor CouleurTexteEtatTheme(bool AActif) {
  if (AActif) return ModeSombre() ? clWhite : CouleurEnRgb(clWindowText);
  return SelonMode(0x6B6E77, 0x808080);
}

}  // namespace qv
