#include "app/clientmaj/MachineAEtatsClientPourMaj.h"

#include <cerrno>

#include "core/base/Formater.h"
#include "core/base/TraceSimple.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

void TracerMaj(const std::string& ALigne) { TTraceSimple::Tracer(KNomTraceMaj, ALigne, 1); }

bool TEtatClientPourMaJDeconnecte::Executer() {
  const TRef<IInformationsMachineAEtats> LInfos = TSingletonDictionnaireExtensions::Get<IInformationsMachineAEtats>();
  TracerMaj(Formater("Tentative de connexion au Serveur : %s:%d", {LInfos->GetAdresseServeur(), LInfos->GetPortServeur()}));
  FMachine->DemanderConnexion();
  return true;
}

bool TEtatClientPourMaJConnecte::Executer() {
  FMachine->DemanderDeconnexion();
  return true;
}

bool TEtatClientPourMaJEnCoursDeDeconnexion::Executer() {
  FMachine->TerminerApplication();
  return true;
}

TMachineAEtatsClientPourMaj::TMachineAEtatsClientPourMaj(platform::TBouclePrincipale& ABoucle, std::function<void()> ATerminerApplication)
    : TMachineAEtatsClientVexor(nullptr, nullptr), FMinuterie(ABoucle, 1000, [] {}), FTerminerApplication(std::move(ATerminerApplication)) {}

void TMachineAEtatsClientPourMaj::CreerEtats() {
  AjouterEtat(Creer<TEtatClientPourMaJDeconnecte>(this));
  AjouterEtat(Creer<TEtatClientPourMaJEnCoursDeConnexion>());
  AjouterEtat(Creer<TEtatClientPourMaJConnecte>(this));
  AjouterEtat(Creer<TEtatClientPourMaJEnCoursDeDeconnexion>(this));
}

void TMachineAEtatsClientPourMaj::Demarrer(TRef<IGestionClient> AGestionClient) {
  TMachineAEtatsClientVexor::Demarrer(std::move(AGestionClient));
  FMinuterie.SetActive(true);
}

void TMachineAEtatsClientPourMaj::Arreter() {
  FMinuterie.SetActive(false);
  TMachineAEtatsClientVexor::Arreter();
}

void TMachineAEtatsClientPourMaj::LancerConnexion() {
  try {
    TMachineAEtatsClientVexor::LancerConnexion();
  } catch (const std::exception&) {
  }
  TVxClient* LClient = Client();
  if (LClient->GetActif()) return;
  TracerMaj(Formater(KTraceEchecConnexion, {LClient->GetAdresseDistante().empty() ? EDESTADDRREQ : EHOSTUNREACH}));
  PasserAEnCoursDeDeconnexion();
}

}  // namespace qv
