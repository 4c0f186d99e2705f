// The table's place in the planning base, held until its own unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"

namespace qv {
QV_TABLE_EN_ATTENTE(TXiPeriode)
}  // namespace qv
