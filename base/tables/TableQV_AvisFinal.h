// Final opinions given on a student.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeAvisFinal {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeAvisFinal&, const TypeAvisFinal&) = default;
};
QV_ENREGISTREMENT(TypeAvisFinal, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeAvisFinal)

class TXiAvisFinal_Base : public TXiTableQV<TypeAvisFinal> {
  QV_CLASSE(TXiAvisFinal_Base, TXiClientServeur_)
  TXiAvisFinal_Base();
};

class TXiAvisFinal : public TXiAvisFinal_Base {
  QV_CLASSE(TXiAvisFinal, TXiAvisFinal_Base)
  using TXiAvisFinal_Base::TXiAvisFinal_Base;

};

}  // namespace qv
