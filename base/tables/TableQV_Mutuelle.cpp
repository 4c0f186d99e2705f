#include "base/tables/TableQV_Mutuelle.h"

QV_TABLE_QV_INSTANCE(qv::TypeMutuelle)

namespace qv {

TXiMutuelle_Base::TXiMutuelle_Base() { DeclarerIndex({IndexUnique<TypeMutuelle>({"Nom"})}); }

}  // namespace qv
