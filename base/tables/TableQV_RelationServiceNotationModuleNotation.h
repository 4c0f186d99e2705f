// The marking services placed in a module, under a father service or at the top level.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeRelationServiceNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroModuleNotation = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t Ordre = 0;
  friend bool operator==(const TypeRelationServiceNotationModuleNotation&, const TypeRelationServiceNotationModuleNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationServiceNotationModuleNotation, Ident, NumeroServiceNotation, NumeroModuleNotation, NumeroServicePere, Ordre)
QV_TABLE_QV_EXTERNE(qv::TypeRelationServiceNotationModuleNotation)

class TXiRelationServiceNotationModuleNotation : public TXiTableQVPartielle<TypeRelationServiceNotationModuleNotation> {
  QV_CLASSE(TXiRelationServiceNotationModuleNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationServiceNotationModuleNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationServiceNotationModuleNotation;
  // The services placed in a module under a father (0: the top level), by rank.
  std::vector<uint32_t> ServicesDuModule(uint32_t AModule, uint32_t APere) const {
    std::vector<uint32_t> L;
    for (uint32_t R : ListePar(1, 2, &T::NumeroModuleNotation, AModule, &T::NumeroServicePere, APere))
      L.push_back(ArticleExistant(R).NumeroServiceNotation);
    return L;
  }
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const { return ListePar(2, 0, &T::NumeroServiceNotation, AService); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
