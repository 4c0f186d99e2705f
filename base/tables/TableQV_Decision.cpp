#include "base/tables/TableQV_Decision.h"

QV_TABLE_QV_INSTANCE(qv::TypeDecision)

namespace qv {

TXiDecision_Base::TXiDecision_Base() { DeclarerIndex({IndexUnique<TypeDecision>({"Libelle"})}); }

}  // namespace qv
