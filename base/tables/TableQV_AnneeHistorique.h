// The years of the base's history, each given by its first and last day.
#pragma once

#include <cstdint>

#include "base/tables/TableQV.h"
#include "core/base/Fichiers.h"

namespace qv {

struct TypeAnneeHistorique {
  uint32_t Ident = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  friend bool operator==(const TypeAnneeHistorique&, const TypeAnneeHistorique&) = default;
};
QV_ENREGISTREMENT(TypeAnneeHistorique, Ident, DateDebut, DateFin)
QV_TABLE_QV_EXTERNE(qv::TypeAnneeHistorique)

class TXiAnneeHistorique_Base : public TXiTableQV<TypeAnneeHistorique> {
  QV_CLASSE(TXiAnneeHistorique_Base, TXiClientServeur_)
  TXiAnneeHistorique_Base();
};

class TXiAnneeHistorique : public TXiAnneeHistorique_Base {
  QV_CLASSE(TXiAnneeHistorique, TXiAnneeHistorique_Base)
  // Both dates compared exactly, time of day included.
  uint32_t NumeroParDates(TDateTime ADateDebut, TDateTime ADateFin) const;
};

}  // namespace qv
