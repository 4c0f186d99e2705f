#include "base/tables/TableQV_JourFerie.h"

QV_TABLE_QV_INSTANCE(qv::TypeJourFerie)

namespace qv {

TXiJourFerie_Base::TXiJourFerie_Base() {
  DeclarerIndex({IndexUnique<TypeJourFerie>({"DateDebut"}), IndexNonUnique<TypeJourFerie>({"DateFin"})});
}

bool TXiJourFerie::EstFerie(TDateTime ADate) const {
  for (uint32_t N : Numeros()) {
    const TypeJourFerie& L = ArticleExistant(N);
    if (L.DateDebut <= ADate && ADate <= L.DateFin) return true;
  }
  return false;
}

}  // namespace qv
