// What ties the self-update mode together: the hooks and subscriptions on the client object
// that test the server's version, launch a mandatory update through the update service, move
// the state machine on and forget a server that is not one to ask.
#pragma once

#include <cstdint>

#include "admin/miseajour/ClientSvcMaj.h"
#include "comm/reseau/MachineAEtatsClientVexor.h"
#include "web/configuration/StockageConnexionServeurPourMaj.h"

namespace qv {

struct IGestionClientDonnees : IGestionClient {
  QV_INTERFACE("{FADA6CE6-9B49-4606-B3B4-D9D130BA20F2}");
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  // AForcer: the client object is deactivated by force; otherwise nothing.
  virtual void DeconnecterClient(bool AForcer) = 0;
};

class TModuleClientDonneesPourMaJ : public TAvecInterfaces<TObjetInterfacable, IGestionClientDonnees> {
public:
  // AClient outlives the module.
  TModuleClientDonneesPourMaJ(uint32_t AProduitsCompatibles, uint32_t AApplicationsCompatibles,
                              TRef<IStockageConnexionServeurPourMaj> AStockage, TRef<IClientSvcMajSecondaire> AClientSvcMaj,
                              TRef<IMachineAEtatsClientVexor> AMachine, TVxClientDonnees* AClient);
  ~TModuleClientDonneesPourMaJ() override;

  TVxClient* GetClient() override { return FClient; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FClient->GetGestionnaireEvenements(); }
  void DeconnecterClient(bool AForcer) override;

  // The version test of the server's host message (four numbers, no tolerance); a server
  // of applications that do not go together is forgotten.
  TypeCompatibiliteApplications VerifierCompatibiliteMaJ(const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause);
  // Only a mandatory update is launched, and only one at a time.
  void LancerMiseAJour(const TEnvoiHost& AHost, TypeCompatibiliteApplications ACompatibilite, bool& AMiseAJourReussie);

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  void SurMauvaisFormat(std::string ANomCanal, std::string ARaison);
  void SurErreurSocket(TErrorEvent AEvenement, int32_t ACodeErreur);
  void Abonner(bool AAbonner);

  uint32_t FProduitsCompatibles;
  uint32_t FApplicationsCompatibles;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
  TRef<IClientSvcMajSecondaire> FClientSvcMaj;
  TRef<IMachineAEtatsClientVexor> FMachine;
  bool FLancementEnCours = false;
  TVxClientDonnees* FClient;
};

}  // namespace qv
