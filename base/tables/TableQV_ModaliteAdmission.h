// How a student was admitted; one still named in a student's yearly data may not be
// deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeModaliteAdmission {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeModaliteAdmission&, const TypeModaliteAdmission&) = default;
};
QV_ENREGISTREMENT(TypeModaliteAdmission, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeModaliteAdmission)

class TXiModaliteAdmission_Base : public TXiTableQV<TypeModaliteAdmission> {
  QV_CLASSE(TXiModaliteAdmission_Base, TXiClientServeur_)
  TXiModaliteAdmission_Base();
};

class TXiModaliteAdmission : public TXiModaliteAdmission_Base {
  QV_CLASSE(TXiModaliteAdmission, TXiModaliteAdmission_Base)
  TXiModaliteAdmission();
  std::string LibelleModaliteAdmission(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypeModaliteAdmission::Libelle);
  }
};

}  // namespace qv
