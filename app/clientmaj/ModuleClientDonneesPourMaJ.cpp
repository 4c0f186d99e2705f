#include "app/clientmaj/ModuleClientDonneesPourMaJ.h"

#include "app/clientmaj/MachineAEtatsClientPourMaj.h"
#include "core/base/Formater.h"
#include "web/configuration/CompatibiliteVersion.h"

namespace qv {

namespace {

constexpr size_t KNumerosComparesMaj = 4;

}  // namespace

TModuleClientDonneesPourMaJ::TModuleClientDonneesPourMaJ(uint32_t AProduitsCompatibles, uint32_t AApplicationsCompatibles,
                                                         TRef<IStockageConnexionServeurPourMaj> AStockage,
                                                         TRef<IClientSvcMajSecondaire> AClientSvcMaj, TRef<IMachineAEtatsClientVexor> AMachine,
                                                         TVxClientDonnees* AClient)
    : TAvecInterfaces(true),
      FProduitsCompatibles(AProduitsCompatibles),
      FApplicationsCompatibles(AApplicationsCompatibles),
      FStockage(std::move(AStockage)),
      FClientSvcMaj(std::move(AClientSvcMaj)),
      FMachine(std::move(AMachine)),
      FClient(AClient) {
  IMachineAEtatsClientVexor* LMachine = FMachine.Get();
  FClient->FOnDesactivation = [LMachine] { LMachine->PasserAEnCoursDeDeconnexion(); };
  FClient->FOnDeconnexion = [LMachine] { LMachine->PasserAEnCoursDeDeconnexion(); };
  FClient->FOnConnexion = [] { TracerMaj("Connexion au Serveur réussie !"); };
  FClient->FOnOptionsHostClient = [] { return uint8_t{1}; };
  FClient->FOnVerifierCompatibilite = [this](const TEnvoiHostServeur& AHost, TypeCauseIncompatibiliteApplication& ACause) {
    return VerifierCompatibiliteMaJ(AHost, ACause);
  };
  FClient->FOnHostServeurAccepte = [LMachine](const TEnvoiHostServeur& AHost) {
    LMachine->PasserAConnecte();
    TracerMaj(Formater("Réception info host serveur (Version = %s)", {AHost.FStrVersion}));
    return true;
  };
  Abonner(true);
}

TModuleClientDonneesPourMaJ::~TModuleClientDonneesPourMaJ() {
  Abonner(false);
  FClient->FOnDesactivation = nullptr;
  FClient->FOnDeconnexion = nullptr;
  FClient->FOnConnexion = nullptr;
  FClient->FOnOptionsHostClient = nullptr;
  FClient->FOnVerifierCompatibilite = nullptr;
  FClient->FOnHostServeurAccepte = nullptr;
}

void TModuleClientDonneesPourMaJ::Abonner(bool AAbonner) {
  TGestionnaireInvocateursMultiples& G = FClient->GetGestionnaireEvenements();
  const auto Basculer = [AAbonner](auto AInvocateur, auto AAbonne) {
    if (AAbonner)
      AInvocateur->Abonner(AAbonne);
    else
      AInvocateur->Desabonner(AAbonne);
  };
  Basculer(G.GetInvocateur<TEvenementMettreAJour>(),
           TEvenementMettreAJour{TEvenementMettreAJour::De<&TModuleClientDonneesPourMaJ::LancerMiseAJour>(this)});
  Basculer(G.GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>(),
           TEvenementMauvaisFormatEchangeDonnees::De<&TModuleClientDonneesPourMaJ::SurMauvaisFormat>(this));
  Basculer(G.GetInvocateur<TEvenementErreurSocketTCP>(),
           TEvenementErreurSocketTCP{TEvenementErreurSocketTCP::De<&TModuleClientDonneesPourMaJ::SurErreurSocket>(this)});
}

bool TModuleClientDonneesPourMaJ::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IGestionClient::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IGestionClient* L = static_cast<IGestionClientDonnees*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

void TModuleClientDonneesPourMaJ::DeconnecterClient(bool AForcer) {
  if (AForcer) FClient->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
}

TypeCompatibiliteApplications TModuleClientDonneesPourMaJ::VerifierCompatibiliteMaJ(const TEnvoiHostServeur& AHost,
                                                                                 TypeCauseIncompatibiliteApplication& ACause) {
  const TypeCompatibiliteApplications R =
      VerifierCompatibiliteVersion(AHost, KNumerosComparesMaj, 0, 0, FProduitsCompatibles, FApplicationsCompatibles, ACause);
  TracerMaj(Formater("Résultat du test de compatibilité : %s %s",
                     {TexteCompatibiliteApplications(R), TexteCauseIncompatibilite(R, ACause)}));
  if (R == CA_ApplicationsIncompatibles) SurMauvaisFormat({}, {});
  return R;
}

void TModuleClientDonneesPourMaJ::LancerMiseAJour(const TEnvoiHost& AHost, TypeCompatibiliteApplications ACompatibilite,
                                                  bool& AMiseAJourReussie) {
  AMiseAJourReussie = false;
  if (ACompatibilite != CA_MiseAJourObligatoire || FLancementEnCours) return;
  FLancementEnCours = true;
  struct TFin {
    bool& Drapeau;
    ~TFin() { Drapeau = false; }
  } LFin{FLancementEnCours};
  TracerMaj("Lancement de la mise à jour.");
  try {
    if (FClientSvcMaj->InstallerVersionSelonOptions(AHost.FVersion, false, true)) {
      AMiseAJourReussie = true;
      TracerMaj("Lancement de la mise à jour réussi.");
    } else {
      TracerMaj("Échec du lancement de la mise à jour.");
    }
  } catch (const std::exception& E) {
    TracerMaj(Formater("Exception \"%s\" lors du lancement de la mise à jour.", {std::string(E.what())}));
    throw;
  }
}

// The server is not one to ask: forgotten, whatever the file says to that.
void TModuleClientDonneesPourMaJ::SurMauvaisFormat(std::string, std::string) {
  try {
    FStockage->OublierServeur();
  } catch (const std::exception&) {
  }
}

void TModuleClientDonneesPourMaJ::SurErreurSocket(TErrorEvent, int32_t ACodeErreur) {
  // The communication clears its error with a code 0 when a connection succeeds.
  if (ACodeErreur == 0) return;
  TracerMaj(Formater(KTraceEchecConnexion, {ACodeErreur}));
  // A connection that failed is closed without a disconnection being reported: the run
  // ends from here, once this event is over.
  if (!FClient->EstConnecte()) FMachine->PasserAEnCoursDeDeconnexion();
}

}  // namespace qv
