// Glyphs of the symbol font: codes, colours and their HTML element.
#include "app/system/Glyphes.h"

#include <algorithm>

#include "app/system/Html.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

struct TInfoSuperposition {
  const char* Nom;
  char16_t Code;
};

constexpr TInfoSuperposition KSuperpositions[KNbSuperpositions] = {
    {"fsNone", 0},                {"fsCheckNone", 0xE98A},     {"fsCheckPartial", 0xF00C}, {"fsCheckAll", 0xF00C},
    {"fsDelete", 0xF00D},         {"fsLock", 0xF023},          {"fsUnlock", 0xF09C},       {"fsAsterisk", 0xF069},
    {"fsQuestion", 0xF128},       {"fsExclamation", 0xF12A},   {"fsExclamationRond", 0xF06A},
    {"fsInformation", 0xE99C},    {"fsMail", 0xF1FA},          {"fsPJ", 0xE974},           {"fsIndividu", 0xF007},
    {"fsZud", 0xE9B8},            {"fsPastille", 0xE9AC},      {"fsNePasDeranger", 0xE9C2}, {"fsCircle", 0xE9B7},
    {"fsAjouter", 0xF067},        {"fsLien", 0xE9ED},          {"fsEtoile", 0xF005},       {"fsRepeat", 0xF01E},
    {"fsRefresh", 0xF021},        {"fsResizeV", 0xF07D},       {"fsResizeH", 0xF07E},      {"fsArrowLeft", 0xF060},
    {"fsArrowRight", 0xF061},     {"fsArrowUp", 0xF062},       {"fsArrowDown", 0xF063},    {"fsConfig", 0xE9F8},
    {"fsVS", 0xE916},             {"fsHeure", 0xF017},         {"fsParam", 0xF013},        {"fsAbsent", 0xE935},
    {"fsEntreprise", 0xE928},     {"fsReply", 0xF112},         {"fsEditer", 0xF040},       {"fsLoupe", 0xF002},
    {"fsEleve", 0xE927},          {"fsSablier", 0xE975},       {"fsAlternance", 0xEA14},   {"fsPourCent", 0xEA0F},
    {"fsListe", 0xF03A},          {"fsCloche", 0xF0A2},        {"fsLaurier", 0xEA08},      {"fsPremierSecours", 0xF0FA},
    {"fsSensInterdit", 0xE945},   {"fsFicheTVide", 0xEA17},    {"fsFicheTPleine", 0xE9D0}, {"fsMegaphone", 0xF0A1},
    {"fsJeuExterieur", 0xF1E3},   {"fsBulleVide", 0xEA1F},     {"fsDeploye", 0xE96C},      {"fsReploye", 0xE9AA},
    {"fsPartage", 0xE970}};

// The names known for the glyphs drawn here; the other glyphs of the font are named by code.
struct TNomIcone {
  const char* Nom;
  char16_t Code;
};
constexpr TNomIcone KNomsConnus[] = {
    {"fichier_envelope", 0xEA42}, {"lock", 0xF023},     {"pushpin", 0xF08D}, {"check", 0xF00C}, {"times", 0xF00D},
    {"unlock", 0xF09C},           {"asterisk", 0xF069}, {"question", 0xF128}, {"exclamation", 0xF12A},
    {"exclamation_circle", 0xF06A}, {"user", 0xF007},   {"plus", 0xF067},    {"star", 0xF005}, {"repeat", 0xF01E},
    {"refresh", 0xF021},          {"arrows_v", 0xF07D}, {"arrows_h", 0xF07E}, {"arrow_left", 0xF060},
    {"arrow_right", 0xF061},      {"arrow_up", 0xF062}, {"arrow_down", 0xF063}, {"clock_o", 0xF017},
    {"cog", 0xF013},              {"reply", 0xF112},    {"pencil", 0xF040},  {"search", 0xF002}, {"list", 0xF03A},
    {"bell", 0xF0A2},             {"medkit", 0xF0FA},   {"bullhorn", 0xF0A1}, {"futbol_o", 0xF1E3},
    {"paper_plane", 0xF1FA}};

}  // namespace

const char* NomSuperposition(TypeSystFontSuperposition ASuperposition) {
  return ASuperposition < KNbSuperpositions ? KSuperpositions[ASuperposition].Nom : "";
}

char16_t CodeSuperposition(TypeSystFontSuperposition ASuperposition) {
  return ASuperposition < KNbSuperpositions ? KSuperpositions[ASuperposition].Code : 0;
}

TypeInfoChar TypeInfoChar::CreateBasic(TypeCodeChar ACode, TColor ACouleur, TypeSystFontState AEtat) {
  TypeInfoChar LInfo;
  LInfo.FCodeChar = ACode;
  LInfo.FontColor = ACouleur;
  LInfo.PictoState = AEtat;
  return LInfo;
}

TypeInfoChar TypeInfoChar::CreateFull(TypeCodeChar ACode, TypeSystFontSuperposition ASuperposition,
                                      TypeAlignementSuperposition AAlignement, TColor ACouleur,
                                      TypeSystFontColor ACouleurSuperposition, TypeSystFontState AEtat) {
  TypeInfoChar LInfo = CreateBasic(ACode, ACouleur, AEtat);
  LInfo.FSuperposition = ASuperposition;
  LInfo.FSupVAlign = AAlignement;
  LInfo.SuperposClr = ACouleurSuperposition;
  return LInfo;
}

TypeInfoChar TypeInfoChar::CreateFullSupText(TypeCodeChar ACode, std::string_view ATexte,
                                             TypeAlignementSuperposition AAlignement, TColor ACouleur,
                                             TypeSystFontColor ACouleurSuperposition, TypeSystFontState AEtat) {
  TypeInfoChar LInfo = CreateFull(ACode, fsNone, AAlignement, ACouleur, ACouleurSuperposition, AEtat);
  LInfo.FSuperpositionText = ATexte;
  return LInfo;
}

std::string TypeInfoChar::CharsString() const {
  if (!FSystString.empty()) return FSystString;
  return FCodeChar == 0 ? std::string() : EnUtf8(std::u16string(1, FCodeChar));
}

bool ContientGlypheSyst(std::string_view ATexte) {
  const std::u16string L = EnUtf16(ATexte);
  return std::any_of(L.begin(), L.end(), [](char16_t C) { return C > 0xE000; });
}

TColor CouleurGlyphe(TypeSystFontColor ACouleur, TypeSystFontState AEtat, TColor ACouleurFonte) {
  const bool LSombre = ModeSombre();
  if (AEtat == efsDisabled) return CouleurHexa(LSombre ? 0x6B6E77 : 0xC5C5C5);
  const bool LAppuye = AEtat == efsDown;
  const auto Choisir = [&](uint32_t ANormal, uint32_t AAppuyeOuSombre) {
    return CouleurHexa(LAppuye || LSombre ? AAppuyeOuSombre : ANormal);
  };
  switch (ACouleur) {
    case fcRed: return Choisir(0xDC001E, 0xF58B91);
    case fcGreen: return Choisir(0x008000, 0xC0DCC0);
    case fcBlue: return Choisir(0x0000FF, 0x87CEFA);
    case fcOrange: return Choisir(0xFFA500, 0xFF7F50);
    case fcGrayed: return Choisir(0x6B6E77, 0xD9DBDC);
    case fcBaseColor: return ACouleurFonte;
    default:
      if (LAppuye) return LSombre ? clBlack : clWhite;
      return LSombre ? clWhite : CouleurHexa(0x4B4B4B);
  }
}

TypeSystFontColor CouleurSuperposition(const TypeInfoChar& AInfo) {
  switch (AInfo.FSuperposition) {
    case fsCheckNone:
    case fsDelete:
    case fsVS: return fcRed;
    case fsCheckPartial: return fcGrayed;
    case fsCheckAll: return fcGreen;
    case fsLock:
    case fsNePasDeranger: return AInfo.SuperposClr == fcNone ? fcRed : AInfo.SuperposClr;
    default: return AInfo.SuperposClr;
  }
}

std::string BaliseCaractereSyst(const TypeInfoChar& AInfo, std::string_view ATitre, int32_t ATaillePoints,
                                std::string_view AStyleSupplementaire) {
  static constexpr const char* KAlignements[] = {"inherit", "top", "center", "bottom"};
  const auto Attribut = [](std::string_view ANom, std::string_view AValeur) {
    return std::string(ANom) + "=\"" + TitreHtml(AValeur) + "\" ";
  };
  std::string LBalise = "<systfont ";
  if (!ATitre.empty()) LBalise += Attribut("title", ATitre);
  if (!AInfo.FSuperpositionText.empty())
    LBalise += Attribut("systsuptxt", AInfo.FSuperpositionText);
  else
    LBalise += Attribut("systsup", NomSuperposition(AInfo.FSuperposition));
  LBalise += Attribut("systcode", AInfo.CharsString());
  std::string LStyle;
  if (ATaillePoints > 0) LStyle += Formater("font-size: %dpt;", {ATaillePoints});
  if (AInfo.FontColor != clNone) LStyle += Formater("color: %s; ", {CouleurCss(AInfo.FontColor)});
  LStyle += Formater("%s: %s;", {"vertical-align", KAlignements[AInfo.FSupVAlign <= asBas ? AInfo.FSupVAlign : asHerite]});
  if (AInfo.BkgColor != clNone) LStyle += Formater("%s: %s;", {"background-color", CouleurCss(AInfo.BkgColor)});
  LStyle += AStyleSupplementaire;
  LBalise += Attribut("style", LStyle);
  return LBalise + "/>";
}

const TypeListeNomsIcones& ListeNomsIcones() {
  static const TypeListeNomsIcones LListe = [] {
    TypeListeNomsIcones L;
    L.emplace_back("C_icon_none", 0);
    for (const TNomIcone& N : KNomsConnus) L.emplace_back(std::string("C_icon_") + N.Nom, N.Code);
    const auto Connu = [&L](char16_t C) {
      return std::any_of(L.begin(), L.end(), [C](const auto& E) { return E.second == C; });
    };
    for (const TInfoSuperposition& S : KSuperpositions)
      if (S.Code != 0 && !Connu(S.Code)) L.emplace_back(Formater("C_icon_uni%.4X", {int32_t(S.Code)}), S.Code);
    if (!Connu(0xF2D4)) L.emplace_back("C_icon_uniF2D4", 0xF2D4);
    std::sort(L.begin() + 1, L.end(), [](const auto& A, const auto& B) { return A.second < B.second; });
    return L;
  }();
  return LListe;
}

}  // namespace qv
