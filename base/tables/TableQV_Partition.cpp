#include "base/tables/TableQV_Partition.h"

QV_TABLE_QV_INSTANCE(qv::TypePartition)

namespace qv {

void TXiPartition::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypePartition>({"NumeroClasse", "Nom"})}); }

}  // namespace qv
