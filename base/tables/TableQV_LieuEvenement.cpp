#include "base/tables/TableQV_LieuEvenement.h"

QV_TABLE_QV_INSTANCE(qv::TypeLieuEvenement)

namespace qv {

TXiLieuEvenement_Base::TXiLieuEvenement_Base() { DeclarerIndex({IndexUnique<TypeLieuEvenement>({"Nom"})}); }

}  // namespace qv
