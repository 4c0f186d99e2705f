// Reasons for relieving a teacher of part of his service, by unique label.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeMotifDecharge {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeMotifDecharge&, const TypeMotifDecharge&) = default;
};
QV_ENREGISTREMENT(TypeMotifDecharge, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeMotifDecharge)

class TXiMotifDecharge_Base : public TXiTableQV<TypeMotifDecharge> {
  QV_CLASSE(TXiMotifDecharge_Base, TXiClientServeur_)
  TXiMotifDecharge_Base();
};

class TXiMotifDecharge : public TXiMotifDecharge_Base {
  QV_CLASSE(TXiMotifDecharge, TXiMotifDecharge_Base)
  using TXiMotifDecharge_Base::TXiMotifDecharge_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeMotifDecharge::Libelle, ALibelle);
  }
};

}  // namespace qv
