// Run-time descriptions of value types, from which formatters write and read a value they
// only know by its address: integers, enumerations (with their value names), floats, sets,
// class references, 64-bit integers, strings and dynamic arrays (std::vector).
// InfoType<T>() gives the description of T, built once.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/Ensemble.h"

namespace qv {

enum TypeGenreType : uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar, tkLString,
  tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString, tkClassRef, tkPointer,
  tkProcedure, tkMRecord,
};
const char* NomGenreType(TypeGenreType AGenre);

enum TypeStockageOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TypeFlottant : uint8_t { ftSingle, ftDouble, ftAutre };

struct TInfoType {
  TypeGenreType Genre = tkUnknown;
  std::string Nom;
  // Integers and enumerations.
  TypeStockageOrdinal Stockage = otSLong;
  int32_t Minimum = 0;
  int32_t Maximum = 0;
  std::vector<std::string> Noms;  // enumeration values, by ordinal from Minimum
  // Sets: the element enumeration; dynamic arrays: the element type (may be missing).
  const TInfoType* Element = nullptr;
  size_t TailleMemoire = 0;  // sets: bytes the value occupies
  TypeFlottant Flottant = ftDouble;
  int64_t Minimum64 = 0;  // 64-bit integers: 0 means unsigned
  // Dynamic arrays.
  size_t (*NbElements)(const void* ATableau) = nullptr;
  void (*Redimensionner)(void* ATableau, size_t ANb) = nullptr;
  void* (*AdresseElement)(void* ATableau, size_t AIndice) = nullptr;

  // The ordinal of an enumeration value name, compared without regard to case; -1 when
  // none matches (a name of 256 characters or more matches nothing).
  int32_t OrdinalDeNom(std::string_view ANom) const;
  // Sets: the first ordinal held by the first byte, and the bytes a stream holds.
  int32_t BaseEnsemble() const;
  size_t TailleStockeeEnsemble() const;
};

template <class T, class = void>
struct TDescripteurType;  // specialised below for each kind of type

template <class T>
const TInfoType& InfoType() {
  static const TInfoType LInfo = TDescripteurType<T>::Decrire();
  return LInfo;
}

namespace detail {
template <class T>
TInfoType Ordinal(TypeGenreType AGenre, const char* ANom) {
  TInfoType L;
  L.Genre = AGenre;
  L.Nom = ANom;
  constexpr bool S = std::is_signed_v<T>;
  L.Stockage = sizeof(T) == 1 ? (S ? otSByte : otUByte) : sizeof(T) == 2 ? (S ? otSWord : otUWord) : (S ? otSLong : otULong);
  L.Minimum = static_cast<int32_t>(std::numeric_limits<T>::min());
  L.Maximum = static_cast<int32_t>(std::numeric_limits<T>::max());
  return L;
}
}  // namespace detail

#define QV_DESCRIPTEUR_ENTIER(TYPE, NOM)                                             \
  template <>                                                                       \
  struct TDescripteurType<TYPE> {                                                   \
    static TInfoType Decrire() { return detail::Ordinal<TYPE>(tkInteger, NOM); }    \
  };
QV_DESCRIPTEUR_ENTIER(int8_t, "ShortInt")
QV_DESCRIPTEUR_ENTIER(uint8_t, "Byte")
QV_DESCRIPTEUR_ENTIER(int16_t, "SmallInt")
QV_DESCRIPTEUR_ENTIER(uint16_t, "Word")
QV_DESCRIPTEUR_ENTIER(int32_t, "Integer")
QV_DESCRIPTEUR_ENTIER(uint32_t, "Cardinal")
#undef QV_DESCRIPTEUR_ENTIER

template <>
struct TDescripteurType<int64_t> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkInt64;
    L.Nom = "Int64";
    L.Minimum64 = INT64_MIN;
    return L;
  }
};
template <>
struct TDescripteurType<uint64_t> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkInt64;
    L.Nom = "UInt64";
    return L;
  }
};
template <>
struct TDescripteurType<float> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkFloat;
    L.Nom = "Single";
    L.Flottant = ftSingle;
    return L;
  }
};
template <>
struct TDescripteurType<double> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkFloat;
    L.Nom = "Double";
    return L;
  }
};
template <>
struct TDescripteurType<std::string> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkUString;
    L.Nom = "string";
    return L;
  }
};
// Booleans are the enumeration (False, True) on one byte.
template <>
struct TDescripteurType<bool> {
  static TInfoType Decrire() {
    TInfoType L = detail::Ordinal<uint8_t>(tkEnumeration, "Boolean");
    L.Maximum = 1;
    L.Noms = {"False", "True"};
    return L;
  }
};
template <>
struct TDescripteurType<TClasse> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkClass;
    L.Nom = "TClass";
    return L;
  }
};

// Enumerations declared with QV_ENUMERATION.
template <class E>
struct TDescripteurType<E, std::enable_if_t<boost::describe::has_describe_enumerators<E>::value>> {
  static TInfoType Decrire() {
    TInfoType L = detail::Ordinal<std::underlying_type_t<E>>(tkEnumeration, "");
    L.Minimum = 0;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
      if (static_cast<size_t>(D.value) >= L.Noms.size()) L.Noms.resize(static_cast<size_t>(D.value) + 1);
      L.Noms[static_cast<size_t>(D.value)] = D.name;
    });
    L.Maximum = static_cast<int32_t>(L.Noms.size()) - 1;
    return L;
  }
};

template <class E, E Dernier>
struct TDescripteurType<TEnsemble<E, Dernier>> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkSet;
    L.Element = &InfoType<E>();
    L.TailleMemoire = TEnsemble<E, Dernier>::Taille;
    return L;
  }
};

template <class T>
struct TDescripteurType<std::vector<T>> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkDynArray;
    L.Nom = "TArray<" + InfoType<T>().Nom + ">";
    L.Element = &InfoType<T>();
    L.NbElements = [](const void* A) { return static_cast<const std::vector<T>*>(A)->size(); };
    L.Redimensionner = [](void* A, size_t N) { static_cast<std::vector<T>*>(A)->resize(N); };
    L.AdresseElement = [](void* A, size_t I) -> void* { return &(*static_cast<std::vector<T>*>(A))[I]; };
    return L;
  }
};

}  // namespace qv
