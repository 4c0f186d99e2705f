// The situations a guardian can be in; one still held by a guardian may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeSituation {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeSituation&, const TypeSituation&) = default;
};
QV_ENREGISTREMENT(TypeSituation, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeSituation)

class TXiSituation_Base : public TXiTableQV<TypeSituation> {
  QV_CLASSE(TXiSituation_Base, TXiClientServeur_)
  TXiSituation_Base() = default;
};

class TXiSituation : public TXiSituation_Base {
  QV_CLASSE(TXiSituation, TXiSituation_Base)
  TXiSituation();
  uint32_t NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(1, 0, &TypeSituation::Libelle, ALibelle); }
};

}  // namespace qv
