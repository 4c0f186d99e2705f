// Provinces or counties of addresses; a name belongs to one province only. A province still
// pointed to may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeProvince {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeProvince&, const TypeProvince&) = default;
};
QV_ENREGISTREMENT(TypeProvince, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeProvince)

class TXiProvince_Base : public TXiTableQV<TypeProvince> {
  QV_CLASSE(TXiProvince_Base, TXiClientServeur_)
  TXiProvince_Base();
};

class TXiProvince : public TXiProvince_Base {
  QV_CLASSE(TXiProvince, TXiProvince_Base)
  TXiProvince();
  std::string NomProvince(uint32_t ANumero) const { return ChampDe(ANumero, &TypeProvince::Nom); }
};

}  // namespace qv
