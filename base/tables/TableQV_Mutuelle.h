// Health insurers that students and resources point to, by unique name.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeMutuelle {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeMutuelle&, const TypeMutuelle&) = default;
};
QV_ENREGISTREMENT(TypeMutuelle, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeMutuelle)

class TXiMutuelle_Base : public TXiTableQV<TypeMutuelle> {
  QV_CLASSE(TXiMutuelle_Base, TXiClientServeur_)
  TXiMutuelle_Base();
};

class TXiMutuelle : public TXiMutuelle_Base {
  QV_CLASSE(TXiMutuelle, TXiMutuelle_Base)
  using TXiMutuelle_Base::TXiMutuelle_Base;
  std::string LibelleMutuelle(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMutuelle::Nom); }
};

}  // namespace qv
