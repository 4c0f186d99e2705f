// The client/server multicast manager: notification proxies tied to the multicasts of their
// interfaces, either way. A proxy that triggers the invoker hands the calls it receives to
// the local subscribers; an invoker that triggers a proxy also sends every local multicast
// out through the proxy's stub.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"

namespace qv {

enum TypeAssocProxyInvocateurMultiple : uint8_t {
  apiProxyDelencheInvocateur,
  apiInvocateurDelencheProxy,
};

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
  explicit TGestionnaireInvocateursMultiplesCS(TypeGestionExceptionInvocationMultiple AGestionException = geiAbandonner)
      : TGestionnaireInvocateursMultiples(AGestionException) {}
  ~TGestionnaireInvocateursMultiplesCS() override;

  // Registers AProxy (replacing one of its GUID, which is dissociated) and ties it.
  void AjouterProxy(TRef<IProxyServiceInvocable> AProxy, TypeAssocProxyInvocateurMultiple AAssociation);
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const { return FListeProxies.TableauProxies(ATypeDeClient); }
  void InvoquerService(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                       const TypeOctets& ADonneesAnnexes, IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                       TRef<IContexteSerialisation> AContexteSerialisation, int32_t AAutorisations) const {
    FListeProxies.InvoquerService(AResultat, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AGestionDonneesAnnexes,
                                  std::move(AContexteSerialisation), AAutorisations);
  }
  // Unties every proxy, then empties the list.
  void ViderListeProxies();
  // Ties (or unties) the proxies of AAutre to this manager's invokers.
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre, TypeAssocProxyInvocateurMultiple AAssociation);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre);

  // The multicast of a proxy's interface on this manager.
  TRef<IInvocateurMultipleInterface> InvocateurDeProxy(IProxyServiceInvocable& AProxy);
  TListeProxiesServicesInvocables& ListeProxies() { return FListeProxies; }

private:
  void Associer(IProxyServiceInvocable& AProxy, TypeAssocProxyInvocateurMultiple AAssociation);
  void Dissocier(IProxyServiceInvocable& AProxy);

  TListeProxiesServicesInvocables FListeProxies;
};

}  // namespace qv
