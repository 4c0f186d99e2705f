#include "base/tables/TableQV_AvantageEnNature.h"

QV_TABLE_QV_INSTANCE(qv::TypeAvantageEnNature)

namespace qv {

using T = TypeAvantageEnNature;

TXiAvantageEnNature_Base::TXiAvantageEnNature_Base() { DeclarerIndex({IndexUnique<T>({"Libelle"})}); }

}  // namespace qv
