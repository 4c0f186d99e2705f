// Whether a person reaches the web spaces. Stored as one byte (0 access, 1 no access); the
// product tables and the person records name the two values differently, so both names
// stand for the same ordinals.
#pragma once

#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeEspacePointWeb, AccesEspaceZud, PasAccesEspaceZud)
inline constexpr TypeEspacePointWeb AccesEspaceWeb = AccesEspaceZud;
inline constexpr TypeEspacePointWeb PasAccesEspaceWeb = PasAccesEspaceZud;

}  // namespace qv
