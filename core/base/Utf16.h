// Character counts and positions in UTF-16 code units over our UTF-8 strings: wherever the
// system limits, cuts or counts characters, it counts them as UTF-16 units, so that the
// limits mean the same for any text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Number of UTF-16 code units of a UTF-8 text (a malformed byte counts as one unit).
size_t LongueurUtf16(std::string_view ATexte);

// Byte offset in ATexte where its first AUnites UTF-16 units end; a character that would
// be split (a surrogate pair at the edge) is left out whole.
size_t OctetsPourUnitesUtf16(std::string_view ATexte, size_t AUnites);

// The first AUnites UTF-16 units of ATexte.
inline std::string_view TronquerUtf16(std::string_view ATexte, size_t AUnites) {
  return ATexte.substr(0, OctetsPourUnitesUtf16(ATexte, AUnites));
}

// Conversions between our UTF-8 strings and UTF-16, for the routines that work on UTF-16
// units; a malformed byte or a lone surrogate becomes U+FFFD (one unit, as counted above).
std::u16string EnUtf16(std::string_view ATexte);
std::string EnUtf8(std::u16string_view ATexte);
// One code point (U+0000 to U+10FFFF) in UTF-8.
std::string CaractereEnUtf8(char32_t ACaractere);

}  // namespace qv
