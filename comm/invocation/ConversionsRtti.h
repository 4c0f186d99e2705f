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

// The enumeration value of an ordinal, as enumerations are stored and exported; ERangeError
// "Valeur hors limites" outside the type's range. ConvertirDepuisEnumere is the way back,
// under the same rule.
template <class E>
  requires std::is_enum_v<E>
E ConvertirEnEnumere(int32_t AValeur) {
  return static_cast<E>(EnumereEnEntier(AValeur, InfoType<E>()));
}
template <class E>
  requires std::is_enum_v<E>
int32_t ConvertirDepuisEnumere(E AValeur) {
  return EnumereEnEntier(AValeur);
}

}  // namespace qv
