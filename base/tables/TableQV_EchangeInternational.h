// International exchanges students take part in; a name is unique within a direction
// of exchange.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeEchangeInternational {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  TypeGenreEchangeInternational Genre = GEI_Sans;
  friend bool operator==(const TypeEchangeInternational&, const TypeEchangeInternational&) = default;
};
QV_ENREGISTREMENT(TypeEchangeInternational, Ident, Code, Nom, Genre)
QV_TABLE_QV_EXTERNE(qv::TypeEchangeInternational)

class TXiEchangeInternational_Base : public TXiTableQV<TypeEchangeInternational> {
  QV_CLASSE(TXiEchangeInternational_Base, TXiClientServeur_)
  TXiEchangeInternational_Base();
};

class TXiEchangeInternational : public TXiEchangeInternational_Base {
  QV_CLASSE(TXiEchangeInternational, TXiEchangeInternational_Base)
  using TXiEchangeInternational_Base::TXiEchangeInternational_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeEchangeInternational::Code, ACode); }
  uint32_t NumeroParGenreEtNom(TypeGenreEchangeInternational AGenre, const std::string& ANom) const {
    return NumeroPar(2, 0, &TypeEchangeInternational::Genre, AGenre, &TypeEchangeInternational::Nom, ANom);
  }
  std::string CodeEchangeInternational(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEchangeInternational::Code); }
  std::string NomEchangeInternational(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEchangeInternational::Nom); }
  // The empty string, not the first direction's label, for a number that does not exist.
  std::string LibelleGenreDeLEchangeInternational(uint32_t ANumero) const;
};

}  // namespace qv
