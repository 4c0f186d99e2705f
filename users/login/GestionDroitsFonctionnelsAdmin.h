// The administrative functional rights of the users' groups, as the application registers
// them in its extensions: one yes or no per position of the rights of the administration
// side (positions 0 to 125). Readers take a position beyond the array given as not granted.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

using TypeDroitsFonctionnelsAdmin = std::vector<bool>;

inline constexpr int32_t KNombreDroitsFonctionnelsAdmin = 126;

struct IGestionDroitsFonctionnelsAdmin : IInterface {
  QV_INTERFACE("{3C8E2B7A-51D4-4F0E-9B6A-7D2C1E8F4A93}");
  // The rights of a group of the users base, by position.
  virtual TypeDroitsFonctionnelsAdmin DroitsDuGroupe(uint32_t ANumeroGroupe) = 0;
};

// Position APosition of ADroits; false beyond the array.
inline bool DroitFonctionnelAdmin(const TypeDroitsFonctionnelsAdmin& ADroits, int32_t APosition) {
  return APosition >= 0 && static_cast<size_t>(APosition) < ADroits.size() && ADroits[APosition];
}

}  // namespace qv
