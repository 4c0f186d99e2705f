#include "base/tables/TableQV_Amenagement.h"

QV_TABLE_QV_INSTANCE(qv::TypeAmenagement)

namespace qv {

using T = TypeAmenagement;

TXiAmenagement_Base::TXiAmenagement_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"})}); }

}  // namespace qv
