#include "comm/invocation/ListeProxiesServicesInvocables.h"

#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const {
  const auto L = FProxies.find(AGuidService);
  if (L == FProxies.end()) LeverProxyNonRecense(AGuidService);
  return L->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, TRef<IProxyServiceInvocable> AProxy) {
  if (!AProxy) {
    FProxies.erase(AGuidService);
    return;
  }
  FProxies[AGuidService] = std::move(AProxy);
}

void TListeProxiesServicesInvocables::AjouterProxy(TRef<IProxyServiceInvocable> AProxy) {
  if (!AProxy) return;
  const TGUID LGuid = AProxy->GetGuidService();
  SetProxy(LGuid, std::move(AProxy));
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuidService, TRef<IInterface>& AService) const {
  AService = nullptr;
  const auto L = FProxies.find(AGuidService);
  if (L == FProxies.end()) return false;
  TRef<IInterface> LSource = L->second->GetImplementation();
  if (!LSource) LSource = TRef<IInterface>(L->second.Get());
  void* LService = nullptr;
  if (LSource->QueryInterface(AGuidService, &LService) != S_OK) return false;
  AService = TRef<IInterface>::Adopter(static_cast<IInterface*>(LService));
  return true;
}

TRef<IInterface> TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID& AGuidService) const {
  TRef<IInterface> L;
  if (!TryGetServiceDeGuid(AGuidService, L)) LeverProxyNonRecense(AGuidService);
  return L;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const {
  TypeTableauProxies L;
  for (const auto& [LGuid, LProxy] : FProxies)
    if ((LProxy->GetTypesDeClient() & ATypeDeClient) != 0) L.push_back(LProxy);
  return L;
}

void TListeProxiesServicesInvocables::InvoquerService(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode,
                                                      const TypeOctets& AParametres, const TypeOctets& ADonneesAnnexes,
                                                      IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                                                      TRef<IContexteSerialisation> AContexteSerialisation, int32_t AAutorisations) const {
  const TRef<IProxyServiceInvocable> LProxy = GetProxy(AGuidService);
  uint32_t LAutorisations = static_cast<uint32_t>(AAutorisations);
  // A described service refuses a call before anything of it is read, and the bits that
  // would relax the server's checks are the declaration's, never the caller's.
  if (const TRef<IAvecInfoServiceInvocable> LAvecInfo = Interroger<IAvecInfoServiceInvocable>(LProxy)) {
    const TRef<IInfoServiceInvocable> LInfo = LAvecInfo->GetInfoServiceInvocable();
    MethodeAppelee(*LInfo, AIndiceMethode);
    VerifierAutorisationsAppel(*LInfo, static_cast<int32_t>(AIndiceMethode), LAutorisations);
    LAutorisations = AutorisationsServies(*LInfo, static_cast<int32_t>(AIndiceMethode), LAutorisations);
  }
  TRef<ITransactionBackendServices> LTransaction;
  if (AGestionDonneesAnnexes && (LAutorisations & AUT_SansDonneesAnnexes) == 0) {
    TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(ADonneesAnnexes.data()), ADonneesAnnexes.size()));
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    LTransaction = AGestionDonneesAnnexes->LireDonneesAnnexes(*F, LAutorisations);
  }
  if (LTransaction) LTransaction->Debuter(FJournalInvocations.Get());
  try {
    LProxy->Invoquer(AResultat, AIndiceMethode, std::move(AContexteSerialisation), AParametres, static_cast<int32_t>(LAutorisations),
                     FJournalInvocations.Get());
  } catch (const Exception& E) {
    if (FJournalInvocations) FJournalInvocations->JournaliserException(E, AGuidService, static_cast<int32_t>(AIndiceMethode), AAutorisations);
    if (LTransaction) LTransaction->Terminer(false);
    throw;
  } catch (...) {
    if (LTransaction) LTransaction->Terminer(false);
    throw;
  }
  if (LTransaction) LTransaction->Terminer(true);
}

void TServiceInvocable::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  DefinirProxies();
}

void TServiceInvocable::DeclarerProxy(TRef<IProxyServiceInvocable> AProxy) {
  AProxy->SetImplementation(TRef<IInterface>(EnInterface()));
  FListeProxies->AjouterProxy(std::move(AProxy));
}

}  // namespace qv
