// Kinds of distance teaching students follow.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeEnseignementDistance {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeEnseignementDistance&, const TypeEnseignementDistance&) = default;
};
QV_ENREGISTREMENT(TypeEnseignementDistance, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeEnseignementDistance)

class TXiEnseignementDistance_Base : public TXiTableQV<TypeEnseignementDistance> {
  QV_CLASSE(TXiEnseignementDistance_Base, TXiClientServeur_)
  TXiEnseignementDistance_Base();
};

class TXiEnseignementDistance : public TXiEnseignementDistance_Base {
  QV_CLASSE(TXiEnseignementDistance, TXiEnseignementDistance_Base)
  using TXiEnseignementDistance_Base::TXiEnseignementDistance_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeEnseignementDistance::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeEnseignementDistance::Nom, ANom); }
  std::string CodeEnseignementDistance(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEnseignementDistance::Code); }
  std::string NomEnseignementDistance(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEnseignementDistance::Nom); }
};

}  // namespace qv
