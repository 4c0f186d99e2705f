// The subjects a display panel is restricted to.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiMatiere;
class TXiPanneauLumineux;

struct TypeRelationPanneauLumineuxMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroPanneauLumineux = 0;
  uint32_t NumeroMatiere = 0;
  friend bool operator==(const TypeRelationPanneauLumineuxMatiere&, const TypeRelationPanneauLumineuxMatiere&) = default;
};
QV_ENREGISTREMENT(TypeRelationPanneauLumineuxMatiere, Ident, NumeroPanneauLumineux, NumeroMatiere)
QV_TABLE_QV_EXTERNE(qv::TypeRelationPanneauLumineuxMatiere)

class TXiRelationPanneauLumineuxMatiere_Base : public TXiTableQV<TypeRelationPanneauLumineuxMatiere> {
  QV_CLASSE(TXiRelationPanneauLumineuxMatiere_Base, TXiClientServeur_)
  TXiRelationPanneauLumineuxMatiere_Base(TXiMatiere* AMatieres, TXiPanneauLumineux* APanneaux);
  // The panels showing the subject, in index order.
  std::vector<uint32_t> PanneauxDeLaMatiere(uint32_t ANumeroMatiere) const;
};

class TXiRelationPanneauLumineuxMatiere : public TXiRelationPanneauLumineuxMatiere_Base {
  QV_CLASSE(TXiRelationPanneauLumineuxMatiere, TXiRelationPanneauLumineuxMatiere_Base)
  using TXiRelationPanneauLumineuxMatiere_Base::TXiRelationPanneauLumineuxMatiere_Base;
};

}  // namespace qv
