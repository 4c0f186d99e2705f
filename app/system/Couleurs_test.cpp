#include "app/system/Couleurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

TEST(Couleurs, FormesHtmlEtCss) {
  EXPECT_EQ(CouleurEnHtml(CouleurHexa(0xFF0000)), "#FF0000");
  EXPECT_EQ(CouleurDepuisHtml("#FF0000"), 0x000000FFu);
  EXPECT_EQ(CouleurDepuisHtml(CouleurEnHtml(CouleurHexa(0x12AB3C))), CouleurHexa(0x12AB3C));
  EXPECT_THROW(CouleurDepuisHtml("#GG0000"), EConvertError);
  EXPECT_THROW(CouleurDepuisHtml(""), EConvertError);
  EXPECT_EQ(CouleurCss(clNone), "white");
  EXPECT_EQ(CouleurCss(CouleurHexa(0x808080)), "gray");
  EXPECT_EQ(CouleurCss(CouleurHexa(0x1452D2)), "#1452d2");
  EXPECT_EQ(CouleurCss(clWindowText), "black");
}

TEST(Couleurs, LireCouleurCss) {
  constexpr TColor KAvant = 0x123456;
  const struct {
    const char* Texte;
    bool Resultat;
    TColor Couleur;
  } KCas[] = {
      {"rgb(255, 0, 0)", true, CouleurHexa(0xFF0000)},
      {"hsl(120, 100%, 50%)", true, CouleurHexa(0x00FF00)},
      {"a(1, 2, 3)", false, KAvant},              // "(" at position 2
      {"(1, 2, 3)", false, KAvant},
      {"rgba(10, 20, 30, 0.5)", true, RGBCouleur(10, 20, 30)},
      {"rgb(300, 2", true, RGBCouleur(300 & 255, 0, 0)},  // a run at the end is not a number
      {"foo(1, 2, 3)", false, clBlack},
      {"red", true, CouleurHexa(0xFF0000)},
      {"clNavy", true, CouleurHexa(0x000080)},
      {"#abc", true, CouleurHexa(0xAABBCC)},
      {"#a1b2c3", true, CouleurHexa(0xA1B2C3)},
      {"nonsense", false, CouleurHexa(0x00FF00)},  // the default
      {"#12345", false, CouleurHexa(0x00FF00)},
  };
  for (const auto& C : KCas) {
    TColor LCouleur = KAvant;
    EXPECT_EQ(LireCouleurCss(C.Texte, LCouleur, CouleurHexa(0x00FF00)), C.Resultat) << C.Texte;
    EXPECT_EQ(LCouleur, C.Couleur) << C.Texte;
  }
}

// The hsl form against Python's colorsys over a grid of hues, saturations and lightnesses.
TEST(Couleurs, HslCommeColorsys) {
  std::ostringstream LEntree, LNotre;
  for (int H = 0; H <= 360; H += 24)
    for (int S = 0; S <= 100; S += 20)
      for (int L = 0; L <= 100; L += 10) {
        LEntree << H << ' ' << S << ' ' << L << '\n';
        TColor C = 0;
        ASSERT_TRUE(LireCouleurCss("hsl(" + std::to_string(H) + ", " + std::to_string(S) + "%, " + std::to_string(L) + "%)",
                                   C, clNone));
        LNotre << int(Rouge(C)) << ' ' << int(Vert(C)) << ' ' << int(Bleu(C)) << '\n';
      }
  const std::string LScript =
      "import sys, colorsys\n"
      "for l in sys.stdin:\n"
      "  h, s, v = map(int, l.split())\n"
      "  print(' '.join(str(round(x * 255)) for x in colorsys.hls_to_rgb(h / 360 % 1, v / 100, s / 100)))\n";
  const std::string LTexte = LEntree.str();
  const auto LPython = test::ExecuterOutil("python3 -c \"" + LScript + "\"", test::TypeOctets(LTexte.begin(), LTexte.end()));
  EXPECT_EQ(test::EnTexte(LPython), LNotre.str());
}

// Hue, luminance and saturation on 0..240 against colorsys, within the integer rounding.
TEST(Couleurs, TeinteLuminositeSaturationCommeColorsys) {
  std::ostringstream LEntree;
  std::vector<TypeTeinteLuminositeSaturation> LNotres;
  for (int R = 0; R < 256; R += 51)
    for (int G = 0; G < 256; G += 85)
      for (int B = 0; B < 256; B += 64) {
        LEntree << R << ' ' << G << ' ' << B << '\n';
        LNotres.push_back(TeinteLuminositeSaturation(RGBCouleur(uint8_t(R), uint8_t(G), uint8_t(B))));
      }
  const std::string LScript =
      "import sys, colorsys\n"
      "for l in sys.stdin:\n"
      "  h, v, s = colorsys.rgb_to_hls(*(int(x) / 255 for x in l.split()))\n"
      "  print(h * 240, v * 240, s * 240)\n";
  const std::string LTexte = LEntree.str();
  std::istringstream LSortie(
      test::EnTexte(test::ExecuterOutil("python3 -c \"" + LScript + "\"", test::TypeOctets(LTexte.begin(), LTexte.end()))));
  for (const TypeTeinteLuminositeSaturation& N : LNotres) {
    double H, L, S;
    ASSERT_TRUE(LSortie >> H >> L >> S);
    EXPECT_NEAR(N.Luminosite, L, 1.0);
    EXPECT_NEAR(N.Saturation, S, 1.0);
    if (S == 0) {
      EXPECT_EQ(N.Teinte, 160);
    } else {
      const double D = std::fabs(N.Teinte - H);
      EXPECT_LE(std::min(D, 240 - D), 1.0) << N.Teinte << " " << H;
    }
  }
}

TEST(Couleurs, ContrasteEtComparaison) {
  const struct {
    uint32_t Fond;
    TColor Texte;
  } KContrastes[] = {{0x000000, clWhite}, {0xFFFFFF, clBlack}, {0xFFFF00, clBlack}, {0x000080, clWhite},
                     {0x808080, clWhite}, {0xC0C0C0, clBlack}, {0x6060C0, clWhite}};
  for (const auto& C : KContrastes) EXPECT_EQ(CouleurTexteContrastee(CouleurHexa(C.Fond)), C.Texte) << std::hex << C.Fond;

  int32_t LDifference = 99;
  EXPECT_FALSE(ComparerCouleurs(CouleurHexa(0x336699), CouleurHexa(0x336699), LDifference));
  EXPECT_EQ(LDifference, 0);
  // Hues: red 0 and green 80; a red just below the end of the circle sorts with red.
  EXPECT_TRUE(ComparerCouleurs(CouleurHexa(0xFF0000), CouleurHexa(0x00FF00), LDifference));
  EXPECT_EQ(LDifference, -80);
  EXPECT_TRUE(ComparerCouleurs(CouleurHexa(0xFF0004), CouleurHexa(0x00FF00), LDifference));
  EXPECT_LT(LDifference, 0);
  // Equal hues compare by luminance.
  EXPECT_TRUE(ComparerCouleurs(CouleurHexa(0x800000), CouleurHexa(0xFF0000), LDifference));
  EXPECT_LT(LDifference, 0);
}

TEST(Couleurs, ThemeSelonModeSombre) {
  const bool LAvant = GOptionsLibrairies.GestionThemesVCL.ModeSombre;
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = false;
  EXPECT_EQ(CouleurTexteTheme(false), CouleurHexa(0xC5C5C5));
  EXPECT_EQ(CouleurAccentTheme(), CouleurHexa(0x1452D2));
  EXPECT_EQ(CouleurTexteEtatTheme(true), clBlack);
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = true;
  EXPECT_EQ(CouleurTexteTheme(true), clWhite);
  EXPECT_EQ(CouleurAccentTheme(), CouleurHexa(0x5888EF));
  EXPECT_EQ(CouleurTexteEtatTheme(false), CouleurHexa(0x808080));
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = LAvant;
}

}  // namespace
}  // namespace qv
