// HTML fragments the server writes into mails, web texts and captions: escaping, font and
// colour styles, margins, embedded pictures, and the plain text of a fragment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/system/Couleurs.h"
#include "app/system/Geometrie.h"

namespace qv {

// The control characters (U+0000 to U+001F), as titles drop them.
inline constexpr std::string_view KCaracteresControle{
    "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F",
    32};

std::string EchapperHtml(std::string_view ATexte);
// Escaped, each CR LF becoming "<br />".
std::string EchapperHtmlMultiligne(std::string_view ATexte);
// Removes every character of ACaracteres (ASCII); unless blanks are kept, a blank that follows
// a blank goes too.
std::string SupprimerCaracteres(std::string_view ATexte, std::string_view ACaracteres, bool AGarderBlancs);
// A title attribute's value: escaped, control characters removed.
std::string TitreHtml(std::string_view ATitre);

// Font flags of the HTML styles.
inline constexpr uint8_t KFonteGras = 1;
inline constexpr uint8_t KFonteItalique = 2;
inline constexpr uint8_t KFonteSouligne = 4;
inline constexpr uint8_t KFonteBarre = 8;

std::string StyleFonteHtml(uint8_t AStyle);
std::string TexteStyleHtml(std::string_view ATexte, uint8_t AStyle);

struct TypeCouleursHtml {
  TColor Texte = clNone;
  TColor Fond = clNone;
  TColor Bordure = clNone;
};
std::string StyleCouleursHtml(const TypeCouleursHtml& ACouleurs);
std::string SpanCouleursHtml(std::string_view ATexte, const TypeCouleursHtml& ACouleurs, std::string_view AAttributs = {});

// "margin: top right bottom left;" of a rectangle of margins (empty when all are 0).
std::string MargeHtml(const TRect& AMarges, bool AEnAttribut);

enum TypeImageHtml : uint8_t { ihPng, ihJpg, ihGif, ihTiff, ihBmp, ihWmf, ihEmf };
// An img element of base64 data of the given kind.
std::string ImageHtml(std::string_view ADonneesBase64, TypeImageHtml AGenre, const TRect& AMarges = {},
                      std::string_view ATitre = {}, std::string_view AId = {});

// The text of an HTML fragment: block tags become ASeparateur, other tags go, character
// references are decoded, no-break spaces become blanks, and the result is trimmed.
std::string HtmlEnTexte(std::string_view AHtml, std::string_view ASeparateur);
inline std::string HtmlEnTexteMultiligne(std::string_view AHtml) { return HtmlEnTexte(AHtml, "\r\n"); }
inline std::string HtmlEnTexteSurUneLigne(std::string_view AHtml) { return HtmlEnTexte(AHtml, " "); }
// Decodes numeric and named character references (those of HTML 4 and "&apos;").
std::string DecoderEntitesHtml(std::string_view ATexte);

}  // namespace qv
