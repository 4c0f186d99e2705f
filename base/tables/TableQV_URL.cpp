#include "base/tables/TableQV_URL.h"

QV_TABLE_QV_INSTANCE(qv::TypeURL)

namespace qv {

TXiURL_Base::TXiURL_Base() { DeclarerIndex({IndexUnique<TypeURL>({"Nom"})}); }

}  // namespace qv
