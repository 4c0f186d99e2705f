// The re-synchronisation of a planning base's administered users with the users base, as the
// server runtime asks for it; a base registers it in its extensions when it offers it.
#pragma once

#include "core/base/ObjetInterfacable.h"
#include "model/records/BaseXi.h"

namespace qv {

struct IServiceAdministreUtilisateur : IInterface {
  QV_INTERFACE("{4B91E7C3-0A28-4D6F-B5E2-7C3D9A1F8E06}");
  virtual void SynchroniserGeneral() = 0;
};

// Runs SynchroniserGeneral of the base when it offers the service.
inline void SynchroniserUtilisateursBase(TBaseXi* ABase) {
  TRef<IServiceAdministreUtilisateur> L;
  if (ABase && ABase->Extensions().TryGet(L)) L->SynchroniserGeneral();
}

}  // namespace qv
