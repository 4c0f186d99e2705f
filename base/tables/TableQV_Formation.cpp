#include "base/tables/TableQV_Formation.h"

QV_TABLE_QV_INSTANCE(qv::TypeFormation)

namespace qv {

TXiFormation_Base::TXiFormation_Base() { DeclarerIndex({IndexUnique<TypeFormation>({"Nom"})}); }

}  // namespace qv
