#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"

namespace qv {

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() { ViderListeProxies(); }

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDeProxy(IProxyServiceInvocable& AProxy) {
  const TRef<IAvecInfoServiceInvocable> L = Interroger<IAvecInfoServiceInvocable>(&AProxy);
  if (!L) LeverProxyNonRecense(AProxy.GetGuidService());
  return GetInvocateurDeService(L->GetInfoServiceInvocable());
}

void TGestionnaireInvocateursMultiplesCS::Associer(IProxyServiceInvocable& AProxy, TypeAssocProxyInvocateurMultiple AAssociation) {
  const TRef<IInvocateurMultipleInterface> LInvocateur = InvocateurDeProxy(AProxy);
  if (AAssociation == apiProxyDelencheInvocateur) {
    AProxy.SetImplementation(LInvocateur->InvocateurInterface());
    return;
  }
  LInvocateur->AbonnerInterface(&AProxy, false);
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(IProxyServiceInvocable& AProxy) {
  if (AProxy.GetImplementation()) {
    AProxy.SetImplementation(nullptr);
    return;
  }
  // A proxy without description (a local one) was never subscribed.
  if (Interroger<IAvecInfoServiceInvocable>(&AProxy)) InvocateurDeProxy(AProxy)->DesabonnerInterface(&AProxy);
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(TRef<IProxyServiceInvocable> AProxy, TypeAssocProxyInvocateurMultiple AAssociation) {
  if (!AProxy) return;
  const TGUID LGuid = AProxy->GetGuidService();
  if (FListeProxies.ProxyRecense(LGuid)) {
    const TRef<IProxyServiceInvocable> LAncien = FListeProxies.GetProxy(LGuid);
    if (LAncien.Get() != AProxy.Get()) Dissocier(*LAncien);
  }
  FListeProxies.AjouterProxy(AProxy);
  Associer(*AProxy, AAssociation);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  for (const TRef<IProxyServiceInvocable>& L : FListeProxies.TableauProxies(-1)) Dissocier(*L);
  FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre,
                                                         TypeAssocProxyInvocateurMultiple AAssociation) {
  for (const TRef<IProxyServiceInvocable>& L : AAutre.TableauProxies(-1)) Associer(*L, AAssociation);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre) {
  for (const TRef<IProxyServiceInvocable>& L : AAutre.TableauProxies(-1)) Dissocier(*L);
}

}  // namespace qv
