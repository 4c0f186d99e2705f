#include "base/tables/TableQV_EnseignementDistance.h"

QV_TABLE_QV_INSTANCE(qv::TypeEnseignementDistance)

namespace qv {

using T = TypeEnseignementDistance;

TXiEnseignementDistance_Base::TXiEnseignementDistance_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"})}); }

}  // namespace qv
