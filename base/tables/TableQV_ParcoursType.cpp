#include "base/tables/TableQV_ParcoursType.h"

QV_TABLE_QV_INSTANCE(qv::TypeParcoursType)

namespace qv {

TXiParcoursType_Base::TXiParcoursType_Base() {
  DeclarerIndex({IndexUnique<TypeParcoursType>({"Code"}), IndexUnique<TypeParcoursType>({"Nom"})});
}

}  // namespace qv
