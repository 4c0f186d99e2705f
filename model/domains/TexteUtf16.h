// UTF-16 and code-point forms of our UTF-8 texts, where a stored value, a checksum or a
// character-by-character reading is defined on them.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The UTF-16LE bytes of a UTF-8 text (a malformed byte becomes U+FFFD).
std::string EnUtf16LE(std::string_view ATexte);

// Code points of a UTF-8 text (U+FFFD for a malformed byte) and back.
std::u32string EnUtf32(std::string_view ATexte);
std::string EnUtf8(std::u32string_view ATexte);

}  // namespace qv
