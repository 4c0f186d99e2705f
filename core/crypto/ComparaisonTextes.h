// Text helpers the ciphered values need: UTF-8 reading and writing, trimming, and the
// comparison of two texts under the platform's comparison options (ignore case, ignore
// accents). Until the system's collation is available the order is that of code points
// after the folding the options ask for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The platform's comparison options as a 16-bit word.
inline constexpr uint16_t coIgnoreCase = 1u << 2;
inline constexpr uint16_t coIgnoreNonSpace = 1u << 4;

// One character from APosition, which moves past it; a malformed sequence gives U+FFFD
// and moves one byte.
char32_t LireCaractereUtf8(std::string_view ATexte, size_t& APosition);
void AjouterUtf8(std::string& ATexte, char32_t ACaractere);
// A UTF-16 text (little-endian units) as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16EnUtf8(std::u16string_view ATexte);

// The text without spaces and control characters at both ends.
std::string_view Rogner(std::string_view ATexte);

// -1, 0 or 1.
int32_t ComparerTextes(std::string_view A, std::string_view B, uint16_t AOptions);

}  // namespace qv
