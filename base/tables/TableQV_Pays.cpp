#include "base/tables/TableQV_Pays.h"

QV_TABLE_QV_INSTANCE(qv::TypePays)

namespace qv {

using T = TypePays;

TXiPays_Base::TXiPays_Base() {
  DeclarerIndex({IndexNonUnique<T>({"Code"}), IndexUnique<T>({"Nom"}), IndexUnique<T>({"Nationalite"})});
}

TXiPays::TXiPays() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
