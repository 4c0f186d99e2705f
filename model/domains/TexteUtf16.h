// UTF-16 forms of our UTF-8 texts where a stored value or a checksum is defined on them.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The UTF-16LE bytes of a UTF-8 text (a malformed byte becomes U+FFFD).
std::string EnUtf16LE(std::string_view ATexte);

}  // namespace qv
