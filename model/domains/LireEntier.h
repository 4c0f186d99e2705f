// The integer reader that texts typed by users and stored in settings go through:
// leading blanks, an optional sign, then decimal digits or a "$"/"0x" hexadecimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// The value when the whole text is one integer that fits 32 bits, else nothing.
std::optional<int32_t> LireEntier(std::string_view ATexte);

// The text without blanks (spaces, tabs, line ends) at both ends.
std::string_view SansBlancs(std::string_view ATexte);

}  // namespace qv
