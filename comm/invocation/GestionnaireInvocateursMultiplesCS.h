// The client/server invoker manager of an interlocutor: the multicast of its notifications
// and the proxies of the services its peer offers.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"

namespace qv {

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
  explicit TGestionnaireInvocateursMultiplesCS(TypeModeGestionnaireInvocateurs AMode)
      : TGestionnaireInvocateursMultiples(AMode) {}

  TListeProxiesServicesInvocables& ListeProxies() { return FListeProxies; }

private:
  TListeProxiesServicesInvocables FListeProxies;
};

}  // namespace qv
