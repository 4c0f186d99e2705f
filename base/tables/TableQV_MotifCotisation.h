// Reasons for a student's contribution, by unique name.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeMotifCotisation {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeMotifCotisation&, const TypeMotifCotisation&) = default;
};
QV_ENREGISTREMENT(TypeMotifCotisation, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeMotifCotisation)

class TXiMotifCotisation_Base : public TXiTableQV<TypeMotifCotisation> {
  QV_CLASSE(TXiMotifCotisation_Base, TXiClientServeur_)
  TXiMotifCotisation_Base();
};

class TXiMotifCotisation : public TXiMotifCotisation_Base {
  QV_CLASSE(TXiMotifCotisation, TXiMotifCotisation_Base)
  using TXiMotifCotisation_Base::TXiMotifCotisation_Base;
  std::string NomMotifCotisation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMotifCotisation::Nom); }
};

}  // namespace qv
