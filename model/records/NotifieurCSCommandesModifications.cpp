#include "model/records/NotifieurCSCommandesModifications.h"

namespace qv {

namespace {

class TAppelantNotifieurCS : public TAvecInterfaces<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
  explicit TAppelantNotifieurCS(TGestionnaireInvocateursMultiplesCS& AGest) : TAvecInterfaces(true), FGest(AGest) {}
  void SurNotificationCommandes(std::span<const uint8_t> AFluxCommandes, const TGUID& AIdProxiesSource) override {
    FGest.Invocateur<INotifieurCSCommandesModifications>()->SurNotificationCommandes(AFluxCommandes, AIdProxiesSource);
  }

private:
  TGestionnaireInvocateursMultiplesCS& FGest;
};

}  // namespace

void TNotifiantCommandesModificationsNotificationsCS::DiffuserCommandes(TypeCommandesSerialisees& ACommandes,
                                                                        const TGUID& AIdProxiesSource) {
  if (!FGestInvocateursCS) throw Exception("INotifieurCSCommandesModifications absent dans la base !!");
  const TRef<INotifieurCSCommandesModifications> LInvocateur = FGestInvocateursCS->Invocateur<INotifieurCSCommandesModifications>();
  size_t LTotal = 0;
  for (const TypeCommandeSerialisee& C : ACommandes)
    if (C.Actions.Contient(ACS_DiffusionClient)) LTotal += C.Flux.size();
  TypeOctets LFlux;
  LFlux.reserve(LTotal);
  for (TypeCommandeSerialisee& C : ACommandes) {
    if (C.Actions.Contient(ACS_DiffusionClient)) LFlux.insert(LFlux.end(), C.Flux.begin(), C.Flux.end());
    TypeOctets().swap(C.Flux);
  }
  LInvocateur->SurNotificationCommandes(std::span<const uint8_t>(LFlux), AIdProxiesSource);
}

void TImplNotifieurCSCommandesModification::DefinirProxies() {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<INotifieurCSCommandesModifications>();
  LInfo->ChercherMethode("SurNotificationCommandes")->AutorisationsSpeciales = KAutorisationsNotificationCommandes;
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, true)));
}

void DefinirProxies(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS, TRef<IInvocateurService> AInvocateurService) {
  Creer<TImplNotifieurCSCommandesModification>(&AGestInvocateursCS, std::move(AInvocateurService));
}

TRef<INotifieurCSCommandesModifications> AppelantNotifieurCSCommandesModifications(
    TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS) {
  return InterfaceDe<INotifieurCSCommandesModifications>(Creer<TAppelantNotifieurCS>(AGestInvocateursCS));
}

}  // namespace qv
