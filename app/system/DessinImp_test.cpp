#include "app/system/DessinImp.h"

#include <gtest/gtest.h>

#include "app/system/CanevasEssai_test.h"

namespace qv {
namespace {

using test::TCanevasEssai;

TEST(ConvertisseurUnitesImp, ImprimanteSansPeripheriqueA600Points) {
  const TConvertisseurUnitesImp C(ghcImprimante);
  EXPECT_EQ(C.PixelsPerInchPrinter(), (TSize{600, 600}));
  EXPECT_EQ(C.CentimetresEnPixelsX(2.54), 600);
  EXPECT_EQ(C.CentimetresEnPixelsY(1.27), 300);
  EXPECT_DOUBLE_EQ(C.PixelsEnMillimetresX(600), 254);  // tenths of a millimetre
  EXPECT_EQ(C.InchesEnPixelsY(1.5), 900);
  EXPECT_EQ(C.PixelsEnPixelsEcranX(600), 96);
  EXPECT_NEAR(C.PixelsEcranXEnMillimetres(96), 25.4, 1e-9);
}

TEST(ConvertisseurUnitesImp, GenresEtArrondiAuPair) {
  TConvertisseurUnitesImp LManuel(ghcManuel);
  LManuel.SetPixelsPerInchPrinter(1, 1);
  // Halves go to the even neighbour.
  EXPECT_EQ(LManuel.InchesEnPixelsX(2.5), 2);
  EXPECT_EQ(LManuel.InchesEnPixelsX(3.5), 4);
  TConvertisseurUnitesImp LImprimante(ghcImprimante);
  LImprimante.SetPixelsPerInchPrinter(1, 1);
  EXPECT_EQ(LImprimante.PixelsPerInchPrinter(), (TSize{600, 600}));

  DefinirResolutionEcran(144);
  EXPECT_EQ(TConvertisseurUnitesImp(ghcEcran).PixelsPerInchPrinter(), (TSize{144, 144}));
  DefinirResolutionEcran(96);
  TCanevasEssai LPeripherique;
  LPeripherique.Resolution = 300;
  EXPECT_EQ(TConvertisseurUnitesImp(ghcSpecifique, LPeripherique).PixelsPerInchPrinter(), (TSize{300, 300}));
  EXPECT_EQ(TConvertisseurUnitesImp(ghcManuel, LPeripherique).PixelsPerInchPrinter(), (TSize{600, 600}));
}

TEST(DessinImp, TailleEtReductionPourImpression) {
  const struct {
    TypeTailleMM Taille;
    int32_t Min;
    TSize Attendu;
  } KCas[] = {{{10, 10}, 200, {200, 200}}, {{50.8, 25.4}, 0, {600, 300}}, {{100, 100}, 200, {1181, 1181}}};
  for (const auto& C : KCas)
    EXPECT_EQ(TDessinImp::TailleImageImpressionPourTailleMM(C.Taille, C.Min, C.Min), C.Attendu) << C.Taille.Largeur;

  TImage LLarge(2000, 500, PixelDeCouleur(clWhite));
  EXPECT_TRUE(TDessinImp::ReduireImagePourImpression(&LLarge, {100, 100}));
  EXPECT_EQ(LLarge.Largeur(), 1181);
  EXPECT_EQ(LLarge.Hauteur(), 295);
  TImage LHaute(300, 3000, PixelDeCouleur(clWhite));
  EXPECT_TRUE(TDessinImp::ReduireImagePourImpression(&LHaute, {100, 100}));
  EXPECT_EQ(LHaute.Largeur(), 118);
  EXPECT_EQ(LHaute.Hauteur(), 1181);
  TImage LPetite(800, 600, PixelDeCouleur(clWhite));
  EXPECT_FALSE(TDessinImp::ReduireImagePourImpression(&LPetite, {100, 100}));
  EXPECT_EQ(LPetite.Largeur(), 800);
  EXPECT_FALSE(TDessinImp::ReduireImagePourImpression(nullptr, {100, 100}));
}

TEST(DessinImp, CouperTexte) {
  TCanevasEssai C;  // 7 pixels a character
  EXPECT_EQ(TDessinImp::CouperTexte(C, 70, "abcdefghij", "..."), "abcdefghij");
  EXPECT_EQ(TDessinImp::CouperTexte(C, 40, "abcdefghij", "..."), "ab...");
  EXPECT_EQ(TDessinImp::CouperTexte(C, 10, "abcdefghij", "..."), "...");
  // A character outside the basic plane goes whole.
  EXPECT_EQ(TDessinImp::CouperTexte(C, 35, "ab\xF0\x9F\x98\x80xyz", "."), "ab\xF0\x9F\x98\x80.");
}

TEST(DessinImp, EcrireTexteSelonAlignements) {
  const TRect R{10, 20, 110, 60};
  const struct {
    TAlignment H;
    TVerticalAlignment V;
    int32_t Orientation;
    TPoint Attendu;
  } KCas[] = {
      {taLeftJustify, taAlignTop, 0, {10, 20}},      {taRightJustify, taAlignBottom, 0, {82, 46}},
      {taCenter, taVerticalCenter, 0, {46, 33}},     {taCenter, taVerticalCenter, 900, {53, 54}},
  };
  for (const auto& K : KCas) {
    TCanevasEssai C;
    C.Fonte.Orientation = K.Orientation;
    TDessinImp::EcrireTexte(C, R, "abcd", K.H, K.V, false, "");
    ASSERT_EQ(C.Textes.size(), 1u);
    EXPECT_EQ((TPoint{C.Textes[0].X, C.Textes[0].Y}), K.Attendu) << int(K.H) << int(K.V) << K.Orientation;
    EXPECT_EQ(C.Textes[0].Brosse, bsClear);
    EXPECT_EQ(C.Brosse.Style, bsSolid);
  }
}

TEST(DessinImp, MultiligneSelonLaPlace) {
  TCanevasEssai C;  // lines of 14 pixels
  // Room for one line: the two paragraphs join on it with the separator, cut to the width.
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 100, 20}, "un\r\ndeux", taLeftJustify, taAlignTop, 0, " ", "...",
                                                false));
  ASSERT_EQ(C.Textes.size(), 1u);
  EXPECT_EQ(C.Textes[0].Texte, "un deux");
  C.Textes.clear();
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 30, 20}, "un\r\ndeux", taLeftJustify, taAlignTop, 0, " ", "...",
                                                false));
  ASSERT_EQ(C.Textes.size(), 1u);
  EXPECT_EQ(C.Textes[0].Texte, "u...");
  // Lower than one line: nothing, false.
  C.Textes.clear();
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 100, 13}, "un", taLeftJustify, taAlignTop, 0, " ", "...", false));
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 100, 40}, " \r\n\t", taLeftJustify, taAlignTop, 0, " ", "", false));
  EXPECT_TRUE(C.Textes.empty());
}

TEST(DessinImp, MultiligneDisposeLesLignes) {
  const struct {
    TVerticalAlignment V;
    std::vector<int32_t> Y;
  } KCas[] = {{taAlignTop, {0, 16}}, {taAlignBottom, {68, 84}}, {taVerticalCenter, {34, 50}}};
  for (const auto& K : KCas) {
    TCanevasEssai C;
    // Lines of 16 pixels (14 + 2), six fit in 100; each line is centred in its own band.
    ASSERT_TRUE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 70, 100}, "le chat\r\ndort", taLeftJustify, K.V, 2, " ", "", false));
    ASSERT_EQ(C.Textes.size(), 2u);
    for (size_t I = 0; I < 2; ++I) EXPECT_EQ(C.Textes[I].Y, K.Y[I] + 1) << int(K.V) << " " << I;
  }
}

TEST(DessinImp, DecomposerTexteGlouton) {
  const struct {
    const char* Texte;
    int32_t Largeur;
    bool CouperSansSeparateur;
    std::vector<std::string> Lignes;
    bool Resultat;
  } KCas[] = {
      {"le chat mange la souris", 70, false, {"le chat", "mange la", "souris"}, true},
      {"  ", 70, false, {""}, true},
      {"abcdefghijklmnop", 35, true, {"abcde", "fghij", "klmno", "p"}, true},
      // Without cutting, the rest of the word goes and the line keeps one character too many.
      {"abcdefghijklmnop", 35, false, {"abcdef"}, true},
      {"mot abcdefghijkl fin", 35, true, {"mot", "abcde", "fghij", "kl", "fin"}, true},
      {"a-b-c", 21, false, {"a-b-"}, true},
      {"un,deux trois", 35, false, {"un,", "deux", "trois"}, true},
      {"abc", 0, true, {"a", "b", "c"}, false},
  };
  for (const auto& K : KCas) {
    TCanevasEssai C;
    std::vector<std::string> L;
    EXPECT_EQ(TDessinImp::DecomposerTexte(C, K.Texte, K.Largeur, " ,", &L, K.CouperSansSeparateur), K.Resultat) << K.Texte;
    EXPECT_EQ(L, K.Lignes) << K.Texte;
  }
  TCanevasEssai C;
  EXPECT_FALSE(TDessinImp::DecomposerTexte(C, "x", 70, " ", nullptr, false));
}

TEST(DessinImp, MotTresLongCoupeEnMoitiesPuisEnCaracteres) {
  TCanevasEssai C;
  const std::string LMot(100, 'a');
  std::vector<std::string> L;
  ASSERT_TRUE(TDessinImp::DecomposerTexte(C, LMot, 35, " ", &L, true));
  ASSERT_EQ(L.size(), 20u);
  std::string LRecompose;
  for (const std::string& S : L) {
    EXPECT_LE(S.size(), 5u);
    LRecompose += S;
  }
  EXPECT_EQ(LRecompose, LMot);
}

TEST(DessinImp, ParagraphesParRetourChariot) {
  TCanevasEssai C;
  std::vector<std::string> L;
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(C, "a\r\n\r\nb c", 70, " ", &L, false));
  EXPECT_EQ(L, (std::vector<std::string>{"a", "", "b c"}));
  TypeListe<std::string> LListe;
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(C, "", 70, " ", LListe, false));
  ASSERT_EQ(LListe.Count(), 1);
  EXPECT_EQ(LListe[0], "");
}

}  // namespace
}  // namespace qv
