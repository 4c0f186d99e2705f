// The typologies of the periods of the year, at most one per genre (other, company,
// training, examination).
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"

namespace qv {

struct TypeTypologiePeriode {
  uint32_t Ident = 0;
  TypeGenreTypologiePeriode GenreTypologiePeriode = TP_Autre;
  std::string Nom;
  friend bool operator==(const TypeTypologiePeriode&, const TypeTypologiePeriode&) = default;
};
QV_ENREGISTREMENT(TypeTypologiePeriode, Ident, GenreTypologiePeriode, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeTypologiePeriode)

class TXiTypologiePeriode_Base : public TXiTableQV<TypeTypologiePeriode> {
  QV_CLASSE(TXiTypologiePeriode_Base, TXiClientServeur_)
  TXiTypologiePeriode_Base();
  // 0 when the table holds no typology of that genre.
  uint32_t TypologieDeGenre(TypeGenreTypologiePeriode AGenre) const {
    return NumeroPar(2, 0, &TypeTypologiePeriode::GenreTypologiePeriode, AGenre);
  }
  uint32_t TypologieFormation() const { return TypologieDeGenre(TP_Formation); }
};

class TXiTypologiePeriode : public TXiTypologiePeriode_Base {
  QV_CLASSE(TXiTypologiePeriode, TXiTypologiePeriode_Base)
  using TXiTypologiePeriode_Base::TXiTypologiePeriode_Base;
};

}  // namespace qv
