// A reference to a resource of the planning by its genre and article number, and its
// ordered set: the part of RessourceEx.h that tables and parameters can share.
#pragma once

#include <compare>
#include <cstdint>

#include "core/base/EnsembleTrie.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = InvalideEx;
  uint32_t Numero = 0;

  void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    Genre = AGenre;
    Numero = ANumero;
  }
  void InitInvalide() { Init(InvalideEx, 0); }
  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
  // The genre first, then the number.
  friend std::strong_ordering operator<=>(const TypeRessourceEx&, const TypeRessourceEx&) = default;
};

using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx>;

}  // namespace qv
