// The label models of curriculum entries, edited by the product's own service.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeModeleLibelleMatiereCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeModeleLibelleMatiereCursus&, const TypeModeleLibelleMatiereCursus&) = default;
};
QV_ENREGISTREMENT(TypeModeleLibelleMatiereCursus, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeModeleLibelleMatiereCursus)

class TXiModeleLibelleMatiereCursus_Base : public TXiTableQV<TypeModeleLibelleMatiereCursus> {
  QV_CLASSE(TXiModeleLibelleMatiereCursus_Base, TXiClientServeur_)
  TXiModeleLibelleMatiereCursus_Base();
};

class TXiModeleLibelleMatiereCursus : public TXiModeleLibelleMatiereCursus_Base {
  QV_CLASSE(TXiModeleLibelleMatiereCursus, TXiModeleLibelleMatiereCursus_Base)
};

}  // namespace qv
