#include "base/tables/TableQV_Assurance.h"

QV_TABLE_QV_INSTANCE(qv::TypeAssurance)

namespace qv {

using T = TypeAssurance;

TXiAssurance_Base::TXiAssurance_Base() { DeclarerIndex({IndexUnique<T>({"Nom"})}); }

}  // namespace qv
