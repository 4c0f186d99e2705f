// The planning base's own table of that name (the users base has another), its place held
// until its unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"

namespace qv::planning {
QV_TABLE_EN_ATTENTE(TXiSourceConnexionConnue)
}  // namespace qv::planning
