// The sons of each father course; a son has at most one father.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Cours.h"

namespace qv {

struct TypeRelationParenteCours {
  uint32_t Ident = 0;
  uint32_t NumeroCoursPere = 0;
  uint32_t NumeroCoursFils = 0;
  friend bool operator==(const TypeRelationParenteCours&, const TypeRelationParenteCours&) = default;
};
QV_ENREGISTREMENT(TypeRelationParenteCours, Ident, NumeroCoursPere, NumeroCoursFils)
QV_TABLE_QV_EXTERNE(qv::TypeRelationParenteCours)

class TXiRelationParenteCours_Base : public TXiTableQV<TypeRelationParenteCours> {
  QV_CLASSE(TXiRelationParenteCours_Base, TXiClientServeur_)
  explicit TXiRelationParenteCours_Base(TXiCours* ACours);

  uint32_t RelationDuFils(uint32_t ANumeroCoursFils) const {
    return NumeroPar(2, 0, &TypeRelationParenteCours::NumeroCoursFils, ANumeroCoursFils);
  }
  // By increasing son number.
  std::vector<uint32_t> RelationsDuPere(uint32_t ANumeroCoursPere) const {
    return ListePar(1, 1, &TypeRelationParenteCours::NumeroCoursPere, ANumeroCoursPere);
  }
  std::vector<uint32_t> CoursFils(uint32_t ANumeroCoursPere) const;
  // 0 for a course that is nobody's son.
  uint32_t CoursPere(uint32_t ANumeroCoursFils) const {
    return ChampDe(RelationDuFils(ANumeroCoursFils), &TypeRelationParenteCours::NumeroCoursPere);
  }
  // The union of the weeks of the placed sons.
  TypeDomaine DomainePlaceDesFils(uint32_t ANumeroCoursPere) const;

private:
  TXiCours* FCours;  // not owned
};

class TXiRelationParenteCours : public TXiRelationParenteCours_Base {
  QV_CLASSE(TXiRelationParenteCours, TXiRelationParenteCours_Base)
  using TXiRelationParenteCours_Base::TXiRelationParenteCours_Base;
};

}  // namespace qv
