// The broadcast of committed commands to the copies of a base: the notification that
// carries them (one flow of command sections, in commit order, and the emitter), the
// notifier a server base hands its commits to, and the declaration of the notification's
// proxy on a client/server invoker manager.
#pragma once

#include <cstdint>
#include <span>

#include "comm/invocation/DeclProxyNotification.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/records/CommandeModification.h"

namespace qv {

QV_INTERFACE_INVOCABLE(INotifieurCSCommandesModifications, "{C5A0E3B7-61D4-4F28-9B7E-2A84D0F1C639}",
                       (void, SurNotificationCommandes, (std::span<const uint8_t>, AFluxCommandes),
                        (const TGUID&, AIdProxiesSource)));

// The security options of SurNotificationCommandes.
inline constexpr uint32_t KAutorisationsNotificationCommandes = 0x40100;

class TNotifiantCommandesModificationsNotificationsCS
    : public TAvecInterfaces<TObjetInterfacable, INotifiantCommandesModifications> {
public:
  // AGestInvocateursCS: the base's client/server invoker manager, not owned; may be nil.
  explicit TNotifiantCommandesModificationsNotificationsCS(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
      : TAvecInterfaces(true), FGestInvocateursCS(AGestInvocateursCS) {}

  // Sends the commands meant for clients as one flow to every subscriber, even when none
  // is; every Flux of ACommandes is emptied, their actions stay.
  void DiffuserCommandes(TypeCommandesSerialisees& ACommandes, const TGUID& AIdProxiesSource) override;

private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;
};

class TImplNotifieurCSCommandesModification : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override;
};

// Declares the proxy of INotifieurCSCommandesModifications on AGestInvocateursCS; the calls
// go out through AInvocateurService (nil: the proxy is only registered).
void DefinirProxies(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS, TRef<IInvocateurService> AInvocateurService = nullptr);

// The calling interface of the multicast of INotifieurCSCommandesModifications on
// AGestInvocateursCS, which must outlive it: what a client side hands the received calls to.
TRef<INotifieurCSCommandesModifications> AppelantNotifieurCSCommandesModifications(
    TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS);

}  // namespace qv
