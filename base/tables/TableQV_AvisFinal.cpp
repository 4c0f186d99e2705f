#include "base/tables/TableQV_AvisFinal.h"

QV_TABLE_QV_INSTANCE(qv::TypeAvisFinal)

namespace qv {

using T = TypeAvisFinal;

TXiAvisFinal_Base::TXiAvisFinal_Base() { DeclarerIndex({IndexUnique<T>({"Libelle"})}); }

}  // namespace qv
