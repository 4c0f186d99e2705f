#include "app/system/Dessin.h"

#include <gtest/gtest.h>

#include "app/system/CanevasEssai_test.h"
#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

using test::TCanevasEssai;

TEST(Dessin, CalculerRectangleImage) {
  const TImage LLarge(400, 100), LHaute(100, 400), LPetite(50, 20);
  const struct {
    const TImage* Image;
    TRect Rect;
    TAlignment H;
    TVerticalAlignment V;
    bool Resultat;
    TRect Attendu;
  } KCas[] = {
      {&LLarge, {0, 0, 200, 200}, taCenter, taVerticalCenter, true, {0, 75, 200, 125}},
      {&LHaute, {0, 0, 200, 200}, taCenter, taVerticalCenter, true, {75, 0, 125, 200}},
      {&LPetite, {10, 10, 110, 110}, taRightJustify, taAlignBottom, true, {60, 90, 110, 110}},
      {&LPetite, {10, 10, 110, 110}, taLeftJustify, taAlignTop, true, {10, 10, 60, 30}},
      {nullptr, {10, 10, 110, 110}, taCenter, taVerticalCenter, false, {10, 10, 10, 110}},
      {&LLarge, {10, 10, 10, 110}, taCenter, taVerticalCenter, false, {10, 10, 10, 110}},
  };
  for (const auto& K : KCas) {
    TRect R{-1, -1, -1, -1};
    EXPECT_EQ(CalculerRectangleImage(K.Rect, K.Image, K.H, K.V, R), K.Resultat);
    EXPECT_EQ(R, K.Attendu) << K.Attendu.Left << "," << K.Attendu.Top;
  }
  EXPECT_EQ(RendreImpair(8, true), 9);
  EXPECT_EQ(RendreImpair(8, false), 7);
  EXPECT_EQ(RendreImpair(7, true), 7);
}

TEST(Dessin, TexteDetoureEtTailleDeFonte) {
  TCanevasEssai C;
  C.Fonte.Couleur = CouleurHexa(0x202020);
  EcrireTexteDetoure(C, {0, 0, 100, 20}, "ab", dtUneLigne | dtDetoure);
  ASSERT_EQ(C.Textes.size(), 9u);
  for (size_t I = 0; I < 8; ++I) {
    EXPECT_EQ(C.Textes[I].Couleur, clWhite);  // the contrast of a dark text
    EXPECT_EQ(C.Textes[I].Brosse, bsClear);
  }
  EXPECT_EQ(C.Textes[0].X, -1);
  EXPECT_EQ(C.Textes[0].Y, -1);
  EXPECT_EQ(C.Textes[8].Couleur, CouleurHexa(0x202020));
  EXPECT_EQ(C.Textes[8].X, 0);
  // The single-line form stops at 2000 units.
  C.Textes.clear();
  EcrireTexteDetoure(C, {0, 0, 100, 20}, std::string(2500, 'x'), dtUneLigne);
  EXPECT_EQ(C.Textes[0].Texte.size(), 2000u);

  TCanevasEssai F;  // 7 pixels a character at height 14
  EXPECT_TRUE(AjusterTailleFonte(F, {35, 20}, "abcdefghij"));
  EXPECT_EQ(F.Fonte.Hauteur, -7);
  EXPECT_FALSE(AjusterTailleFonte(F, {5, 20}, "abcdefghij"));
  EXPECT_EQ(F.Fonte.Hauteur, -3);
}

TEST(Dessin, RectanglesEtCadresDElements) {
  const bool LAvant = GOptionsLibrairies.GestionThemesVCL.ModeSombre;
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = false;
  TCanevasEssai C;
  EXPECT_EQ(DessinerRectangleElement(C, {0, 0, 10, 10}, 0, false), (TRect{1, 1, 9, 9}));
  EXPECT_TRUE(C.Remplissages.empty());
  EXPECT_EQ(C.Fonte.Couleur, CouleurHexa(0x4B4B4B));
  EXPECT_EQ(DessinerRectangleElement(C, {0, 0, 10, 10}, 5, true), (TRect{1, 1, 9, 9}));
  EXPECT_EQ(C.Remplissages.back(), CouleurHexa(0x4B4B4B));
  EXPECT_EQ(C.Fonte.Couleur, clWhite);
  DessinerCadreElement(C, {0, 0, 10, 10}, 0, false);
  EXPECT_EQ(C.Remplissages.size(), 1u);
  DessinerCadreElement(C, {0, 0, 10, 10}, 2, true);
  EXPECT_EQ(C.Plume.Couleur, CouleurHexa(0x6B6E77));
  EXPECT_EQ(C.Remplissages.back(), CouleurHexa(0xC5C5C5));
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = true;
  DessinerCadreElement(C, {0, 0, 10, 10}, 4, true);
  EXPECT_EQ(C.Plume.Couleur, CouleurHexa(0xE2E2E2));
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = LAvant;
}

// Shapes drawn on a real surface, checked pixel by pixel.
TEST(Dessin, FormesSurUneImage) {
  TImage LImage(40, 40, PixelDeCouleur(clWhite));
  {
    TCanevasCairo C(LImage);
    EXPECT_EQ(DessinerTriangle(C, 0, 0, 10, 2, clBlack, CouleurHexa(0xFF0000)), (TRect{0, 0, 9, 5}));
    EXPECT_EQ(DessinerTriangle(C, 20, 0, 9, 1, clBlack, CouleurHexa(0xFF0000)), (TRect{20, 0, 25, 9}));
    EXPECT_EQ(DessinerTriangle(C, 0, 0, 9, 7, clBlack, clBlack), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(DessinerCaseACocher(C, 0, 20, 12, ecPartielle, acNormal), (TRect{0, 20, 11, 31}));
    EXPECT_EQ(C.Brosse.Couleur, clWhite);  // the style is given back
  }
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(4, 1)), CouleurHexa(0xFF0000));  // inside the triangle
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(0, 4)), clWhite);                 // beside its point
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(4, 4)), clBlack);                 // its point
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(5, 25)), CouleurHexa(0x4B4B4B));  // the partial mark
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(0, 25)), CouleurHexa(0x6B6E77));  // the box's border
  EXPECT_EQ(CouleurDePixel(LImage.Pixel(1, 21)), clWhite);

  TImage LControles(60, 30, PixelDeCouleur(clWhite));
  {
    TCanevasCairo C(LControles);
    DessinerCaseACocherGdiPlus(C, {0, 0, 20, 20}, KEtatActif | KEtatIndetermine);
    DessinerInterrupteur(C, {25, 0, 59, 20}, true, KEtatActif);
  }
  EXPECT_EQ(CouleurDePixel(LControles.Pixel(10, 10)), CouleurHexa(0x999999));
  EXPECT_EQ(CouleurDePixel(LControles.Pixel(51, 10)), clWhite);                 // the knob at the right end
  EXPECT_EQ(CouleurDePixel(LControles.Pixel(31, 10)), CouleurEnRgb(clHighlight));
  EXPECT_EQ(CouleurGdiPlus(CouleurHexa(0x102030)), 0xFF102030u);
  EXPECT_EQ(CouleurGdiPlus(CouleurHexa(0x102030), 0x80), 0x80102030u);
}

TEST(Dessin, TexteDuCanevasCairo) {
  TImage LImage(120, 30, PixelDeCouleur(clWhite));
  TCanevasCairo C(LImage);
  C.Fonte.Hauteur = -16;
  const TSize LCourt = C.MesurerTexte("Il");
  const TSize LLong = C.MesurerTexte("Bonjour Il");
  EXPECT_GT(LCourt.cx, 0);
  EXPECT_GT(LLong.cx, LCourt.cx);
  EXPECT_GE(LLong.cy, 16);
  EXPECT_TRUE(C.PoliceDisponible("DejaVu Sans"));
  EXPECT_FALSE(C.PoliceDisponible(KNomSystFont));
  C.Brosse.Style = bsClear;
  C.Fonte.Couleur = CouleurHexa(0x0000FF);
  C.EcrireTexteA(2, 2, "Bonjour");
  int LBleus = 0;
  for (int32_t Y = 0; Y < 30; ++Y)
    for (int32_t X = 0; X < 120; ++X) LBleus += CouleurDePixel(LImage.Pixel(X, Y)) == CouleurHexa(0x0000FF);
  EXPECT_GT(LBleus, 10);
}

TEST(Dessin, CaractereSystEtSaSuperposition) {
  TCanevasEssai C;
  C.Fonte.Couleur = CouleurHexa(0x112233);
  const TypeInfoChar LInfo = TypeInfoChar::CreateFull(0xF023, fsCheckAll, asHaut);
  const TRect LEncre = DessinerCaractereSyst(C, {0, 0, 40, 40}, LInfo, taCenter, taVerticalCenter, clWhite);
  // Without the symbol font, bold "Arial" at the largest height that fits.
  ASSERT_EQ(C.Textes.size(), 10u);
  EXPECT_EQ(C.Textes[0].Police, "Arial");
  EXPECT_EQ(C.Textes[0].Couleur, CouleurHexa(0x112233));
  EXPECT_EQ(LEncre, (TRect{10, 0, 30, 40}));
  // The check mark, outlined in the background colour, then in green.
  EXPECT_EQ(C.Textes[1].Couleur, clWhite);
  EXPECT_EQ(C.Textes[9].Couleur, CouleurHexa(0x008000));
  EXPECT_LT(C.Textes[9].Y, 20);
  EXPECT_EQ(C.Fonte.Couleur, CouleurHexa(0x112233));
  EXPECT_EQ(C.Remplissages.front(), clWhite);

  TCanevasEssai S;
  S.PoliceInstallee = KNomSystFont;
  EXPECT_EQ(MesurerCaractereSyst(S, {0, 0, 40, 40}, LInfo, taLeftJustify, taAlignTop), (TRect{0, 0, 20, 40}));
  EXPECT_TRUE(S.Textes.empty());
  DessinerCaractereSyst(S, {0, 0, 40, 40}, TypeInfoChar::CreateBasic(0xF023), taLeftJustify, taAlignTop);
  ASSERT_EQ(S.Textes.size(), 1u);
  EXPECT_EQ(S.Textes[0].Police, KNomSystFont);
}

TEST(Dessin, CouleursDesGlyphes) {
  const bool LAvant = GOptionsLibrairies.GestionThemesVCL.ModeSombre;
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = false;
  const struct {
    TypeSystFontColor Couleur;
    TypeSystFontState Etat;
    uint32_t Attendue;
  } KCas[] = {{fcRed, efsNormal, 0xDC001E},   {fcRed, efsDown, 0xF58B91},     {fcGreen, efsNormal, 0x008000},
              {fcOrange, efsDown, 0xFF7F50},  {fcNone, efsNormal, 0x4B4B4B},  {fcNone, efsDown, 0xFFFFFF},
              {fcBlue, efsDisabled, 0xC5C5C5}, {fcBaseColor, efsNormal, 0xABCDEF}};
  for (const auto& K : KCas)
    EXPECT_EQ(CouleurGlyphe(K.Couleur, K.Etat, CouleurHexa(0xABCDEF)), CouleurHexa(K.Attendue)) << int(K.Couleur);
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = true;
  EXPECT_EQ(CouleurGlyphe(fcGrayed, efsNormal, clNone), CouleurHexa(0xD9DBDC));
  EXPECT_EQ(CouleurGlyphe(fcNone, efsDown, clNone), clBlack);
  EXPECT_EQ(CouleurGlyphe(fcNone, efsDisabled, clNone), CouleurHexa(0x6B6E77));
  GOptionsLibrairies.GestionThemesVCL.ModeSombre = LAvant;

  TypeInfoChar L = TypeInfoChar::CreateFull(0xE000, fsLock, asBas);
  EXPECT_EQ(CouleurSuperposition(L), fcRed);
  L.SuperposClr = fcBlue;
  EXPECT_EQ(CouleurSuperposition(L), fcBlue);
  L.FSuperposition = fsCheckPartial;
  EXPECT_EQ(CouleurSuperposition(L), fcGrayed);
}

TEST(Dessin, BaliseCaractereSyst) {
  TypeInfoChar L = TypeInfoChar::CreateFull(0xF023, fsLock, asHaut, CouleurHexa(0xFF0000));
  L.BkgColor = clBlack;
  EXPECT_EQ(BaliseCaractereSyst(L, "Verrouillé \"ici\"\x01", 12, "cursor: pointer;"),
            "<systfont title=\"Verrouillé &quot;ici&quot;\" systsup=\"fsLock\" systcode=\"\xEF\x80\xA3\" "
            "style=\"font-size: 12pt;color: red; vertical-align: top;background-color: black;cursor: pointer;\" />");
  const TypeInfoChar T = TypeInfoChar::CreateFullSupText(0xF023, "<3>", asBas);
  EXPECT_EQ(BaliseCaractereSyst(T), "<systfont systsuptxt=\"&lt;3&gt;\" systcode=\"\xEF\x80\xA3\" style=\"vertical-align: bottom;\" />");
  TypeInfoChar LChaine = TypeInfoChar::CreateBasic(0xF023);
  LChaine.FSystString = "ab";
  EXPECT_EQ(LChaine.CharsString(), "ab");
  EXPECT_EQ(std::string(NomSuperposition(fsPartage)), "fsPartage");
  EXPECT_EQ(CodeSuperposition(fsCheckNone), 0xE98A);
  EXPECT_EQ(CodeSuperposition(TypeSystFontSuperposition(200)), 0);
}

TEST(Dessin, TableDesNomsDIcones) {
  const TypeListeNomsIcones& L = ListeNomsIcones();
  const auto Code = [&L](const std::string& ANom) {
    for (const auto& [N, C] : L)
      if (N == ANom) return int(C);
    return -1;
  };
  EXPECT_EQ(Code("C_icon_fichier_envelope"), 0xEA42);
  EXPECT_EQ(Code("C_icon_lock"), 0xF023);
  EXPECT_EQ(Code("C_icon_pushpin"), 0xF08D);
  EXPECT_EQ(Code("C_icon_uniF2D4"), 0xF2D4);
  EXPECT_EQ(std::count_if(L.begin(), L.end(), [](const auto& E) { return E.second == 0; }), 1);
  for (int S = 1; S < KNbSuperpositions; ++S) {
    const char16_t C = CodeSuperposition(TypeSystFontSuperposition(S));
    EXPECT_TRUE(std::any_of(L.begin(), L.end(), [C](const auto& E) { return E.second == C; })) << S;
  }
}

TEST(Dessin, ImageDepuisCacheSansCacheSurLeServeur) {
  try {
    ImageDepuisCache("logo");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find("Extension non recensée"), std::string::npos) << E.Message();
  }
}

}  // namespace
}  // namespace qv
