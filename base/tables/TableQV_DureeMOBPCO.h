// Durations of the mobility periods of students.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeDureeMOBPCO {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeDureeMOBPCO&, const TypeDureeMOBPCO&) = default;
};
QV_ENREGISTREMENT(TypeDureeMOBPCO, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeDureeMOBPCO)

class TXiDureeMOBPCO_Base : public TXiTableQV<TypeDureeMOBPCO> {
  QV_CLASSE(TXiDureeMOBPCO_Base, TXiClientServeur_)
  TXiDureeMOBPCO_Base();
};

class TXiDureeMOBPCO : public TXiDureeMOBPCO_Base {
  QV_CLASSE(TXiDureeMOBPCO, TXiDureeMOBPCO_Base)
  using TXiDureeMOBPCO_Base::TXiDureeMOBPCO_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeDureeMOBPCO::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeDureeMOBPCO::Nom, ANom); }
  std::string CodeDureeMOBPCO(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDureeMOBPCO::Code); }
  std::string NomDureeMOBPCO(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDureeMOBPCO::Nom); }
};

}  // namespace qv
