// Run-time descriptions of value types, from which formatters write and read a value they
// only know by its address: integers, enumerations (with their value names), floats, sets,
// class references, 64-bit integers, strings, dynamic arrays (std::vector), static arrays
// (std::array, TTableauIndexe) and records described with QV_ENREGISTREMENT, with their
// fields. InfoType<T>() gives the description of T, built once.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/Ensemble.h"
#include "core/base/Guid.h"
#include "core/base/Interface.h"

namespace qv {

struct IComparateurNonType;
struct IFormatter;
enum TypeModeSerialisation : uint8_t;
// Writes the value at AContenu (mSerialise) or reads into it (mDeserialise).
using TSerialiseur_ = void (*)(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
// The string form of a type: its conversion to text and, when it has one, from text.
struct TClassStringReprDecl {
  std::string (*ToStringRepr)(const void* AValeur) = nullptr;
  bool (*FromStrinRepr)(void* AValeur, const std::string& ATexte) = nullptr;
};

// The attributes through which a type names its own comparer, serialiser and string form,
// one specialisation per type that declares one (see AttributsType.h):
//   template <> struct DefaultComparer<TypeVersion> { using Decl = TComparateurVersionDecl; };
template <class T>
struct DefaultComparer {
  using Decl = void;
};
template <class T>
struct DefaultSerializer {
  using Decl = void;
};
template <class T>
struct DefaultStringRepr {
  using Decl = void;
};

struct TInfoType;
struct TInfoChampEnregistrement {
  std::string Nom;
  size_t Offset = 0;
  const TInfoType* Type = nullptr;  // nil: a type without description
};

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
  // Every type: its size and alignment in memory.
  size_t Taille = 0;
  size_t Alignement = 0;
  // Records: the fields in declaration order.
  std::vector<TInfoChampEnregistrement> Champs;
  // Static arrays (one dimension): Element, the number of elements and the index type
  // (nil for an index counted from 0).
  size_t NombreElements = 0;
  const TInfoType* Indice = nullptr;
  // Every described type: its zero value made in raw storage, destroyed, copied over another.
  void (*Construire)(void* AAdresse) = nullptr;
  void (*Detruire)(void* AAdresse) = nullptr;
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // The attributes declared on the type (nil without).
  TRef<IComparateurNonType> (*AttributComparateur)() = nullptr;
  TSerialiseur_ (*AttributSerialiseur)() = nullptr;
  const TClassStringReprDecl* AttributStringRepr = nullptr;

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
concept TypeDecrit = requires { TDescripteurType<T>::Decrire(); };

namespace detail {
template <class T>
TInfoType AvecAttributs(TInfoType L) {
  L.Taille = sizeof(T);
  L.Alignement = alignof(T);
  L.Construire = [](void* A) { new (A) T(); };
  L.Detruire = [](void* A) { static_cast<T*>(A)->~T(); };
  L.Copier = [](const void* S, void* D) { *static_cast<T*>(D) = *static_cast<const T*>(S); };
  if constexpr (!std::is_void_v<typename DefaultComparer<T>::Decl>)
    L.AttributComparateur = [] { return DefaultComparer<T>::Decl::GetComparateur(); };
  if constexpr (!std::is_void_v<typename DefaultSerializer<T>::Decl>)
    L.AttributSerialiseur = [] { return DefaultSerializer<T>::Decl::GetSerialiseur(); };
  if constexpr (!std::is_void_v<typename DefaultStringRepr<T>::Decl>) {
    static const TClassStringReprDecl LRepr{&DefaultStringRepr<T>::Decl::ToStringRepr,
                                            &DefaultStringRepr<T>::Decl::FromStrinRepr};
    L.AttributStringRepr = &LRepr;
  }
  return L;
}
}  // namespace detail

template <class T>
const TInfoType& InfoType() {
  static const TInfoType LInfo = detail::AvecAttributs<T>(TDescripteurType<T>::Decrire());
  return LInfo;
}
// The description of T, or nil when T has none.
template <class T>
const TInfoType* InfoTypeSiDecrit() {
  if constexpr (TypeDecrit<T>)
    return &InfoType<T>();
  else
    return nullptr;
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
struct TDescripteurType<char> {
  static TInfoType Decrire() {
    TInfoType L = detail::Ordinal<uint8_t>(tkChar, "AnsiChar");
    return L;
  }
};
template <>
struct TDescripteurType<char16_t> {
  static TInfoType Decrire() { return detail::Ordinal<uint16_t>(tkWChar, "Char"); }
};
template <>
struct TDescripteurType<TGUID> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = "TGUID";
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

// An interface reference: arrays of them travel element by element through the interface's
// own serialiser.
template <class J>
struct TDescripteurType<TRef<J>> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkInterface;
    L.Nom = "IInterface";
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

// A static array indexed by an enumeration: one element per value of E.
template <class E, class T>
struct TTableauIndexe {
  static constexpr size_t Nombre = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
  std::array<T, Nombre> Elements{};
  T& operator[](E AIndice) { return Elements[static_cast<size_t>(AIndice)]; }
  const T& operator[](E AIndice) const { return Elements[static_cast<size_t>(AIndice)]; }
  friend bool operator==(const TTableauIndexe&, const TTableauIndexe&) = default;
};

namespace detail {
template <class T>
TInfoType TableauStatique(size_t ANombre, const TInfoType* AIndice) {
  TInfoType L;
  L.Genre = tkArray;
  L.Element = InfoTypeSiDecrit<T>();
  L.NombreElements = ANombre;
  L.Indice = AIndice;
  L.Nom = "array of " + (L.Element ? L.Element->Nom : std::string("?"));
  return L;
}
}  // namespace detail

template <class T, size_t N>
struct TDescripteurType<std::array<T, N>> {
  static TInfoType Decrire() { return detail::TableauStatique<T>(N, nullptr); }
};
template <class E, class T>
struct TDescripteurType<TTableauIndexe<E, T>> {
  static TInfoType Decrire() { return detail::TableauStatique<T>(TTableauIndexe<E, T>::Nombre, &InfoType<E>()); }
};

// Records declared with QV_ENREGISTREMENT (Enregistrement.h).
template <class R>
struct TDescripteurType<R, std::enable_if_t<boost::describe::has_describe_members<R>::value>> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = NomEnregistrementDecrit(static_cast<R*>(nullptr));
    const R LModele{};
    const auto* LDebut = reinterpret_cast<const unsigned char*>(&LModele);
    boost::mp11::mp_for_each<boost::describe::describe_members<R, boost::describe::mod_public>>([&](auto D) {
      using TChamp = std::remove_cvref_t<decltype(LModele.*D.pointer)>;
      const auto* LAdresse = reinterpret_cast<const unsigned char*>(&(LModele.*D.pointer));
      L.Champs.push_back({D.name, static_cast<size_t>(LAdresse - LDebut), InfoTypeSiDecrit<TChamp>()});
    });
    return L;
  }
};

}  // namespace qv
