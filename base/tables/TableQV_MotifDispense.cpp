#include "base/tables/TableQV_MotifDispense.h"

QV_TABLE_QV_INSTANCE(qv::TypeMotifDispense)

namespace qv {

TXiMotifDispense_Base::TXiMotifDispense_Base() { DeclarerIndex({IndexUnique<TypeMotifDispense>({"Libelle"})}); }

}  // namespace qv
