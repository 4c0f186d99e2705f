// The resources of a marking service: classes, TD groups, options and teachers, current or
// former.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeRelationRessourceServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreTableHistorique GenreRessourceHistorique = TH_Eleve;
  friend bool operator==(const TypeRelationRessourceServiceNotation&, const TypeRelationRessourceServiceNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourceServiceNotation, Ident, NumeroServiceNotation, NumeroRessource, GenreRessourceHistorique)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourceServiceNotation)

class TXiRelationRessourceServiceNotation : public TXiTableQVPartielle<TypeRelationRessourceServiceNotation> {
  QV_CLASSE(TXiRelationRessourceServiceNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationRessourceServiceNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationRessourceServiceNotation;
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const { return ListePar(1, 1, &T::NumeroServiceNotation, AService); }
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreTableHistorique AGenre) const {
    return ListePar(2, 0, &T::NumeroRessource, ARessource, &T::GenreRessourceHistorique, AGenre);
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
