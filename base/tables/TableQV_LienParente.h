// Kinds of relationship between a student and a person responsible for him; one still
// named by a relation may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeLienParente {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeLienParente&, const TypeLienParente&) = default;
};
QV_ENREGISTREMENT(TypeLienParente, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeLienParente)

class TXiLienParente_Base : public TXiTableQV<TypeLienParente> {
  QV_CLASSE(TXiLienParente_Base, TXiClientServeur_)
  TXiLienParente_Base();
};

class TXiLienParente : public TXiLienParente_Base {
  QV_CLASSE(TXiLienParente, TXiLienParente_Base)
  TXiLienParente();
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeLienParente::Libelle, ALibelle);
  }
  std::string LibelleLienParente(uint32_t ANumero) const { return ChampDe(ANumero, &TypeLienParente::Libelle); }
};

}  // namespace qv
