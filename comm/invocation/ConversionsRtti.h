// Conversions of values through their type descriptions, as the invocation layer uses them
// to carry enumerations and sets as plain integers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/serialisation/InfoType.h"

namespace qv {

// The ordinal of an enumeration value, or the bits of a set, described by AInfo, as an
// Integer. EConvertError "AValeur doit être un énuméré ou un ensemble" for another kind of
// type; ERangeError "Valeur hors limites" for a value outside the type's range.
int32_t EnumereEnEntier(int64_t AValeur, const TInfoType& AInfo);

template <class E>
  requires std::is_enum_v<E>
int32_t EnumereEnEntier(E AValeur) {
  return EnumereEnEntier(static_cast<int64_t>(AValeur), InfoType<E>());
}

}  // namespace qv
