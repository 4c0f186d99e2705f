#include "comm/invocation/ListeProxiesServicesInvocables.h"

#include "core/base/Formater.h"

namespace qv {

void LeverProxyNonRecense(const TGUID& AGuid) {
  const std::string LTexte = AGuid.EnChaine();
  throw EProxyNonRecense_GraveNePasIgnorer(Formater("Service non recensé %s", {LTexte}));
}

void TListeProxiesServicesInvocables::Ajouter(const TGUID& AGuid, TRef<IInterface> AProxy) {
  FProxies[AGuid] = std::move(AProxy);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuid, TRef<IInterface>& AService) const {
  const auto L = FProxies.find(AGuid);
  AService = L == FProxies.end() ? nullptr : L->second;
  return AService != nullptr;
}

}  // namespace qv
