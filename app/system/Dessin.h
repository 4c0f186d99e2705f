// Drawing helpers of documents, banners, labels and glyphs: pictures placed in rectangles,
// outlined and fitted text, element frames, triangles, arrows, check boxes, radio buttons,
// switches, antialiased shapes and labels, and the glyphs of the symbol font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/system/Canevas.h"
#include "app/system/Glyphes.h"
#include "app/system/Image.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// Rectangles and pictures.
bool CalculerRectangleImage(const TRect& ARect, const TImage* AGraphic, TAlignment AAlignHoriz, TVerticalAlignment AAlignVert,
                            TRect& AResultat);
void DessinerImageDansRectangle(TCanevas& ACanevas, const TRect& ARect, const TImage* AGraphic, TAlignment AAlignHoriz,
                                TVerticalAlignment AAlignVert);
int32_t RendreImpair(int32_t N, bool AVersLeHaut);

// Text flags of EcrireTexteDetoure.
inline constexpr uint32_t dtCentre = 0x1;
inline constexpr uint32_t dtDroite = 0x2;
inline constexpr uint32_t dtCentreVertical = 0x4;
inline constexpr uint32_t dtBas = 0x8;
inline constexpr uint32_t dtUneLigne = 0x20;
inline constexpr uint32_t dtDetoure = 0x10000;

// Writes a text in a rectangle; with dtDetoure, first 8 times shifted by one pixel in the
// outline colour (the contrasting colour of the text when none is given).
void EcrireTexteDetoure(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags,
                        TColor ACouleurContour = clNone);
// Measured first and centred vertically, with the horizontal alignment.
void EcrireTexteDetoureAligne(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                              uint32_t AFlags, TColor ACouleurContour = clNone);
// Lowers the font height until the text's width fits the box; true when it fits.
bool AjusterTailleFonte(TCanevas& ACanevas, const TSize& ABoite, std::string_view ATexte);

// Element rectangles and frames of kinds 0 to 5.
TRect DessinerRectangleElement(TCanevas& ACanevas, const TRect& ARect, int32_t AGenre, bool AEncadre,
                               TColor ACouleurBrosse = clNone, TColor ACouleurFonte1 = clNone,
                               TColor ACouleurFonte2 = clNone);
void DessinerCadreElement(TCanevas& ACanevas, const TRect& ARect, int32_t AGenre, bool AEncadre, TColor ACouleur = clNone);

// Orientations: 0 left, 1 right, 2 down, 3 up, 4 a right-angled corner (triangles only).
TRect DessinerTriangle(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, int32_t AOrientation, TColor ACouleurPlume,
                       TColor ACouleurBrosse);
TRect DessinerFleche(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, int32_t AOrientation, TColor ACouleurPlume,
                     TColor ACouleurBrosse);

enum TypeEtatCase : uint8_t { ecNonCochee, ecCochee, ecPartielle };
enum TypeAspectCase : uint8_t { acNormal, acInactif, acSurvole };
TRect DessinerCaseACocher(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, TypeEtatCase AEtat, TypeAspectCase AAspect);
TRect DessinerBoutonRadio(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, bool ACoche, TypeAspectCase AAspect);
enum TypeForme : uint8_t { frCarre, frCercle, frBarre, frLigne, frFleche };
void DessinerForme(TCanevas& ACanevas, const TRect& ARect, TypeForme AForme, TColor ACouleur);

// Antialiased drawing: while it lives the canvas smooths its shapes.
class TGraphiquesLisses {
public:
  explicit TGraphiquesLisses(TCanevas& ACanevas) : FCanevas(ACanevas), FAvant(ACanevas.Lissage) { ACanevas.Lissage = true; }
  ~TGraphiquesLisses() { FCanevas.Lissage = FAvant; }
  TGraphiquesLisses(const TGraphiquesLisses&) = delete;
  TGraphiquesLisses& operator=(const TGraphiquesLisses&) = delete;
  TCanevas& Canevas() { return FCanevas; }

private:
  TCanevas& FCanevas;
  bool FAvant;
};
inline TGraphiquesLisses CreerGraphiquesGdiPlus(TCanevas& ACanevas) { return TGraphiquesLisses(ACanevas); }
// ARGB of a colour with an alpha byte (0 leaves it opaque).
uint32_t CouleurGdiPlus(TColor ACouleur, uint8_t AAlpha = 0);

void RemplirEllipse(TCanevas& ACanevas, const TRect& ARect);
void DessinerEllipse(TCanevas& ACanevas, const TRect& ARect);
void DessinerLigne(TCanevas& ACanevas, TPoint ADe, TPoint AA);
void DessinerRectangle(TCanevas& ACanevas, const TRect& ARect);
void DessinerPilule(TCanevas& ACanevas, const TRect& ARect);
void DessinerRectangleArrondi(TCanevas& ACanevas, const TRect& ARect, int32_t ARayon96);

// State flags of the antialiased controls.
inline constexpr uint32_t KEtatActif = 1;
inline constexpr uint32_t KEtatCoche = 2;
inline constexpr uint32_t KEtatIndetermine = 4;
inline constexpr uint32_t KEtatSurvole = 8;
void DessinerCaseACocherGdiPlus(TCanevas& ACanevas, const TRect& ARect, uint32_t AEtat);
void DessinerBoutonRadioGdiPlus(TCanevas& ACanevas, const TRect& ARect, uint32_t AEtat);
void DessinerInterrupteur(TCanevas& ACanevas, const TRect& ARect, bool AActive, uint32_t AEtat);
enum TypeCoteImage : uint8_t { ciGauche, ciDroite };
void DessinerEtiquette(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, const TImage* AImage,
                       TypeCoteImage ACote);

// Draws (or with AMesurer only computes) the glyph fitted and aligned in the rectangle; the
// rectangle its ink takes.
TRect DessinerCaractereSyst(TCanevas& ACanevas, const TRect& ARect, const TypeInfoChar& AInfo, TAlignment AAlignHoriz,
                            TVerticalAlignment AAlignVert, TColor ACouleurFond = clNone, bool AMesurer = false);
inline TRect MesurerCaractereSyst(TCanevas& ACanevas, const TRect& ARect, const TypeInfoChar& AInfo, TAlignment AAlignHoriz,
                                  TVerticalAlignment AAlignVert) {
  return DessinerCaractereSyst(ACanevas, ARect, AInfo, AAlignHoriz, AAlignVert, clNone, true);
}

// The image cache of the console; the server registers none.
struct IGestionCacheImages : IInterface {
  QV_INTERFACE("{7C1E5A92-3B64-4D0F-9E28-61A4F0B3C7D5}");
  virtual std::shared_ptr<const TImage> Image(const std::string& ANom) = 0;
};
// Raises the registry's missing-extension error when no cache is registered.
std::shared_ptr<const TImage> ImageDepuisCache(const std::string& ANom);

}  // namespace qv
