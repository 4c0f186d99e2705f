// The resources a display panel shows.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiPanneauLumineux;
class TXiRessource;

struct TypeRelationPanneauLumineuxRessource {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroPanneauLumineux = 0;
  friend bool operator==(const TypeRelationPanneauLumineuxRessource&, const TypeRelationPanneauLumineuxRessource&) = default;
};
QV_ENREGISTREMENT(TypeRelationPanneauLumineuxRessource, Ident, NumeroRessource, NumeroPanneauLumineux)
QV_TABLE_QV_EXTERNE(qv::TypeRelationPanneauLumineuxRessource)

class TXiRelationPanneauLumineuxRessource_Base : public TXiTableQV<TypeRelationPanneauLumineuxRessource> {
  QV_CLASSE(TXiRelationPanneauLumineuxRessource_Base, TXiClientServeur_)
  TXiRelationPanneauLumineuxRessource_Base(TXiPanneauLumineux* APanneaux, TXiRessource* ARessources);

  uint32_t ChercherRelation(uint32_t ANumeroPanneauLumineux, uint32_t ANumeroRessource) const;
  std::vector<uint32_t> RelationsDuPanneau(uint32_t ANumeroPanneauLumineux) const;
  std::vector<uint32_t> PanneauxDeLaRessource(uint32_t ANumeroRessource) const;
};

class TXiRelationPanneauLumineuxRessource : public TXiRelationPanneauLumineuxRessource_Base {
  QV_CLASSE(TXiRelationPanneauLumineuxRessource, TXiRelationPanneauLumineuxRessource_Base)
  using TXiRelationPanneauLumineuxRessource_Base::TXiRelationPanneauLumineuxRessource_Base;
};

}  // namespace qv
