// The table's place in the planning base, held until its own unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "core/base/Enumeration.h"

namespace qv {
QV_ENUMERATION(TypeGenreRessourceTokenPush, GRTP_Appariteur, GRTP_Contact, GRTP_Eleve, GRTP_Professeur,
               GRTP_Responsable, GRTP_Utilisateur)
QV_TABLE_EN_ATTENTE(TXiTokenPush)
}  // namespace qv
