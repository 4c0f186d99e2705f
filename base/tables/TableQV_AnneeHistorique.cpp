#include "base/tables/TableQV_AnneeHistorique.h"

QV_TABLE_QV_INSTANCE(qv::TypeAnneeHistorique)

namespace qv {

using T = TypeAnneeHistorique;

TXiAnneeHistorique_Base::TXiAnneeHistorique_Base() { DeclarerIndex({IndexUnique<T>({"DateDebut", "DateFin"})}); }

uint32_t TXiAnneeHistorique::NumeroParDates(TDateTime ADateDebut, TDateTime ADateFin) const {
  return NumeroPar(1, 0, &T::DateDebut, ADateDebut, &T::DateFin, ADateFin);
}

}  // namespace qv
