// The course typologies a display panel is restricted to.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiTypologieCours;
class TXiPanneauLumineux;

struct TypeRelationPanneauLumineuxTypologie {
  uint32_t Ident = 0;
  uint32_t NumeroPanneauLumineux = 0;
  uint32_t NumeroTypologie = 0;
  friend bool operator==(const TypeRelationPanneauLumineuxTypologie&, const TypeRelationPanneauLumineuxTypologie&) = default;
};
QV_ENREGISTREMENT(TypeRelationPanneauLumineuxTypologie, Ident, NumeroPanneauLumineux, NumeroTypologie)
QV_TABLE_QV_EXTERNE(qv::TypeRelationPanneauLumineuxTypologie)

class TXiRelationPanneauLumineuxTypologie_Base : public TXiTableQV<TypeRelationPanneauLumineuxTypologie> {
  QV_CLASSE(TXiRelationPanneauLumineuxTypologie_Base, TXiClientServeur_)
  TXiRelationPanneauLumineuxTypologie_Base(TXiPanneauLumineux* APanneaux, TXiTypologieCours* ATypologies);
  // The panels showing the typology, in index order.
  std::vector<uint32_t> PanneauxDeLaTypologie(uint32_t ANumeroTypologie) const;
};

class TXiRelationPanneauLumineuxTypologie : public TXiRelationPanneauLumineuxTypologie_Base {
  QV_CLASSE(TXiRelationPanneauLumineuxTypologie, TXiRelationPanneauLumineuxTypologie_Base)
  using TXiRelationPanneauLumineuxTypologie_Base::TXiRelationPanneauLumineuxTypologie_Base;
};

}  // namespace qv
