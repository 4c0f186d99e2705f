// The re-synchronisation of a planning base's administered users with the users base, as the
// server runtime asks for it, through the base's own service when it offers one.
#pragma once

#include "model/records/BaseXi.h"
#include "services/ServiceAdministreUtilisateur.h"

namespace qv {

// Runs SynchroniserGeneral of the base when it offers the service.
inline void SynchroniserUtilisateursBase(TBaseXi* ABase) {
  TRef<IInterface> L;
  if (!ABase || !ABase->TryGetService(IServiceAdministreUtilisateur::IID, L)) return;
  if (const TRef<IServiceAdministreUtilisateur> LService = Interroger<IServiceAdministreUtilisateur>(L)) LService->SynchroniserGeneral();
}

}  // namespace qv
