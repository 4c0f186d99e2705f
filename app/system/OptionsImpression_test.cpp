#include "app/system/OptionsImpression.h"

#include <gtest/gtest.h>

#include "app/system/DessinImp.h"

namespace qv {
namespace {

TEST(RenduImage, TailleBorneeDe100A3000) {
  const struct {
    int32_t Demande, Largeur, Hauteur;
  } KCas[] = {{5000, 3000, 3000}, {10, 100, 100}, {1500, 1500, 1500}, {-7, 100, 100}};
  for (const auto& C : KCas) {
    TRenduImage R;
    R.SetLargeurDocumentPersonnalise(C.Demande);
    R.SetHauteurDocumentPersonnalise(C.Demande);
    EXPECT_EQ(R.TailleDocumentPersonnalise(), (TSize{C.Largeur, C.Hauteur})) << C.Demande;
  }
  EXPECT_EQ(TRenduImage().TailleDocumentPersonnalise(), (TSize{1024, 768}));
  EXPECT_EQ(TOptionsCibleImage().FRenduImage.FFormatDocument, impPersonnalise);
}

TEST(OptionsCible, ProprietesEcritesPuisRelues) {
  TOptionsCibleICAL A;
  A.FUnDocumentParRessource = false;
  A.FRenduImage.FFormatDocument = impA3;
  A.FRenduImage.SetLargeurDocumentPersonnalise(800);
  A.FRenduImage.SetHauteurDocumentPersonnalise(600);
  A.FRenduImage.FUniteDocumentPersonnalise = imgMillimetre;
  A.FRepertoire = "/srv/calendriers";
  A.FAjoutDateNomFichier = A.FOuvertureDossier = A.FIgnorerCalendrierVide = A.FNomFichierAvecUID = true;
  A.FNomFichierAvecCleUnique = false;
  A.FAvecConseilDeClasse = true;
  A.FConfirmationRepertoire = false;
  A.FLimiteAlerteCible = 9;
  TProprietes P;
  A.EcrireProps(P);
  EXPECT_FALSE(P.ProprieteExiste("ImageHTML"));
  EXPECT_FALSE(P.ProprieteExiste("ConfirmationRepertoire"));
  EXPECT_EQ(P.Get("FormatDocument", int32_t(-1)), int32_t(impA3));

  TOptionsCibleICAL B;
  EXPECT_TRUE(B.FUnDocumentParRessource);
  B.LireProps(P);
  EXPECT_FALSE(B.FUnDocumentParRessource);
  EXPECT_EQ(B.FRenduImage.FFormatDocument, impA3);
  EXPECT_EQ(B.FRenduImage.TailleDocumentPersonnalise(), (TSize{800, 600}));
  EXPECT_EQ(B.FRenduImage.FUniteDocumentPersonnalise, imgMillimetre);
  EXPECT_EQ(B.FRepertoire, "/srv/calendriers");
  EXPECT_TRUE(B.FAjoutDateNomFichier && B.FOuvertureDossier && B.FIgnorerCalendrierVide && B.FNomFichierAvecUID);
  EXPECT_FALSE(B.FNomFichierAvecCleUnique);
  EXPECT_TRUE(B.FAvecConseilDeClasse);
  // Not stored: they keep their defaults.
  EXPECT_TRUE(B.FConfirmationRepertoire);
  EXPECT_EQ(B.FLimiteAlerteCible, 0);
}

TEST(OptionsCible, ImageHtmlPrimeALaLecture) {
  TProprietes P;
  P.Affecter("FormatDocument", int32_t(impA5));
  P.Affecter("TailleDocumentPersonnaliseX", int32_t(2000));
  P.Affecter("ImageHTML.FormatDocument", int32_t(impPersonnalise));
  P.Affecter("ImageHTML.TailleDocumentPersonnaliseX", int32_t(500));
  P.Affecter("ImageHTML.UniteDocumentPersonnalise", int32_t(77));  // outside the enumeration
  TOptionsCibleImage O;
  O.FRenduImage.FFormatDocument = impA4;
  O.FRenduImage.FUniteDocumentPersonnalise = imgMillimetre;
  O.LireProps(P);
  EXPECT_EQ(O.FRenduImage.FFormatDocument, impPersonnalise);
  EXPECT_EQ(O.FRenduImage.TailleDocumentPersonnalise(), (TSize{500, 768}));
  EXPECT_EQ(O.FRenduImage.FUniteDocumentPersonnalise, imgPixel);

  // Nothing stored: nothing changes.
  TOptionsCibleICAL I;
  I.FRepertoire = "x";
  I.LireProps(TProprietes());
  EXPECT_EQ(I.FRepertoire, "x");
  EXPECT_TRUE(I.FNomFichierAvecCleUnique);
}

TEST(Marges, ConversionsParLeConvertisseurGlobal) {
  TMarges M;
  M.SetValeur(0, 2.54);
  M.SetValeur(1, 1);
  EXPECT_THROW(M.GaucheEnPixels(), EArgumentInvalide);
  TConvertisseurUnitesImp LConvertisseur(ghcImprimante);
  TConvertisseurGlobalTemporaire LGarde(&LConvertisseur);
  EXPECT_EQ(M.GaucheEnPixels(), 600);
  EXPECT_EQ(M.HautEnPixels(), 236);
  EXPECT_DOUBLE_EQ(M.GaucheEnMillimetres(), 25.4);
  // Writing pixels turns the set to pixels; the other values keep their length.
  M.SetDroiteEnPixels(120);
  EXPECT_EQ(M.Unite(), impPixel);
  EXPECT_EQ(M.GaucheEnPixels(), 600);
  EXPECT_EQ(M.HautEnPixels(), 236);
  EXPECT_EQ(M.DroiteEnPixels(), 120);
  EXPECT_NEAR(M.GaucheEnMillimetres(), 25.4, 1e-9);
  M.SetValeur(3, 10.5);
  EXPECT_EQ(M.BasEnPixels(), 11);

  TMarges LPouces;
  LPouces.SetUnite(impInch);
  LPouces.SetValeur(2, 1);
  EXPECT_EQ(LPouces.DroiteEnPixels(), 600);
  EXPECT_NEAR(LPouces.DroiteEnMillimetres(), 25.4, 1e-9);
  TGouttieres G;
  G.Assign(LPouces);
  EXPECT_EQ(G.Unite(), impInch);
  EXPECT_EQ(G.HorizontalEnPixels(), 0);
}

}  // namespace
}  // namespace qv
