#include "base/tables/TableQV_Appreciation.h"

QV_TABLE_QV_INSTANCE(qv::TypeAppreciation)

namespace qv {

void TXiAppreciation::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypeAppreciation>({"NumeroServiceNotation", "NumeroPeriodeNotation", "NumeroEleve"})}); }

}  // namespace qv
