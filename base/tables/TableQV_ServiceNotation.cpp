#include "base/tables/TableQV_ServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeServiceNotation)

namespace qv {

void TXiServiceNotation::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypeServiceNotation>({"NumeroMatiere"})}); }

}  // namespace qv
