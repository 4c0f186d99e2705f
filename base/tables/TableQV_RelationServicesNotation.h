// Marking services in two levels: a father service and its sub-services.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypeRelationServicesNotation {
  uint32_t Ident = 0;
  uint32_t NumeroFils = 0;
  uint32_t NumeroPere = 0;
  friend bool operator==(const TypeRelationServicesNotation&, const TypeRelationServicesNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationServicesNotation, Ident, NumeroFils, NumeroPere)
QV_TABLE_QV_EXTERNE(qv::TypeRelationServicesNotation)

class TXiRelationServicesNotation : public TXiTableQVPartielle<TypeRelationServicesNotation> {
  QV_CLASSE(TXiRelationServicesNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationServicesNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  // The sub-services of a father, ascending.
  std::vector<uint32_t> ServicesFils(uint32_t APere) const {
    std::vector<uint32_t> L;
    for (uint32_t R : ListePar(2, 1, &TypeRelationServicesNotation::NumeroPere, APere))
      L.push_back(ArticleExistant(R).NumeroFils);
    return L;
  }
  // The father of a sub-service; 0 when the service has none.
  uint32_t ServicePere(uint32_t AFils) const {
    return ChampDe(NumeroPar(1, 0, &TypeRelationServicesNotation::NumeroFils, AFils), &TypeRelationServicesNotation::NumeroPere);
  }
  bool ASousServices(uint32_t AService) const { return NumeroPar(2, 1, &TypeRelationServicesNotation::NumeroPere, AService) != 0; }
  bool ExisteRelation(uint32_t AService) const { return NumeroPar(1, 0, &TypeRelationServicesNotation::NumeroFils, AService) != 0; }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
