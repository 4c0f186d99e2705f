// The additional messages of a display panel: a text, its position on the panel and the date
// intervals in which it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "model/domains/IntervalDateTime.h"

namespace qv {

class TXiPanneauLumineux;

struct TypeInfoComplementairePanneauxLumineux {
  uint32_t Ident = 0;
  uint32_t NumeroPanneauLumineux = 0;
  int32_t Ordre = 0;
  std::string InfoMessage;
  TIntervalDatetimeDynArray Dates;
  friend bool operator==(const TypeInfoComplementairePanneauxLumineux&, const TypeInfoComplementairePanneauxLumineux&) = default;
};
QV_ENREGISTREMENT(TypeInfoComplementairePanneauxLumineux, Ident, NumeroPanneauLumineux, Ordre, InfoMessage, Dates)
QV_TABLE_QV_EXTERNE(qv::TypeInfoComplementairePanneauxLumineux)

class TXiInfoComplementairePanneauxLumineux_Base : public TXiTableQV<TypeInfoComplementairePanneauxLumineux> {
  QV_CLASSE(TXiInfoComplementairePanneauxLumineux_Base, TXiClientServeur_)
  explicit TXiInfoComplementairePanneauxLumineux_Base(TXiPanneauLumineux* APanneaux);

  // 0 when the panel has no message at that position.
  uint32_t InfoDeLOrdre(uint32_t ANumeroPanneau, int32_t AOrdre) const;
  // The panel's messages in the order of their texts.
  std::vector<uint32_t> InfosDuPanneau(uint32_t ANumeroPanneau) const;
};

class TXiInfoComplementairePanneauxLumineux : public TXiInfoComplementairePanneauxLumineux_Base {
  QV_CLASSE(TXiInfoComplementairePanneauxLumineux, TXiInfoComplementairePanneauxLumineux_Base)
  using TXiInfoComplementairePanneauxLumineux_Base::TXiInfoComplementairePanneauxLumineux_Base;
};

}  // namespace qv
