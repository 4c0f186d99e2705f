#include "base/tables/TableQV_TypologiePeriode.h"

QV_TABLE_QV_INSTANCE(qv::TypeTypologiePeriode)

namespace qv {

using T = TypeTypologiePeriode;

TXiTypologiePeriode_Base::TXiTypologiePeriode_Base() {
  DeclarerIndex({IndexUnique<T>({"Nom"}), IndexUnique<T>({"GenreTypologiePeriode"})});
}

}  // namespace qv
