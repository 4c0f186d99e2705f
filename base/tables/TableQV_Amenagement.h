// Accommodations granted to students: a code and a name, each unique.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeAmenagement {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeAmenagement&, const TypeAmenagement&) = default;
};
QV_ENREGISTREMENT(TypeAmenagement, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeAmenagement)

class TXiAmenagement_Base : public TXiTableQV<TypeAmenagement> {
  QV_CLASSE(TXiAmenagement_Base, TXiClientServeur_)
  TXiAmenagement_Base();
};

class TXiAmenagement : public TXiAmenagement_Base {
  QV_CLASSE(TXiAmenagement, TXiAmenagement_Base)
  using TXiAmenagement_Base::TXiAmenagement_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeAmenagement::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeAmenagement::Nom, ANom); }
  std::string CodeAmenagement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeAmenagement::Code); }
  std::string NomAmenagement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeAmenagement::Nom); }
};

}  // namespace qv
