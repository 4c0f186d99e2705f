// Benefits in kind granted during an internship.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeAvantageEnNature {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeAvantageEnNature&, const TypeAvantageEnNature&) = default;
};
QV_ENREGISTREMENT(TypeAvantageEnNature, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeAvantageEnNature)

class TXiAvantageEnNature_Base : public TXiTableQV<TypeAvantageEnNature> {
  QV_CLASSE(TXiAvantageEnNature_Base, TXiClientServeur_)
  TXiAvantageEnNature_Base();
};

class TXiAvantageEnNature : public TXiAvantageEnNature_Base {
  QV_CLASSE(TXiAvantageEnNature, TXiAvantageEnNature_Base)
  using TXiAvantageEnNature_Base::TXiAvantageEnNature_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeAvantageEnNature::Libelle, ALibelle);
  }
};

}  // namespace qv
