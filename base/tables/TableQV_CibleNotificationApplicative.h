// The planning base's own table of that name (the users base has another), its place held
// until its unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "core/base/Enumeration.h"

namespace qv::planning {
// Target kind n is recipient kind n of the push tokens.
QV_ENUMERATION(TypeGenreResCibleNotifApp, GCibleNotif_Appariteur, GCibleNotif_Contact, GCibleNotif_Eleve,
               GCibleNotif_Professeur, GCibleNotif_Responsable, GCibleNotif_Utilisateur)
QV_TABLE_EN_ATTENTE(TXiCibleNotificationApplicative)
}  // namespace qv::planning
