// The client/server invoker manager of an interlocutor: the multicast of its notifications
// and the proxies of the services its peer offers.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/base/Guid.h"

namespace qv {

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
  explicit TGestionnaireInvocateursMultiplesCS(TypeModeGestionnaireInvocateurs AMode)
      : TGestionnaireInvocateursMultiples(AMode) {}

  TListeProxiesServicesInvocables& ListeProxies() { return FListeProxies; }
  // The notification proxies declared here, by interface (DeclProxyNotification.h).
  std::unordered_map<TGUID, std::unique_ptr<TObjet, TLibererObjet>, HachageGuid>& ProxiesNotification() {
    return FProxiesNotification;
  }

private:
  TListeProxiesServicesInvocables FListeProxies;
  std::unordered_map<TGUID, std::unique_ptr<TObjet, TLibererObjet>, HachageGuid> FProxiesNotification;
};

}  // namespace qv
