// Public holidays: periods from a first to a last day, both included. Two periods may not
// start at the same moment; they may overlap.
#pragma once

#include <cstdint>

#include "base/tables/TableQV.h"
#include "core/base/Fichiers.h"

namespace qv {

struct TypeJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  friend bool operator==(const TypeJourFerie&, const TypeJourFerie&) = default;
};
QV_ENREGISTREMENT(TypeJourFerie, Ident, DateDebut, DateFin)
QV_TABLE_QV_EXTERNE(qv::TypeJourFerie)

class TXiJourFerie_Base : public TXiTableQV<TypeJourFerie> {
  QV_CLASSE(TXiJourFerie_Base, TXiClientServeur_)
  TXiJourFerie_Base();
};

class TXiJourFerie : public TXiJourFerie_Base {
  QV_CLASSE(TXiJourFerie, TXiJourFerie_Base)
  using TXiJourFerie_Base::TXiJourFerie_Base;
  // Whether a period holds the moment, its bounds included, time of day compared.
  bool EstFerie(TDateTime ADate) const;
};

}  // namespace qv
