// The comparison options that enciphered values keep with them (ignore case, ignore
// accents, as a 16-bit word of the platform's option bits) and the comparison of two clear
// texts under them, through the system's locale comparison.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/Chaines.h"
#include "core/base/Comparaisons.h"

namespace qv {

inline constexpr uint16_t coIgnoreCase = 1u << 2;
inline constexpr uint16_t coIgnoreNonSpace = 1u << 4;

// The locale comparison's flags for the option bits.
constexpr uint32_t DrapeauxComparaison(uint16_t AOptions) {
  return ((AOptions & coIgnoreCase) ? NORM_IGNORECASE : 0u) | ((AOptions & coIgnoreNonSpace) ? NORM_IGNORENONSPACE : 0u);
}

// -1, 0 or 1.
inline int32_t ComparerTextes(std::string_view A, std::string_view B, uint16_t AOptions) {
  return ComparerSelonLocale(A, B, DrapeauxComparaison(AOptions));
}

}  // namespace qv
