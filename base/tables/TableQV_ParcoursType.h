// Standard study paths that students follow, each with a unique code and a unique name.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeParcoursType {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeParcoursType&, const TypeParcoursType&) = default;
};
QV_ENREGISTREMENT(TypeParcoursType, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeParcoursType)

class TXiParcoursType_Base : public TXiTableQV<TypeParcoursType> {
  QV_CLASSE(TXiParcoursType_Base, TXiClientServeur_)
  TXiParcoursType_Base();
};

class TXiParcoursType : public TXiParcoursType_Base {
  QV_CLASSE(TXiParcoursType, TXiParcoursType_Base)
  using TXiParcoursType_Base::TXiParcoursType_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeParcoursType::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeParcoursType::Nom, ANom); }
  std::string CodeParcoursType(uint32_t ANumero) const { return ChampDe(ANumero, &TypeParcoursType::Code); }
  std::string NomParcoursType(uint32_t ANumero) const { return ChampDe(ANumero, &TypeParcoursType::Nom); }
};

}  // namespace qv
