// The proxies through which a process reaches the invocable services of its peer, by the
// GUID of the service's interface; and the error of a service that nobody declared.
#pragma once

#include <unordered_map>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/Interface.h"

namespace qv {

QV_DECLARER_EXCEPTION(EProxyNonRecense_GraveNePasIgnorer, Exception);

// Raises EProxyNonRecense_GraveNePasIgnorer "Service non recensé %s" with the GUID's text.
[[noreturn]] void LeverProxyNonRecense(const TGUID& AGuid);

class TListeProxiesServicesInvocables {
public:
  // A second proxy of the same GUID replaces the first.
  void Ajouter(const TGUID& AGuid, TRef<IInterface> AProxy);
  void Retirer(const TGUID& AGuid) { FProxies.erase(AGuid); }
  void Vider() { FProxies.clear(); }
  // False, and AService nil, when no proxy serves that GUID.
  bool TryGetServiceDeGuid(const TGUID& AGuid, TRef<IInterface>& AService) const;

private:
  std::unordered_map<TGUID, TRef<IInterface>, HachageGuid> FProxies;
};

}  // namespace qv
