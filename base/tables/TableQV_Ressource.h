// The resources of the planning (teachers, groups, classes, TD groups, options, rooms), as
// far as the base's utilities read them yet: their kind, hourly cost and, for a class, how
// its modules are validated.
#pragma once

#include <cstdint>

#include "base/tables/TableQVPartielle.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeRessource {
  uint32_t Ident = 0;
  TypeGenreRessource Genre = Professeur;
  uint32_t NumeroCoutHoraire = 0;
  bool ValidationModuleAvecECTS = false;  // of a class: modules are validated with ECTS
  friend bool operator==(const TypeRessource&, const TypeRessource&) = default;
};
QV_ENREGISTREMENT(TypeRessource, Ident, Genre, NumeroCoutHoraire, ValidationModuleAvecECTS)
QV_TABLE_QV_EXTERNE(qv::TypeRessource)

class TXiRessource : public TXiTableQVPartielle<TypeRessource> {
  QV_CLASSE(TXiRessource, TXiClientServeur_)
  using TXiTableQVPartielle::TXiTableQVPartielle;
  // Teacher (the empty value) when the resource does not exist.
  TypeGenreRessource GenreRessource(uint32_t ANumero) const { return ChampDe(ANumero, &TypeRessource::Genre); }
};

}  // namespace qv
