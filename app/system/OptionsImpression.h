// Options of the print targets, stored as named properties: margins and gutters in a unit,
// the size of a document rendered as a picture, and the options of the picture and calendar
// targets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/system/Geometrie.h"
#include "core/serialisation/Proprietes.h"

namespace qv {

enum TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
enum TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
enum TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };

// Four values in one unit; values 0 and 2 are horizontal, 1 and 3 vertical. The pixel and
// millimetre forms go through the process-wide converter.
class TMargesBase {
public:
  virtual ~TMargesBase() = default;
  TypeUniteImp Unite() const { return FUnite; }
  void SetUnite(TypeUniteImp AUnite) { FUnite = AUnite; }
  double Valeur(int AIndice) const { return FVals.at(size_t(AIndice)); }
  void SetValeur(int AIndice, double AValeur) { FVals.at(size_t(AIndice)) = AValeur; }
  int32_t EnPixels(int AIndice) const;
  // Sets one value in pixels: the whole set turns to pixels.
  void SetEnPixels(int AIndice, int32_t APixels);
  void Assign(const TMargesBase& ASource);

protected:
  TypeUniteImp FUnite = impCentimetre;
  std::array<double, 4> FVals{};
};

class TMarges : public TMargesBase {
public:
  double Gauche() const { return FVals[0]; }
  double Haut() const { return FVals[1]; }
  double Droite() const { return FVals[2]; }
  double Bas() const { return FVals[3]; }
  int32_t GaucheEnPixels() const { return EnPixels(0); }
  int32_t HautEnPixels() const { return EnPixels(1); }
  int32_t DroiteEnPixels() const { return EnPixels(2); }
  int32_t BasEnPixels() const { return EnPixels(3); }
  void SetGaucheEnPixels(int32_t A) { SetEnPixels(0, A); }
  void SetHautEnPixels(int32_t A) { SetEnPixels(1, A); }
  void SetDroiteEnPixels(int32_t A) { SetEnPixels(2, A); }
  void SetBasEnPixels(int32_t A) { SetEnPixels(3, A); }
  double GaucheEnMillimetres() const { return EnMillimetres(FVals[0], true); }
  double HautEnMillimetres() const { return EnMillimetres(FVals[1], false); }
  double DroiteEnMillimetres() const { return EnMillimetres(FVals[2], true); }
  double BasEnMillimetres() const { return EnMillimetres(FVals[3], false); }
  double EnMillimetres(double ADim, bool AEstHorizontale) const;
};

class TGouttieres : public TMargesBase {
public:
  double Horizontal() const { return FVals[0]; }
  double Vertical() const { return FVals[1]; }
  int32_t HorizontalEnPixels() const { return EnPixels(0); }
  int32_t VerticalEnPixels() const { return EnPixels(1); }
};

// The size of a document rendered as a picture. A custom side stays within 100..3000, so that
// a stored property cannot ask for a tiny or a huge picture.
class TRenduImage {
public:
  static constexpr int32_t FTailleMaxDocPerso = 3000;
  static constexpr int32_t FTailleMinDocPerso = 100;

  TypeFormatDocument FFormatDocument = impA4;
  TypeUniteImageImp FUniteDocumentPersonnalise = imgPixel;

  const TSize& TailleDocumentPersonnalise() const { return FTailleDocumentPersonnalise; }
  void SetLargeurDocumentPersonnalise(int32_t ALargeur);
  void SetHauteurDocumentPersonnalise(int32_t AHauteur);

private:
  TSize FTailleDocumentPersonnalise{1024, 768};
};

class TOptionsCible {
public:
  virtual ~TOptionsCible() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  void Assign(const TOptionsCible& ASource);

  TMarges FMargesNonImprimable;
  bool FUnDocumentParRessource = false;
  bool FDeclencherAlerteCible = false;
  int32_t FLimiteAlerteCible = 0;
};

class TOptionsCibleImage : public TOptionsCible {
public:
  TOptionsCibleImage() { FRenduImage.FFormatDocument = impPersonnalise; }
  // A nested property set "ImageHTML", when present, holds the picture properties instead.
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  TRenduImage FRenduImage;
};

// The calendar-file target.
class TOptionsCibleICAL : public TOptionsCibleImage {
public:
  TOptionsCibleICAL() { FUnDocumentParRessource = true; }
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  std::string FRepertoire;
  bool FAjoutDateNomFichier = false;
  bool FOuvertureDossier = false;
  bool FConfirmationRepertoire = true;
  bool FIgnorerCalendrierVide = false;
  bool FNomFichierAvecUID = false;
  bool FNomFichierAvecCleUnique = true;
  bool FAvecConseilDeClasse = false;
};

}  // namespace qv
