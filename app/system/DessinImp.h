// Print layout: a unit converter between centimetres, inches, millimetres and the pixels of
// the printer or the screen, and the drawing of text in rectangles (cut, one line, several
// lines, greedy wrap) and of pictures sized for printing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/system/Canevas.h"
#include "app/system/Image.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Liste.h"

namespace qv {

enum TypeGenreHandleConvertisseur : uint8_t { ghcImprimante, ghcEcran, ghcSpecifique, ghcManuel };
using TypeMillimetres = double;
struct TypeTailleMM {
  TypeMillimetres Largeur = 0;
  TypeMillimetres Hauteur = 0;
};

class TConvertisseurUnitesImp {
public:
  // The converter chooses the device: the printer (600 dpi without one), the screen.
  explicit TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle);
  // The device of a canvas gives the resolution (ghcManuel keeps 600 × 600).
  TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle, const TCanevas& APeripherique);
  ~TConvertisseurUnitesImp();
  TConvertisseurUnitesImp(const TConvertisseurUnitesImp&) = delete;
  TConvertisseurUnitesImp& operator=(const TConvertisseurUnitesImp&) = delete;

  TypeGenreHandleConvertisseur GenreHandle() const { return FGenreHandle; }
  TSize PixelsPerInchScreen() const { return FPixelsPerInchScreen; }
  TSize PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
  // Only a ghcManuel converter changes its resolution.
  void SetPixelsPerInchPrinter(int32_t AX, int32_t AY);

  int32_t InchesEnPixelsX(double AInches) const;
  int32_t InchesEnPixelsY(double AInches) const;
  int32_t CentimetresEnPixelsX(double ACentimetres) const;
  int32_t CentimetresEnPixelsY(double ACentimetres) const;
  // In tenths of a millimetre (254 to the inch): the callers divide by 10.
  double PixelsEnMillimetresX(int32_t APixels) const;
  double PixelsEnMillimetresY(int32_t APixels) const;
  double PixelsEcranXEnMillimetres(int32_t APixels) const;
  double PixelsEcranYEnMillimetres(int32_t APixels) const;
  int32_t PixelsEnPixelsEcranX(int32_t APixels) const;
  int32_t PixelsEnPixelsEcranY(int32_t APixels) const;

private:
  TypeGenreHandleConvertisseur FGenreHandle;
  TSize FPixelsPerInchScreen;
  TSize FPixelsPerInchPrinter;
};

// The process-wide converter (none by default); the margin conversions need it. Code sets it
// for the duration of its work with the guard below.
TConvertisseurUnitesImp* ConvertisseurUnitesGlobal();
class TConvertisseurGlobalTemporaire {
public:
  explicit TConvertisseurGlobalTemporaire(TConvertisseurUnitesImp* AConvertisseur);
  ~TConvertisseurGlobalTemporaire();
  TConvertisseurGlobalTemporaire(const TConvertisseurGlobalTemporaire&) = delete;
  TConvertisseurGlobalTemporaire& operator=(const TConvertisseurGlobalTemporaire&) = delete;

private:
  TConvertisseurUnitesImp* FPrecedent;
};
// The process-wide converter; raises EArgumentInvalide when none is set.
const TConvertisseurUnitesImp& ConvertisseurUnitesRequis();

class TDessinImp : public TClasseNonInstanciable {
public:
  // The pixel size of a picture printed at 300 dpi, at least the minimums.
  static TSize TailleImageImpressionPourTailleMM(const TypeTailleMM& ATailleMM, int32_t ALargeurPxMin, int32_t AHauteurPxMin);
  // Shrinks a picture larger than its print size (proportions kept, cubic); true when resized.
  static bool ReduireImagePourImpression(TImage* AGraphic, const TypeTailleMM& ATailleDestinationMM);

  static std::string CouperTexte(TCanevas& ACanevas, int32_t ALargeur, std::string_view ATexte,
                                 std::string_view ATexteCoupure);
  static void EcrireTexte(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                          TVerticalAlignment AAlignVert, bool ACouperSiDepasse, std::string_view ATexteCoupure);
  static bool EcrireTexteMultiligne(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                                    TVerticalAlignment AAlignVert, int32_t AMargeVertical, std::string_view ASeparateur,
                                    std::string_view ATexteCoupure, bool ACouperChaineSansSeparateur);
  // Appends the lines of one paragraph; false when a line cannot hold a single character.
  static bool DecomposerTexte(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                              std::string_view ASeparateur, std::vector<std::string>* ATableauChaine,
                              bool ACouperChaineSansSeparateur);
  // Each paragraph (between CR LF) in turn; true when every one gave true.
  static bool DecomposerTexteAvecRetourChariot(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                               std::string_view ASeparateur, std::vector<std::string>* ATableauChaine,
                                               bool ACouperChaineSansSeparateur);
  static bool DecomposerTexteAvecRetourChariot(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                               std::string_view ASeparateur, TypeListe<std::string>& ALignes,
                                               bool ACouperChaineSansSeparateur);
};

}  // namespace qv
