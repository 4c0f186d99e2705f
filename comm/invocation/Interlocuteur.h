// IInterlocuteur: the peer of a connection as the data layers see it: the proxies of the
// services it offers, and whether what it serves lies on another server.
#pragma once

#include "comm/invocation/ListeProxiesServicesInvocables.h"

namespace qv {

struct IInterlocuteur : IInterface {
  QV_INTERFACE("{3C2E7B51-8F0A-4D6E-A1B9-52D04C7E9A16}");
  // Nil when it offers none.
  virtual TListeProxiesServicesInvocables* ListeProxiesServices() = 0;
  // True for a base reached through another server.
  virtual bool EstDistant() = 0;
};

}  // namespace qv
