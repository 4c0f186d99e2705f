// The colour a new article takes when none is chosen: the button-face system colour, kept in
// articles as the value the stored bases have always held.
#pragma once

#include <cstdint>

namespace qv {

inline constexpr uint32_t CouleurFaceBouton = 0xFF00000F;

}  // namespace qv
