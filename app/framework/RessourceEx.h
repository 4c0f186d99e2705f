// A reference to a resource of the planning by its genre and article number, its ordered
// set, the 32-bit form of a set of genres, the texts of genres, and the domain of cycles in
// which each resource is used.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "core/base/EnsembleTrie.h"
#include "core/base/HashMap.h"
#include "model/domains/Domaine.h"
#include "app/framework/TypeRessourceEx.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

// Bit i is the genre of ordinal i; bits 13 to 15 name no genre but can be set from 32 bits.
struct TypeGenresRessourcesEx {
  uint16_t Bits = 0;
  bool Contient(TypeGenreRessourceEx AGenre) const { return AGenre < 16 && (Bits >> AGenre) & 1; }
  void Inclure(TypeGenreRessourceEx AGenre) { Bits = static_cast<uint16_t>(Bits | (1u << AGenre)); }
  friend bool operator==(const TypeGenresRessourcesEx&, const TypeGenresRessourcesEx&) = default;
};

class TMethodesGenresRessources : public TClasseNonInstanciable {
public:
  static uint32_t GenresRessourcesExEnCardinal(TypeGenresRessourcesEx AValeur) { return AValeur.Bits; }
  // The low 16 bits; the high ones are dropped.
  static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(uint32_t AValeur) {
    return {static_cast<uint16_t>(AValeur & 0xFFFF)};
  }
};

// "ProfesseurEx" ...; a value without a name of its own shows "GenreEx" and its ordinal.
std::string GenreRessourceExEnChaine(TypeGenreRessourceEx AGenre);
// The members' texts in increasing ordinal, separated by ", ".
std::string GenresRessourcesExEnChaine(TypeGenresRessourcesEx AGenres);

// Equal with the same genre and number; hash = number × 256 | genre, on 32 bits.
struct TComparateurRessourceEx {
  static bool Egaux(const TypeRessourceEx& A, const TypeRessourceEx& B) { return A == B; }
  static uint32_t Hachage(const TypeRessourceEx& A) { return A.Numero * 256u | A.Genre; }
};

template <>
struct THachageDefaut<TypeRessourceEx> {
  size_t operator()(const TypeRessourceEx& A) const noexcept { return TComparateurRessourceEx::Hachage(A); }
};

class TDomaineCycleParRessourceEx {
public:
  // The union of the resource's domain and ADomaine, or ADomaine for a new resource.
  void Ajouter(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);
  void Ajouter(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  bool TryGetValue(const TypeRessourceEx& ARessource, TypeDomaine& ADomaine) const {
    return FDomaines.TryGetValue(ARessource, ADomaine);
  }
  int32_t Count() const { return FDomaines.Count(); }

private:
  THashMap<TypeRessourceEx, TypeDomaine> FDomaines;
};

}  // namespace qv
