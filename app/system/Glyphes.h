// Glyphs of the program's symbol font ("Syst-Font", private-use code points): a glyph with
// its superposed mark or text, its colours by state and theme, its HTML element, and the
// table of glyph names that the debug reports use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/system/Couleurs.h"

namespace qv {

inline constexpr const char* KNomSystFont = "Syst-Font";

enum TypeSystFontSuperposition : uint8_t {
  fsNone, fsCheckNone, fsCheckPartial, fsCheckAll, fsDelete, fsLock, fsUnlock, fsAsterisk, fsQuestion, fsExclamation,
  fsExclamationRond, fsInformation, fsMail, fsPJ, fsIndividu, fsZud, fsPastille, fsNePasDeranger, fsCircle, fsAjouter,
  fsLien, fsEtoile, fsRepeat, fsRefresh, fsResizeV, fsResizeH, fsArrowLeft, fsArrowRight, fsArrowUp, fsArrowDown,
  fsConfig, fsVS, fsHeure, fsParam, fsAbsent, fsEntreprise, fsReply, fsEditer, fsLoupe, fsEleve, fsSablier,
  fsAlternance, fsPourCent, fsListe, fsCloche, fsLaurier, fsPremierSecours, fsSensInterdit, fsFicheTVide,
  fsFicheTPleine, fsMegaphone, fsJeuExterieur, fsBulleVide, fsDeploye, fsReploye, fsPartage
};
inline constexpr int KNbSuperpositions = fsPartage + 1;
// The value's name ("fsLock"); "" outside the enumeration.
const char* NomSuperposition(TypeSystFontSuperposition ASuperposition);
// The glyph drawn for the superposition (0 for fsNone or a value outside the enumeration).
char16_t CodeSuperposition(TypeSystFontSuperposition ASuperposition);

enum TypeSystFontColor : uint8_t { fcNone, fcRed, fcGreen, fcBlue, fcOrange, fcGrayed, fcBaseColor };
enum TypeSystFontState : uint8_t { efsNormal, efsDisabled, efsDown };
// Where a superposition stands, and its "vertical-align" in HTML.
enum TypeAlignementSuperposition : uint8_t { asHerite, asHaut, asCentre, asBas };

using TypeCodeChar = char16_t;

struct TypeInfoChar {
  TypeCodeChar FCodeChar = 0;
  TypeSystFontSuperposition FSuperposition = fsNone;
  TypeAlignementSuperposition FSupVAlign = asHerite;
  std::string FSuperpositionText;
  std::string FSystString;
  TColor FontColor = clNone;
  TColor BkgColor = clNone;
  TypeSystFontColor SuperposClr = fcNone;
  TypeSystFontState PictoState = efsNormal;
  std::string HintCommentaire;

  static TypeInfoChar CreateBasic(TypeCodeChar ACode, TColor ACouleur = clNone, TypeSystFontState AEtat = efsNormal);
  static TypeInfoChar CreateFull(TypeCodeChar ACode, TypeSystFontSuperposition ASuperposition,
                                 TypeAlignementSuperposition AAlignement, TColor ACouleur = clNone,
                                 TypeSystFontColor ACouleurSuperposition = fcNone, TypeSystFontState AEtat = efsNormal);
  static TypeInfoChar CreateFullSupText(TypeCodeChar ACode, std::string_view ATexte, TypeAlignementSuperposition AAlignement,
                                        TColor ACouleur = clNone, TypeSystFontColor ACouleurSuperposition = fcNone,
                                        TypeSystFontState AEtat = efsNormal);
  // The glyphs to draw, in UTF-8: FSystString when set, else the single glyph.
  std::string CharsString() const;
};

// True when the text holds a glyph of the symbol font (a character above U+E000).
bool ContientGlypheSyst(std::string_view ATexte);
// The colour of a glyph colour in a state; fcBaseColor gives ACouleurFonte.
TColor CouleurGlyphe(TypeSystFontColor ACouleur, TypeSystFontState AEtat, TColor ACouleurFonte);
// The colour kind a superposition is drawn in when the glyph does not impose one.
TypeSystFontColor CouleurSuperposition(const TypeInfoChar& AInfo);

// The empty "systfont" element of a glyph, every attribute value escaped.
std::string BaliseCaractereSyst(const TypeInfoChar& AInfo, std::string_view ATitre = {}, int32_t ATaillePoints = 0,
                                std::string_view AStyleSupplementaire = {});

// Glyph names of the symbol font with their code points.
using TypeListeNomsIcones = std::vector<std::pair<std::string, char16_t>>;
const TypeListeNomsIcones& ListeNomsIcones();

}  // namespace qv
