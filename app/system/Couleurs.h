// Colours of the drawing and HTML helpers: the 32-bit value $00BBGGRR (or a system-colour code
// turned into RGB before use), their HTML and CSS forms, hue-luminance-saturation on 0..240,
// contrast and comparison, and the theme colours of light and dark mode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

using TColor = uint32_t;

// No colour at all, wherever a colour is optional.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
// System colours: the high bit and the index of the colour in the system table.
inline constexpr TColor clSysteme = 0x80000000;
inline constexpr TColor clWindowText = clSysteme | 8;
inline constexpr TColor clWindow = clSysteme | 5;
inline constexpr TColor clBtnFace = clSysteme | 15;
inline constexpr TColor clHighlight = clSysteme | 13;
inline constexpr TColor clHighlightText = clSysteme | 14;
inline constexpr TColor clGrayText = clSysteme | 17;

constexpr TColor RGBCouleur(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
  return TColor(ARouge) | (TColor(AVert) << 8) | (TColor(ABleu) << 16);
}
// From the red-green-blue hexadecimal form the documents write (0xRRGGBB).
constexpr TColor CouleurHexa(uint32_t ARrGgBb) {
  return RGBCouleur(uint8_t(ARrGgBb >> 16), uint8_t(ARrGgBb >> 8), uint8_t(ARrGgBb));
}
constexpr uint8_t Rouge(TColor A) { return uint8_t(A); }
constexpr uint8_t Vert(TColor A) { return uint8_t(A >> 8); }
constexpr uint8_t Bleu(TColor A) { return uint8_t(A >> 16); }

// The RGB value of a colour: a system colour by the default light palette, others as they are
// (the top byte cleared).
TColor CouleurEnRgb(TColor ACouleur);

// "#RRGGBB" in upper case.
std::string CouleurEnHtml(TColor ACouleur);
// "#RRGGBB" (the first "#" removed); raises EConvertError on a text that is not hexadecimal.
TColor CouleurDepuisHtml(std::string_view ATexte);
// "white" for no colour, a CSS name for the sixteen named colours, else "#rrggbb".
std::string CouleurCss(TColor ACouleur);
// Names, "#rgb" / "#rrggbb", "rgb(…)", "rgba(…)" and "hsl(…)"; never raises (see the unit).
bool LireCouleurCss(std::string_view ATexte, TColor& ACouleur, TColor ADefaut);
// Hue (0..1), saturation (0..1) and lightness (0..1) to a colour, rounded to the nearest byte.
TColor HslEnCouleur(double ATeinte, double ASaturation, double ALuminosite);

struct TypeTeinteLuminositeSaturation {
  int32_t Teinte = 0;
  int32_t Luminosite = 0;
  int32_t Saturation = 0;
};
// On the scale 0..240; a grey has saturation 0 and hue 160.
TypeTeinteLuminositeSaturation TeinteLuminositeSaturation(TColor ACouleur);
// Black or white, whichever reads better on the colour.
TColor CouleurTexteContrastee(TColor ACouleur);
// First colour minus second by hue, then luminance, then saturation; true when they differ.
bool ComparerCouleurs(TColor ACouleur1, TColor ACouleur2, int32_t& ADifference);

// The grey palette of the themes, from the lightest.
inline constexpr std::array<TColor, 9> KGrisTheme = {
    CouleurHexa(0xF8F8F8), CouleurHexa(0xF6F6F6), CouleurHexa(0xEDEDED), CouleurHexa(0xE2E2E2), CouleurHexa(0xD9DBDC),
    CouleurHexa(0xC5C5C5), CouleurHexa(0x949494), CouleurHexa(0x6B6E77), CouleurHexa(0x4B4B4B)};

// Theme colours, each following the dark-mode library option.
bool ModeSombre();
TColor CouleurTexteTheme(bool AActif);
TColor CouleurAccentTheme();
TColor CouleurFondTheme();
TColor CouleurFondElementTheme();
TColor CouleurBordureTheme();
TColor CouleurFenetreTheme();
TColor CouleurTexteFenetreTheme();
TColor CouleurTexteEtatTheme(bool AActif);

}  // namespace qv
