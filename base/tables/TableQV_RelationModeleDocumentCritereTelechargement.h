// The table's place in the planning base, held until its own unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "core/base/Enumeration.h"

namespace qv {
QV_ENUMERATION(TypeGenreCritereTelechargementModeleDoc, CTMDOC_AppartenanceRessource, CTMDOC_Famille)
QV_TABLE_EN_ATTENTE(TXiRelationModeleDocumentCritereTelechargement)
}  // namespace qv
