#include "base/tables/TableQV_DureeMOBPCO.h"

QV_TABLE_QV_INSTANCE(qv::TypeDureeMOBPCO)

namespace qv {

using T = TypeDureeMOBPCO;

TXiDureeMOBPCO_Base::TXiDureeMOBPCO_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"})}); }

}  // namespace qv
