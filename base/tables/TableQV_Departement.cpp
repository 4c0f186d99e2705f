#include "base/tables/TableQV_Departement.h"

QV_TABLE_QV_INSTANCE(qv::TypeDepartement)

namespace qv {

using T = TypeDepartement;

TXiDepartement_Base::TXiDepartement_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"})}); }

}  // namespace qv
