#include "base/tables/TableQV_ModificationTraduction.h"

QV_TABLE_QV_INSTANCE(qv::TypeModificationTraduction)

namespace qv {

using T = TypeModificationTraduction;

TXiModificationTraduction_Base::TXiModificationTraduction_Base() {
  DeclarerIndex({IndexUnique<T>({"ValeurDefaut", "IdLangue"}), IndexNonUnique<T>({"IdLangue"})});
}

}  // namespace qv
