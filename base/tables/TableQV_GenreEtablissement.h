// Kinds of the planning's own establishments ("Centre de formation", "Université"...); a
// kind still pointed to may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeGenreEtablissement {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeGenreEtablissement&, const TypeGenreEtablissement&) = default;
};
QV_ENREGISTREMENT(TypeGenreEtablissement, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeGenreEtablissement)

class TXiGenreEtablissement_Base : public TXiTableQV<TypeGenreEtablissement> {
  QV_CLASSE(TXiGenreEtablissement_Base, TXiClientServeur_)
  TXiGenreEtablissement_Base();
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
  QV_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)
  TXiGenreEtablissement();
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeGenreEtablissement::Libelle, ALibelle);
  }
  std::string LibelleGenreEtablissement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeGenreEtablissement::Libelle); }
};

}  // namespace qv
