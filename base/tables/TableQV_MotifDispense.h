// Reasons for exempting a student from a subject, by unique label.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeMotifDispense {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeMotifDispense&, const TypeMotifDispense&) = default;
};
QV_ENREGISTREMENT(TypeMotifDispense, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeMotifDispense)

class TXiMotifDispense_Base : public TXiTableQV<TypeMotifDispense> {
  QV_CLASSE(TXiMotifDispense_Base, TXiClientServeur_)
  TXiMotifDispense_Base();
};

class TXiMotifDispense : public TXiMotifDispense_Base {
  QV_CLASSE(TXiMotifDispense, TXiMotifDispense_Base)
  using TXiMotifDispense_Base::TXiMotifDispense_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeMotifDispense::Libelle, ALibelle);
  }
};

}  // namespace qv
