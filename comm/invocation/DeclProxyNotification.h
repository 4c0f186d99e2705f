// The declaration of a notification proxy: which invoker delivers a notification interface
// on which client/server invoker manager, and the proxy that describes the interface.
#pragma once

#include <cstdint>

#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/base/Objet.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Formatter.h"

namespace qv {

// The invoker of the methods of one notification interface.
struct IInvocateurService : IInterface {
  QV_INTERFACE("{9D41A6C3-27E5-4B0F-8C1D-6E3F5A2B7C90}");
  // The value the invoker was created with; its meaning belongs to the proxies.
  virtual uint32_t Valeur() = 0;
  // The call is delivered later and answers nothing.
  virtual bool SansReponse() = 0;
  virtual TRef<IContexteSerialisation> ContexteSerialisation() = 0;
  virtual void Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, int32_t AIndiceMethode, const TypeOctets& AParametres,
                        int32_t AOptions) = 0;
};

// Makes the invokers of the callbacks of one client.
struct IFabriqueInvocateursInterlocuteurs : IInterface {
  QV_INTERFACE("{5E93C1A7-2D08-4B6F-8A4C-31F7E0D9B265}");
  // AInvocateur nil when this factory does not serve AInterlocuteur.
  virtual void CreerInvocateurCallback(TRef<IInvocateurService>& AInvocateur, IInterlocuteurNotifications* AInterlocuteur,
                                       const TGUID& ADestinataire, int32_t AIdentCallback, int32_t AOptionsSupplementaires) = 0;
};

class TDeclProxyNotification : public TObjet {
public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, TRef<IInvocateurService> AInvocateurService)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(std::move(AInvocateurService)) {}

  TGestionnaireInvocateursMultiplesCS* GestInvocateursCS() const { return FGestInvocateursCS; }
  const TRef<IInvocateurService>& InvocateurService() const { return FInvocateurService; }
  const TRef<TProxyGeneriqueServiceInvocable>& Proxy() const { return FProxy; }
  void SetProxy(TRef<TProxyGeneriqueServiceInvocable> AProxy) { FProxy = std::move(AProxy); }

private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;  // not owned
  TRef<IInvocateurService> FInvocateurService;
  TRef<TProxyGeneriqueServiceInvocable> FProxy;
};

// Hands ADeclaration, which must have a proxy, to its manager, which owns it from then on;
// a second declaration of the same interface replaces the first.
void DeclarerProxyNotification(TDeclProxyNotification* ADeclaration);
// Nil when nothing was declared for that interface.
TDeclProxyNotification* ProxyNotificationDeclare(TGestionnaireInvocateursMultiplesCS& AGestionnaire, const TGUID& AIdInterface);

}  // namespace qv
