// The partition each TD group or option belongs to.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeRelationRessourcePartition {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroPartition = 0;
  friend bool operator==(const TypeRelationRessourcePartition&, const TypeRelationRessourcePartition&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourcePartition, Ident, NumeroRessource, NumeroPartition)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourcePartition)

class TXiRelationRessourcePartition : public TXiTableQVPartielle<TypeRelationRessourcePartition> {
  QV_CLASSE(TXiRelationRessourcePartition, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationRessourcePartition(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationRessourcePartition;
  // The partition of a TD group or option; 0 when none.
  uint32_t PartitionDeLaRessource(uint32_t ARessource) const {
    return ChampDe(NumeroPar(1, 0, &T::NumeroRessource, ARessource), &T::NumeroPartition);
  }
  std::vector<uint32_t> RessourcesDeLaPartition(uint32_t APartition) const {
    std::vector<uint32_t> L;
    for (uint32_t R : ListePar(2, 0, &T::NumeroPartition, APartition)) L.push_back(ArticleExistant(R).NumeroRessource);
    return L;
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
