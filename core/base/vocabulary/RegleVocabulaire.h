// The rules every vocabulary type follows: one-byte enumerations described once (their value
// names reach the formatters), their sets, a set kept in a 32-bit number, and the text forms
// of a value, of a text and of a set. Each vocabulary unit instantiates these with its tables.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"

// For types whose value names are bare words that other types share (`Classe`, `Aucune`):
// the values are always written qualified by their type.
#define QV_ENUMERATION_QUALIFIEE(NOM, ...) BOOST_DEFINE_FIXED_ENUM_CLASS(NOM, uint8_t, __VA_ARGS__)

// Enumerations of more than 52 values (the description macros stop there), given in two
// parenthesised halves: QV_ENUMERATION_LONGUE(TypeX, (v0, …, v49), (v50, …)).
#define QV_DEPLIER(...) __VA_ARGS__
#define QV_ENUMERATION_LONGUE(NOM, PREMIERS, SUIVANTS)                               \
  enum NOM : uint8_t { QV_DEPLIER PREMIERS, QV_DEPLIER SUIVANTS };                   \
  BOOST_DESCRIBE_ENUM_BEGIN(NOM)                                                     \
  BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, NOM, QV_DEPLIER PREMIERS)    \
  BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, NOM, QV_DEPLIER SUIVANTS)    \
  BOOST_DESCRIBE_ENUM_END(NOM)

namespace qv {

// The language of the built-in texts (Windows language identifier, two- and three-letter
// codes, tag): translatable, so that a translation of the program names its own language.
inline constexpr std::string_view CTextesLangueIntegree[] = {"1036", "fr", "fra", "fr-FR"};

template <class E>
constexpr size_t NbValeurs() {
  return boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
}
template <class E>
constexpr E DerniereValeur() {
  return static_cast<E>(NbValeurs<E>() - 1);
}
// The set of every value of E, as wide as its values ask (1, 2, 4 or 8 bytes).
template <class E>
using TEnsembleDe = TEnsemble<E, DerniereValeur<E>()>;

// The low bytes of a set in a number: element i gives bit i.
template <class E, E D>
uint32_t EnsembleEnCardinal(const TEnsemble<E, D>& AEnsemble) {
  uint32_t LResultat = 0;
  const auto& LOctets = AEnsemble.Octets();
  for (size_t I = 0; I < LOctets.size() && I < sizeof(uint32_t); ++I) LResultat |= uint32_t{LOctets[I]} << (8 * I);
  return LResultat;
}
// The set made of the number's low bytes; bits past the last value but within the set's
// width are kept as they came, so that the number survives a round trip.
template <class TSet>
TSet CardinalEnEnsemble(uint32_t AValeur) {
  TSet LResultat;
  auto& LOctets = LResultat.Octets();
  for (size_t I = 0; I < LOctets.size() && I < sizeof(uint32_t); ++I) LOctets[I] = static_cast<uint8_t>(AValeur >> (8 * I));
  return LResultat;
}
// Classes of static operations that keep a set in a 32-bit column, parameter or attribute.
template <class TSet>
struct TMethodesEnsemble {
  static uint32_t EnsembleEnCardinal(const TSet& A) { return qv::EnsembleEnCardinal(A); }
  static uint32_t EnsembleVersCardinal(const TSet& A) { return qv::EnsembleEnCardinal(A); }
  static TSet CardinalEnEnsemble(uint32_t A) { return qv::CardinalEnEnsemble<TSet>(A); }
};

// Text of a value from its table (one text per value in value order, empty where the value
// has none); a value without a text gives ARepli.
template <class E, size_t N>
std::string TexteDeValeur(E AValeur, const std::string_view (&ATextes)[N], std::string_view ARepli = {}) {
  static_assert(N <= NbValeurs<E>(), "more texts than values");
  const auto I = static_cast<size_t>(AValeur);
  if (I < N && !ATextes[I].empty()) return std::string(ATextes[I]);
  return std::string(ARepli);
}
// The value whose text equals ATexte exactly (case and accents count), the first one
// winning; a text that matches none gives the first value.
template <class E, size_t N>
E ValeurDeTexte(std::string_view ATexte, const std::string_view (&ATextes)[N]) {
  for (size_t I = 0; I < N; ++I)
    if (ATextes[I] == ATexte) return static_cast<E>(I);
  return static_cast<E>(0);
}
// The value's own identifier, for the text forms that exports and scripts use; empty for
// an ordinal that has no name.
template <class E>
std::string IdentifiantDeValeur(E AValeur) {
  return boost::describe::enum_to_string(AValeur, "");
}
// Text of a set: the texts of the elements present, in value order, joined by ", ".
template <class E, E D, class F>
std::string TexteDEnsemble(const TEnsemble<E, D>& AEnsemble, F ATexteValeur) {
  std::string LResultat;
  for (size_t I = 0; I < TEnsemble<E, D>::NbValeurs; ++I) {
    if (!AEnsemble.Contient(static_cast<E>(I))) continue;
    if (!LResultat.empty()) LResultat += ", ";
    LResultat += ATexteValeur(static_cast<E>(I));
  }
  return LResultat;
}

}  // namespace qv
