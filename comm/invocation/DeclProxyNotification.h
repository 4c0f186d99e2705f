// The declaration of a notification interface by server code: a one-shot object whose
// DefinirProxies builds the interface's generic proxy and declares it, so that every
// multicast of the interface on the client/server manager also goes out through the
// notification invoker. The object frees itself once its construction is over.
#pragma once

#include <cstdint>

#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/base/Objet.h"

namespace qv {

// Makes the invokers towards a peer: of its services (callback id 0) or of the callbacks it
// passed, and those of the callbacks of one client of a base.
struct IFabriqueInvocateursInterlocuteurs : IInterface {
  QV_INTERFACE("{5E93C1A7-2D08-4B6F-8A4C-31F7E0D9B265}");
  // AInvocateur nil when this factory does not serve AInterlocuteur.
  virtual void Creer(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur, const TGUID& ADestination,
                     int32_t AIdCallback, int32_t AOptions) = 0;
  // AInvocateur nil when this factory does not serve AInterlocuteur.
  virtual void CreerInvocateurCallback(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur,
                                       const TGUID& ADestinataire, int32_t AIdentCallback, int32_t AOptionsSupplementaires) = 0;
};

class TDeclProxyNotification : public TObjet {
public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, TRef<IInvocateurService> AInvocateurService)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(std::move(AInvocateurService)) {}
  // Runs DefinirProxies, then frees the object: Creer<TMaDeclaration>(…) and forget it.
  void AfterConstruction() override;

protected:
  virtual void DefinirProxies() = 0;
  // AProxy gets the notification invoker and is tied to the manager's multicast of its
  // interface. Without an invoker the proxy is only registered (peers may still fetch it):
  // there is nowhere to send the calls.
  void DeclarerProxy(TRef<IProxyServiceInvocable> AProxy);
  TGestionnaireInvocateursMultiplesCS* GestInvocateursCS() const { return FGestInvocateursCS; }

private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;  // not owned
  TRef<IInvocateurService> FInvocateurService;
};

}  // namespace qv
