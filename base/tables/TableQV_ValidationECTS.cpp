#include "base/tables/TableQV_ValidationECTS.h"

QV_TABLE_QV_INSTANCE(qv::TypeValidationECTS)

namespace qv {

void TXiValidationECTS::DeclarerIndexTable() {}

}  // namespace qv
