// The engine of the client connection state machines and the loop service that steps it.
#include "comm/tcp/MachineAEtatsClient.h"

namespace qv {

namespace {

// Steps its machine on every pass of the main loop; a failure of the step only ends that pass.
class TServiceIdleClient : public TServiceVexorNonReentrant {
public:
  explicit TServiceIdleClient(TMachineAEtatsClient* AMachine) : FMachine(AMachine) {}
  bool Executer() override {
    try {
      return FMachine->Traiter();
    } catch (const std::exception&) {
      return true;
    }
  }

private:
  TMachineAEtatsClient* FMachine;  // the machine removes this service before it goes
};

}  // namespace

TMachineAEtatsClient::TMachineAEtatsClient(bool AAutoLiberation)
    : TObjetInterfacable(AAutoLiberation),
      FServiceIdle(InterfaceDe<IServiceVexor>(Creer<TServiceIdleClient>(this))),
      FGestionnaireEvenements(Creer<TGestionnaireInvocateursMultiples>(geiAbandonner)) {
  TServicesApplication::Ajouter(FServiceIdle.Get(), dsiBouclePrincApp, psiIndifferent, true);
}

TMachineAEtatsClient::~TMachineAEtatsClient() {
  TServicesApplication::Enlever(FServiceIdle.Get());
  FFile.clear();
  FEtatCourant = nullptr;
  FEtats.clear();
  FGestionnaireEvenements.reset();
}

void TMachineAEtatsClient::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  CreerEtats();
  FEtatsCrees = true;
}

size_t TMachineAEtatsClient::AjouterEtat(TEtatConnexionClient* AEtat) {
  FEtats.emplace_back(AEtat);
  return FEtats.size() - 1;
}

void TMachineAEtatsClient::Demarrer(TEtatConnexionClient* AEtatInitial) {
  if (FEnMarche) throw Exception(KMessageMachineDejaEnMarche);
  if (!FEtatsCrees) {
    CreerEtats();
    FEtatsCrees = true;
  }
  FEtatCourant = nullptr;
  PasserA(AEtatInitial);
  FEnMarche = true;
  FSuspendue = false;
  FGestionnaireEvenements->Invocateur<TEvenementDemarrage>()(AEtatInitial);
}

void TMachineAEtatsClient::Suspendre() {
  if (!FEnMarche) throw Exception(KMessageMachineNonDemarree);
  FGestionnaireEvenements->Invocateur<TEvenementSuspension>()();
  FSuspendue = true;
}

void TMachineAEtatsClient::Reprendre() {
  if (!FEnMarche) throw Exception(KMessageMachineNonDemarree);
  FGestionnaireEvenements->Invocateur<TEvenementReprise>()();
  FSuspendue = false;
}

void TMachineAEtatsClient::Arreter() {
  if (!FEnMarche) return;
  if (FEtatCourant) FEtatCourant->Sortir(nullptr);
  FEnMarche = false;
  FGestionnaireEvenements->Invocateur<TEvenementArret>()();
}

void TMachineAEtatsClient::PasserA(TEtatConnexionClient* AEtat) {
  if (!FFile.empty() && FFile.back() == AEtat) return;
  if (AEtat && AEtat->RemplaceFile()) FFile.clear();
  FFile.push_back(AEtat);
  FGestionnaireEvenements->Invocateur<TEvenementAffectationEtat>()(AEtat, FFile);
}

bool TMachineAEtatsClient::Avancer() {
  if (!FEnMarche || FSuspendue || FFile.empty() || !PeutAvancer()) return false;
  TEtatConnexionClient* LNouvel = FFile.front();
  FFile.erase(FFile.begin());
  TEtatConnexionClient* LAncien = std::exchange(FEtatCourant, LNouvel);
  if (LAncien) {
    try {
      LAncien->Sortir(LNouvel);
    } catch (const std::exception& E) {
      LAncien->SurErreurSortie(E);
    }
  }
  if (LNouvel) {
    try {
      LNouvel->Entrer(LAncien);
    } catch (const std::exception& E) {
      LNouvel->SurErreurEntree(E);
    }
  }
  FGestionnaireEvenements->Invocateur<TEvenementTransitionEtat>()(LAncien, LNouvel);
  return true;
}

bool TMachineAEtatsClient::Traiter() {
  if (!FEnMarche || FSuspendue) return true;
  if (Avancer()) return false;
  if (!FEtatCourant) return true;
  try {
    FEtatCourant->Executer();
  } catch (const std::exception& E) {
    FEtatCourant->SurErreurExecution(E);
  }
  return true;
}

}  // namespace qv
