// Insurers of students and companies.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeAssurance {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeAssurance&, const TypeAssurance&) = default;
};
QV_ENREGISTREMENT(TypeAssurance, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeAssurance)

class TXiAssurance_Base : public TXiTableQV<TypeAssurance> {
  QV_CLASSE(TXiAssurance_Base, TXiClientServeur_)
  TXiAssurance_Base();
};

class TXiAssurance : public TXiAssurance_Base {
  QV_CLASSE(TXiAssurance, TXiAssurance_Base)
  using TXiAssurance_Base::TXiAssurance_Base;
  std::string NomAssurance(uint32_t ANumero) const { return ChampDe(ANumero, &TypeAssurance::Nom); }
};

}  // namespace qv
