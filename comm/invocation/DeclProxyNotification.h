// The declaration of a notification proxy: which invoker delivers a notification interface
// on which client/server invoker manager.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/base/Objet.h"

namespace qv {

// The invoker of the methods of one notification interface.
struct IInvocateurService : IInterface {
  QV_INTERFACE("{9D41A6C3-27E5-4B0F-8C1D-6E3F5A2B7C90}");
};

class TDeclProxyNotification : public TObjet {
public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, TRef<IInvocateurService> AInvocateurService)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(std::move(AInvocateurService)) {}

  TGestionnaireInvocateursMultiplesCS* GestInvocateursCS() const { return FGestInvocateursCS; }
  const TRef<IInvocateurService>& InvocateurService() const { return FInvocateurService; }

private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;  // not owned
  TRef<IInvocateurService> FInvocateurService;
};

}  // namespace qv
