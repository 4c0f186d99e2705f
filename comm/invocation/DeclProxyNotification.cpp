#include "comm/invocation/DeclProxyNotification.h"

namespace qv {

void DeclarerProxyNotification(TDeclProxyNotification* ADeclaration) {
  std::unique_ptr<TObjet, TLibererObjet> LDetenue(ADeclaration);
  if (!ADeclaration->Proxy() || !ADeclaration->GestInvocateursCS())
    throw EArgumentInvalide("Déclaration de proxy de notification incomplète");
  const TGUID LId = ADeclaration->Proxy()->GetInfoServiceInvocable()->GetGuidService();
  ADeclaration->GestInvocateursCS()->ProxiesNotification()[LId] = std::move(LDetenue);
}

TDeclProxyNotification* ProxyNotificationDeclare(TGestionnaireInvocateursMultiplesCS& AGestionnaire, const TGUID& AIdInterface) {
  const auto& L = AGestionnaire.ProxiesNotification();
  const auto It = L.find(AIdInterface);
  return It == L.end() ? nullptr : static_cast<TDeclProxyNotification*>(It->second.get());
}

}  // namespace qv
