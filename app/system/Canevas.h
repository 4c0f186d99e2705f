// The canvas the drawing helpers work on: a font, a pen and a brush, text measured and
// written, shapes filled and outlined through paths, pictures drawn. TCanevasCairo draws on a
// picture in memory; tests use their own canvas with fixed metrics.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/system/Couleurs.h"
#include "app/system/Geometrie.h"

namespace qv {

class TImage;

// The screen's resolution in dots per inch: a server has no screen and takes 96; the console
// (or a test) sets the resolution of the screen it shows on.
int32_t ResolutionEcran();
void DefinirResolutionEcran(int32_t AResolution);
// The printer's: without a printer, 600.
inline constexpr int32_t KResolutionImprimante = 600;

struct TFonte {
  std::string Nom = "DejaVu Sans";
  // As the platform gives it: negative for the height of the characters in pixels.
  int32_t Hauteur = -13;
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  bool Barre = false;
  TColor Couleur = clBlack;
  // Tenths of a degree, counter-clockwise (900: text going up).
  int32_t Orientation = 0;
  uint8_t StyleHtml() const;
};

enum TypeStylePlume : uint8_t { psSolid, psDash, psDot, psClear };
struct TPlume {
  TColor Couleur = clBlack;
  int32_t Largeur = 1;
  TypeStylePlume Style = psSolid;
};

enum TypeStyleBrosse : uint8_t { bsSolid, bsClear, bsHachure };
struct TBrosse {
  TColor Couleur = clWhite;
  TypeStyleBrosse Style = bsSolid;
};

// A path in canvas coordinates (pixel edges at whole numbers).
struct TChemin {
  enum TypeSegment : uint8_t { csDeplacer, csLigne, csEllipse, csFermer };
  struct TSegment {
    TypeSegment Genre;
    double X, Y, L = 0, H = 0;
  };
  std::vector<TSegment> Segments;

  TChemin& Deplacer(double X, double Y) { return Ajouter({csDeplacer, X, Y}); }
  TChemin& Ligne(double X, double Y) { return Ajouter({csLigne, X, Y}); }
  // A whole ellipse inscribed in the box (X, Y, L × H), as its own closed figure.
  TChemin& Ellipse(double X, double Y, double L, double H) { return Ajouter({csEllipse, X, Y, L, H}); }
  TChemin& Fermer() { return Ajouter({csFermer, 0, 0}); }
  TChemin& Rectangle(double X1, double Y1, double X2, double Y2) {
    return Deplacer(X1, Y1).Ligne(X2, Y1).Ligne(X2, Y2).Ligne(X1, Y2).Fermer();
  }

private:
  TChemin& Ajouter(TSegment S) {
    Segments.push_back(S);
    return *this;
  }
};

class TCanevas {
public:
  virtual ~TCanevas() = default;

  TFonte Fonte;
  TPlume Plume;
  TBrosse Brosse;
  // Antialiased shapes (the smooth drawing of check boxes, pills, labels); off for the crisp
  // pixel shapes.
  bool Lissage = false;

  // Width and height of a line of text in the current font.
  virtual TSize MesurerTexte(std::string_view ATexte) = 0;
  // Writes the text with its top-left corner at (X, Y), over the brush unless it is clear.
  virtual void EcrireTexteA(int32_t X, int32_t Y, std::string_view ATexte) = 0;
  // The box of the ink of the text written at (0, 0); false when the text leaves no ink.
  virtual bool BoiteEncreTexte(std::string_view ATexte, TRect& ABoite) = 0;
  virtual bool PoliceDisponible(std::string_view ANom) = 0;
  virtual void RemplirChemin(const TChemin& AChemin) = 0;
  virtual void TracerChemin(const TChemin& AChemin) = 0;
  // The picture at its size when the rectangle is as large, else stretched into it.
  virtual void DessinerImage(const TRect& ARect, const TImage& AImage) = 0;
  // Resolution of the device in dots per inch.
  virtual int32_t ResolutionX() const { return 96; }
  virtual int32_t ResolutionY() const { return 96; }

  // The platform's shapes: the brush fills, the pen outlines.
  void RemplirRectangle(const TRect& ARect);
  void Rectangle(const TRect& ARect);
  void Polygone(std::span<const TPoint> APoints);
  void Ligne(TPoint ADe, TPoint AA);
  void Ellipse(const TRect& ARect);
};

// Keeps and restores the pen colour, brush colour, brush style and pen style.
struct TypeStyleCanvas {
  TColor CouleurPlume;
  TColor CouleurBrosse;
  TypeStyleBrosse StyleBrosse;
  TypeStylePlume StylePlume;
};
TypeStyleCanvas SauverStyleCanvas(const TCanevas& ACanevas);
void RestaurerStyleCanvas(TCanevas& ACanevas, const TypeStyleCanvas& AStyle);

// A canvas drawing on a picture with Cairo, its fonts found through fontconfig.
class TCanevasCairo final : public TCanevas {
public:
  explicit TCanevasCairo(TImage& AImage, int32_t AResolution = 96);
  ~TCanevasCairo() override;
  TCanevasCairo(const TCanevasCairo&) = delete;
  TCanevasCairo& operator=(const TCanevasCairo&) = delete;

  TSize MesurerTexte(std::string_view ATexte) override;
  void EcrireTexteA(int32_t X, int32_t Y, std::string_view ATexte) override;
  bool BoiteEncreTexte(std::string_view ATexte, TRect& ABoite) override;
  bool PoliceDisponible(std::string_view ANom) override;
  void RemplirChemin(const TChemin& AChemin) override;
  void TracerChemin(const TChemin& AChemin) override;
  void DessinerImage(const TRect& ARect, const TImage& AImage) override;
  int32_t ResolutionX() const override { return FResolution; }
  int32_t ResolutionY() const override { return FResolution; }

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
  int32_t FResolution;
};

}  // namespace qv
