// The table's place in the planning base, held until its own unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "core/base/Enumeration.h"

namespace qv {
QV_ENUMERATION(TypeGenreRessourceTokenAuth, GRTA_Appariteur, GRTA_Contact, GRTA_Eleve, GRTA_Professeur,
               GRTA_Responsable, GRTA_Utilisateur)
QV_TABLE_EN_ATTENTE(TXiTokenAuthentification)
}  // namespace qv
