// The registry of service proxies by service GUID, and the single entry point through which
// an incoming call is run: annex data read into a back-end transaction that frames the
// call, the proxy's call, the journal of failures. TServiceInvocable is the base of the
// service implementations, which declare their proxies when they are constructed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/base/Exceptions.h"
#include "core/base/Guid.h"

namespace qv {

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables {
public:
  TListeProxiesServicesInvocables() = default;
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.contains(AGuidService); }
  // Raises "Service non recensé %s" when none.
  TRef<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // Adds or replaces; nil removes.
  void SetProxy(const TGUID& AGuidService, TRef<IProxyServiceInvocable> AProxy);
  // Under the proxy's own GUID, replacing any proxy there.
  void AjouterProxy(TRef<IProxyServiceInvocable> AProxy);
  // The implementation (or, without one, the proxy's stub) as the interface AGuidService;
  // False, AService nil, when no proxy or no such interface.
  bool TryGetServiceDeGuid(const TGUID& AGuidService, TRef<IInterface>& AService) const;
  // Raises "Service non recensé %s" when TryGetServiceDeGuid fails.
  TRef<IInterface> GetServiceDeGuid(const TGUID& AGuidService) const;
  void Vider() { FProxies.clear(); }
  // The proxies whose client kinds share a bit with ATypeDeClient (-1: all).
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;
  std::size_t Nombre() const { return FProxies.size(); }

  IJournalInvocationsServices* JournalInvocations() const { return FJournalInvocations.Get(); }
  void SetJournalInvocations(TRef<IJournalInvocationsServices> AJournal) { FJournalInvocations = std::move(AJournal); }

  // Runs one incoming call; what the service raised passes on (journalled when it is an
  // Exception), its back-end transaction ended with False.
  void InvoquerService(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                       const TypeOctets& ADonneesAnnexes, IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                       TRef<IContexteSerialisation> AContexteSerialisation, int32_t AAutorisations) const;

private:
  std::unordered_map<TGUID, TRef<IProxyServiceInvocable>, HachageGuid> FProxies;
  TRef<IJournalInvocationsServices> FJournalInvocations;
};

// Base of the service implementations: DefinirProxies runs once the object is built and
// declares its proxies in the list, each holding the service as its implementation.
class TServiceInvocable : public TObjetInterfacable {
public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
      : TObjetInterfacable(true), FListeProxies(AListeProxies) {}
  void AfterConstruction() override;

protected:
  virtual void DefinirProxies() = 0;
  // Gives AProxy this object as its implementation and registers it.
  void DeclarerProxy(TRef<IProxyServiceInvocable> AProxy);
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

private:
  TListeProxiesServicesInvocables* FListeProxies;  // not owned
};

}  // namespace qv
