#include "base/tables/TableQV_Devoir.h"

QV_TABLE_QV_INSTANCE(qv::TypeDevoir)

namespace qv {

void TXiDevoir::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypeDevoir>({"NumeroServiceNotation", "DateDevoir"}), IndexNonUnique<TypeDevoir>({"DateDevoir"}),
                 IndexNonUnique<TypeDevoir>({"NumeroGenreNotation"})}); }

}  // namespace qv
