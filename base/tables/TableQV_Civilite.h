// Civilities (forms of address) of people; one still in use may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeCivilite {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeCivilite&, const TypeCivilite&) = default;
};
QV_ENREGISTREMENT(TypeCivilite, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeCivilite)

class TXiCivilite_Base : public TXiTableQV<TypeCivilite> {
  QV_CLASSE(TXiCivilite_Base, TXiClientServeur_)
  TXiCivilite_Base();
};

class TXiCivilite : public TXiCivilite_Base {
  QV_CLASSE(TXiCivilite, TXiCivilite_Base)
  TXiCivilite();
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeCivilite::Nom, ANom); }
  std::string NomCivilite(uint32_t ANumero) const { return ChampDe(ANumero, &TypeCivilite::Nom); }
};

}  // namespace qv
