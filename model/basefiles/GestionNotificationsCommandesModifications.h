// The receiving side of the broadcast of committed commands: a copy of a base subscribes
// to the notification on its base of tables' client/server invoker manager and plays every
// flow it receives on itself, through its command reader. A flow that does not decode is
// refused whole, before anything is played or kept for later.
#pragma once

#include <span>

#include "comm/invocation/ReferenceIndirecte.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "model/basefiles/ZurUrizTrans.h"
#include "model/records/NotifieurCSCommandesModifications.h"

namespace qv {

class TGestionNotificationsCommandesModifications
    : public TAvecInterfaces<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
  // Registers itself in the base of tables of AZurUriz, which owns it from then on, and
  // subscribes; raises when the base has no base of tables or no client/server manager.
  explicit TGestionNotificationsCommandesModifications(TZurUrizTrans& AZurUriz);
  ~TGestionNotificationsCommandesModifications() override;

  // Raises EReadError "Flux de commandes refusé : …" for a flow that does not decode.
  void SurNotificationCommandes(std::span<const uint8_t> AFluxCommandes, const TGUID& AIdProxiesSource) override;

private:
  void VerifierFlux(std::span<const uint8_t> AFluxCommandes);

  TZurUrizTrans& FZurUriz;
  TBaseXi* FBaseXi;
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;  // not owned
  TRef<IContexteSerialisation> FContexte;
  // The multicast holds the relay, which reaches this object only while it lives: the base
  // of tables frees this object whatever the subscriptions.
  TRef<IReferenceIndirecte<TGestionNotificationsCommandesModifications>> FReference;
  TRef<INotifieurCSCommandesModifications> FRelais;
};

}  // namespace qv
