// HTML fragments. Numeric character references are decoded as browsers do: the Windows-1252
// reading of 128..159, U+FFFD for NUL, surrogates and values past U+10FFFF, nothing for the
// code points a document may not hold.
#include "app/system/Html.h"

#include <algorithm>

#include "app/system/EntitesHtml.h"
#include "core/base/Chaines.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

void RemplacerTout(std::string& ATexte, std::string_view ACherche, std::string_view ARemplace) {
  for (size_t P = ATexte.find(ACherche); P != std::string::npos; P = ATexte.find(ACherche, P + ARemplace.size()))
    ATexte.replace(P, ACherche.size(), ARemplace);
}

char16_t MinusculeAscii(char16_t C) { return (C >= u'A' && C <= u'Z') ? char16_t(C - u'A' + u'a') : C; }

bool CommencePar(std::u16string_view ATexte, std::u16string_view APrefixe) {
  return ATexte.size() >= APrefixe.size() &&
         std::equal(APrefixe.begin(), APrefixe.end(), ATexte.begin(),
                    [](char16_t A, char16_t B) { return MinusculeAscii(A) == MinusculeAscii(B); });
}

// Tags whose place in a text is a break between lines.
constexpr std::u16string_view KBalisesBloc[] = {u"br /", u"ol", u"/ol", u"ul", u"/ul", u"/li",
                                                u"p",    u"/p", u"div", u"/div", u"br/"};

constexpr char32_t KWindows1252[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                       0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

// The text a numeric reference stands for.
std::string CaractereReference(uint32_t ACode) {
  if (ACode == 0) return CaractereEnUtf8(0xFFFD);
  if (ACode == 0x0D) return "\r";
  if (ACode >= 0x80 && ACode <= 0x9F) return CaractereEnUtf8(KWindows1252[ACode - 0x80]);
  if ((ACode >= 0xD800 && ACode <= 0xDFFF) || ACode > 0x10FFFF) return CaractereEnUtf8(0xFFFD);
  const bool LInterdit = (ACode >= 0x01 && ACode <= 0x08) || ACode == 0x0B || (ACode >= 0x0E && ACode <= 0x1F) ||
                         ACode == 0x7F || (ACode >= 0xFDD0 && ACode <= 0xFDEF) || (ACode & 0xFFFE) == 0xFFFE;
  return LInterdit ? std::string() : CaractereEnUtf8(ACode);
}

// Reads "&#…" at APosition (the "&"); the length read, 0 when it is no reference.
size_t LireReferenceNumerique(std::string_view ATexte, size_t APosition, std::string& AResultat) {
  size_t P = APosition + 2;
  const bool LHexa = P < ATexte.size() && (ATexte[P] == 'x' || ATexte[P] == 'X');
  if (LHexa) ++P;
  const size_t LDebut = P;
  uint32_t LCode = 0;
  for (; P < ATexte.size(); ++P) {
    const char C = ATexte[P];
    int V = -1;
    if (C >= '0' && C <= '9') V = C - '0';
    else if (LHexa && C >= 'a' && C <= 'f') V = C - 'a' + 10;
    else if (LHexa && C >= 'A' && C <= 'F') V = C - 'A' + 10;
    if (V < 0) break;
    LCode = std::min<uint32_t>(LCode * (LHexa ? 16 : 10) + uint32_t(V), 0x110000);
  }
  if (P == LDebut) return 0;
  if (P < ATexte.size() && ATexte[P] == ';') ++P;
  AResultat += CaractereReference(LCode);
  return P - APosition;
}

size_t LireReferenceNommee(std::string_view ATexte, size_t APosition, std::string& AResultat) {
  const size_t LFin = ATexte.find(';', APosition + 1);
  if (LFin == std::string_view::npos || LFin - APosition > 33) return 0;
  const std::string_view LNom = ATexte.substr(APosition + 1, LFin - APosition - 1);
  if (LNom == "apos") {
    AResultat += '\'';
    return LFin + 1 - APosition;
  }
  const auto& T = entites_html::KEntites;
  const auto I = std::lower_bound(std::begin(T), std::end(T), LNom,
                                  [](const entites_html::TEntite& E, std::string_view N) { return E.Nom < N; });
  if (I == std::end(T) || I->Nom != LNom) return 0;
  AResultat += CaractereEnUtf8(I->Code);
  return LFin + 1 - APosition;
}

}  // namespace

std::string EchapperHtml(std::string_view ATexte) {
  std::string LTexte(ATexte);
  RemplacerTout(LTexte, "&", "&amp;");
  RemplacerTout(LTexte, "<", "&lt;");
  RemplacerTout(LTexte, ">", "&gt;");
  RemplacerTout(LTexte, "\"", "&quot;");
  return LTexte;
}

std::string EchapperHtmlMultiligne(std::string_view ATexte) {
  std::string LTexte = EchapperHtml(ATexte);
  RemplacerTout(LTexte, "\r\n", "<br />");
  return LTexte;
}

std::string SupprimerCaracteres(std::string_view ATexte, std::string_view ACaracteres, bool AGarderBlancs) {
  std::string LTexte;
  LTexte.reserve(ATexte.size());
  for (char C : ATexte) {
    if (ACaracteres.find(C) != std::string_view::npos) continue;
    if (!AGarderBlancs && C == ' ' && !LTexte.empty() && LTexte.back() == ' ') continue;
    LTexte.push_back(C);
  }
  return LTexte;
}

std::string TitreHtml(std::string_view ATitre) { return SupprimerCaracteres(EchapperHtml(ATitre), KCaracteresControle, true); }

std::string StyleFonteHtml(uint8_t AStyle) {
  if ((AStyle & (KFonteGras | KFonteItalique | KFonteSouligne | KFonteBarre)) == 0)
    return "text-decoration:none; font-weight: normal; font-style: normal;";
  std::string LStyle = Formater("%s:%s;", {"font-weight", (AStyle & KFonteGras) ? "bold" : "normal"});
  if (AStyle & KFonteItalique) LStyle += Formater(" %s:%s;", {"font-style", "italic"});
  // Both lines go in one declaration: a second text-decoration would replace the first.
  std::string LDecoration;
  if (AStyle & KFonteSouligne) LDecoration = "underline";
  if (AStyle & KFonteBarre) LDecoration += LDecoration.empty() ? "line-through" : " line-through";
  if (!LDecoration.empty()) LStyle += Formater(" %s:%s;", {"text-decoration", LDecoration});
  return LStyle;
}

std::string TexteStyleHtml(std::string_view ATexte, uint8_t AStyle) {
  return "<span style=\"" + StyleFonteHtml(AStyle) + "\">" + std::string(ATexte) + "</span>";
}

std::string StyleCouleursHtml(const TypeCouleursHtml& ACouleurs) {
  std::string LStyle;
  if (ACouleurs.Texte != clNone) LStyle += Formater("%s: %s;", {"color", CouleurCss(ACouleurs.Texte)});
  if (ACouleurs.Fond != clNone) LStyle += Formater("%s: %s;", {"background-color", CouleurCss(ACouleurs.Fond)});
  if (ACouleurs.Bordure != clNone) LStyle += Formater("%s: 1px %s solid;", {"border", CouleurCss(ACouleurs.Bordure)});
  return LStyle;
}

std::string SpanCouleursHtml(std::string_view ATexte, const TypeCouleursHtml& ACouleurs, std::string_view AAttributs) {
  if (ACouleurs.Texte == clNone && ACouleurs.Fond == clNone && ACouleurs.Bordure == clNone) return std::string(ATexte);
  return Formater("<span %s style=\"%s\">%s</span>", {AAttributs, StyleCouleursHtml(ACouleurs), ATexte});
}

std::string MargeHtml(const TRect& AMarges, bool AEnAttribut) {
  if (AMarges == TRect{}) return {};
  const std::string LStyle =
      Formater("%s: %dpx %dpx %dpx %dpx;", {"margin", AMarges.Top, AMarges.Right, AMarges.Bottom, AMarges.Left});
  return AEnAttribut ? Formater("style=\"%s\"", {LStyle}) : LStyle;
}

std::string ImageHtml(std::string_view ADonneesBase64, TypeImageHtml AGenre, const TRect& AMarges, std::string_view ATitre,
                      std::string_view AId) {
  static constexpr const char* KPrefixes[] = {"data:image/png;base64,",  "data:image/jpg;base64,",
                                              "data:image/gif;base64,",  "data:image/tiff;base64,",
                                              "data:image/bmp;base64,",  "data:image/x-wmf;base64,",
                                              "data:image/x-emf;base64,"};
  const std::string LId = AId.empty() ? std::string() : Formater("id=\"%s\" ", {TitreHtml(AId)});
  const std::string LTitre = ATitre.empty() ? std::string() : Formater("title=\"%s\" ", {TitreHtml(ATitre)});
  const char* LPrefixe = KPrefixes[AGenre <= ihEmf ? AGenre : ihPng];
  return Formater("<img %s%s%s src=\"%s%s\"/>",
                  {LId, LTitre, MargeHtml(AMarges, true), LPrefixe, EchapperHtml(ADonneesBase64)});
}

std::string DecoderEntitesHtml(std::string_view ATexte) {
  std::string LResultat;
  LResultat.reserve(ATexte.size());
  for (size_t P = 0; P < ATexte.size();) {
    if (ATexte[P] == '&' && P + 1 < ATexte.size()) {
      const size_t LLu = ATexte[P + 1] == '#' ? LireReferenceNumerique(ATexte, P, LResultat)
                                              : LireReferenceNommee(ATexte, P, LResultat);
      if (LLu > 0) {
        P += LLu;
        continue;
      }
    }
    LResultat.push_back(ATexte[P++]);
  }
  return LResultat;
}

std::string HtmlEnTexte(std::string_view AHtml, std::string_view ASeparateur) {
  const std::u16string LHtml = EnUtf16(AHtml);
  const std::u16string LSeparateur = EnUtf16(ASeparateur);
  std::u16string LTexte;
  LTexte.reserve(LHtml.size());
  for (size_t I = 0; I < LHtml.size();) {
    if (LHtml[I] != u'<') {
      LTexte.push_back(LHtml[I++]);
      continue;
    }
    const size_t LFin = LHtml.find(u'>', I + 1);
    if (LFin == std::u16string::npos) {
      LTexte.append(LHtml, I);
      break;
    }
    const std::u16string_view LContenu = std::u16string_view(LHtml).substr(I + 1, std::min<size_t>(6, LFin - I - 1));
    const bool LBloc = std::any_of(std::begin(KBalisesBloc), std::end(KBalisesBloc),
                                   [&](std::u16string_view B) { return CommencePar(LContenu, B); });
    if (LBloc && LHtml.size() - (LFin + 1) > 6 && LSeparateur.size() < LFin - I) LTexte += LSeparateur;
    I = LFin + 1;
  }
  std::string LResultat = DecoderEntitesHtml(EnUtf8(LTexte));
  RemplacerTout(LResultat, "\xC2\xA0", " ");
  return Rogner(LResultat);
}

}  // namespace qv
