#include "base/tables/TableQV_MotifDecharge.h"

QV_TABLE_QV_INSTANCE(qv::TypeMotifDecharge)

namespace qv {

TXiMotifDecharge_Base::TXiMotifDecharge_Base() { DeclarerIndex({IndexUnique<TypeMotifDecharge>({"Libelle"})}); }

}  // namespace qv
