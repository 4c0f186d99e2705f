// Departments where students obtained their baccalaureate.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeDepartement {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeDepartement&, const TypeDepartement&) = default;
};
QV_ENREGISTREMENT(TypeDepartement, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeDepartement)

class TXiDepartement_Base : public TXiTableQV<TypeDepartement> {
  QV_CLASSE(TXiDepartement_Base, TXiClientServeur_)
  TXiDepartement_Base();
};

class TXiDepartement : public TXiDepartement_Base {
  QV_CLASSE(TXiDepartement, TXiDepartement_Base)
  using TXiDepartement_Base::TXiDepartement_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeDepartement::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeDepartement::Nom, ANom); }
  std::string CodeDepartement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDepartement::Code); }
  std::string NomDepartement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDepartement::Nom); }
};

}  // namespace qv
