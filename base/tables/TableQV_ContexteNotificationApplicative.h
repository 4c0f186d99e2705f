// The planning base's own table of that name (the users base has another), its place held
// until its unit is written.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "core/base/Enumeration.h"

namespace qv::planning {
// The planning base's kinds of notification contexts (the users base has its own).
QV_ENUMERATION(TypeGenreContexteNotifApp, GContexteNotif_Cours, GContexteNotif_CoursAnnule,
               GContexteNotif_DemandeReservation, GContexteNotif_ServiceSondage, GContexteNotif_Stage,
               GContexteNotif_Devoir, GContexteNotif_ModeleDocument)
QV_TABLE_EN_ATTENTE(TXiContexteNotificationApplicative)
}  // namespace qv::planning
