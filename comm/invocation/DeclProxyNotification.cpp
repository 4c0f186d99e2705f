#include "comm/invocation/DeclProxyNotification.h"

namespace qv {

void TDeclProxyNotification::AfterConstruction() {
  TObjet::AfterConstruction();
  std::unique_ptr<TObjet, TLibererObjet> LSoi(this);
  DefinirProxies();
}

void TDeclProxyNotification::DeclarerProxy(TRef<IProxyServiceInvocable> AProxy) {
  if (!AProxy || !FGestInvocateursCS) throw EArgumentInvalide("Déclaration de proxy de notification incomplète");
  if (!FInvocateurService) {
    FGestInvocateursCS->ListeProxies().AjouterProxy(std::move(AProxy));
    return;
  }
  AProxy->SetInvocateur(FInvocateurService);
  FGestInvocateursCS->AjouterProxy(std::move(AProxy), apiInvocateurDelencheProxy);
}

}  // namespace qv
