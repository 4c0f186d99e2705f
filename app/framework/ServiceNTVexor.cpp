#include "app/framework/ServiceNTVexor.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "app/framework/ApplicationVexor.h"
#include "core/base/BaseDeTemps.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/OptionsLibrairies.h"
#include "platform/JournalSysteme.h"
#include "platform/NotificationSystemd.h"
#include "platform/SignauxConsole.h"

namespace qv {

namespace {

// Codes of the console signal layer.
constexpr uint32_t KSignalInterruption = 0;
constexpr uint32_t KSignalTerminaison = 6;

std::string TexteExtension(uint32_t AWaitHint) {
  return "EXTEND_TIMEOUT_USEC=" + std::to_string(static_cast<uint64_t>(AWaitHint) * 1000u);
}

}  // namespace

TServiceNTVexor::TServiceNTVexor(TRef<IParametresServicesNT> AParametresServiceNT, uint32_t AEstimationTempsArret,
                                 int64_t AIntervalleBattementMs, int64_t ADureeMaxBattementMs)
    : FParametresServiceNT(std::move(AParametresServiceNT)),
      FEstLance(TLigneDeCommande::ParametrePresent("svc")),
      FEstimationTempsArret(AEstimationTempsArret),
      FIntervalleBattementMs(AIntervalleBattementMs),
      FDureeMaxBattementMs(ADureeMaxBattementMs) {}

TServiceNTVexor::~TServiceNTVexor() {
  ArreterBattement();
  if (FEnregistre) platform::DefinirGestionnaireSignauxConsole({});
}

void TServiceNTVexor::Demarrer() {
  try {
    platform::DefinirGestionnaireSignauxConsole([this](uint32_t ACode) {
      if (ACode != KSignalInterruption && ACode != KSignalTerminaison) return false;
      CtrlHandler(SERVICE_CONTROL_STOP);
      return true;
    });
  } catch (const std::exception&) {
    throw Exception("Erreur d'initialisation du service.");
  }
  std::lock_guard L(FVerrou);
  FEnregistre = true;
  FEtat = SERVICE_START_PENDING;
}

uint32_t TServiceNTVexor::CtrlHandler(uint32_t ACodeControle) {
  switch (ACodeControle) {
    case SERVICE_CONTROL_STOP:
    case SERVICE_CONTROL_SHUTDOWN:
    case SERVICE_CONTROL_PRESHUTDOWN: {
      SetStatutArretEnCours(FEstimationTempsArret);
      TRef<IParametresServicesNT> LParametres;
      {
        std::lock_guard L(FVerrou);
        LParametres = FParametresServiceNT;
      }
      if (LParametres) LParametres->DemanderArret();
      return 0;
    }
    case SERVICE_CONTROL_INTERROGATE:
      return 0;
    default:
      return ERROR_CALL_NOT_IMPLEMENTED;
  }
}

bool TServiceNTVexor::Envoyer(const std::string& AEtat) { return platform::NotifierGestionnaireServices(AEtat); }

uint32_t TServiceNTVexor::Etat() const {
  std::lock_guard L(FVerrou);
  return FEtat;
}

void TServiceNTVexor::SetStatutDemarre() {
  std::lock_guard L(FVerrou);
  if (!FEnregistre || FEtat == SERVICE_STOPPED || FEtat == SERVICE_STOP_PENDING) return;
  FEtat = SERVICE_RUNNING;
  Envoyer("READY=1");
}

void TServiceNTVexor::SetStatutArretEnCours(uint32_t AdwWaitHint) {
  {
    std::lock_guard L(FVerrou);
    if (!FEnregistre || FEtat == SERVICE_STOPPED || FEtat == SERVICE_STOP_PENDING) return;
    if (AdwWaitHint == 0 && FEstimationTempsArret != 0) AdwWaitHint = FEstimationTempsArret;
    FEtat = SERVICE_STOP_PENDING;
    Envoyer("STOPPING=1\n" + TexteExtension(AdwWaitHint));
  }
  ArreterBattement();
  std::lock_guard L(FVerrouBattement);
  FFinBattementDemandee = false;
  FBattement = std::thread(&TServiceNTVexor::Battre, this, AdwWaitHint);
}

void TServiceNTVexor::Battre(uint32_t AWaitHint) {
  const uint64_t LEcheance = TickCountCourant() + static_cast<uint64_t>(FDureeMaxBattementMs);
  const std::string LExtension = TexteExtension(AWaitHint);
  std::unique_lock L(FVerrouBattement);
  for (;;) {
    if (FFinBattement.wait_for(L, std::chrono::milliseconds(FIntervalleBattementMs),
                               [this] { return FFinBattementDemandee; }))
      return;
    if (TickCountCourant() > LEcheance) return;
    if (!Envoyer(LExtension)) return;
  }
}

void TServiceNTVexor::ArreterBattement() {
  {
    std::lock_guard L(FVerrouBattement);
    FFinBattementDemandee = true;
  }
  FFinBattement.notify_all();
  if (FBattement.joinable()) FBattement.join();
}

void TServiceNTVexor::SetStatutArrete() {
  ArreterBattement();
  std::lock_guard L(FVerrou);
  if (!FEnregistre) return;
  FEtat = SERVICE_STOPPED;
  const uint32_t LCode = CodeRaisonArretServiceNT(FRaisonArret);
  // The manager learns the stop from the exit itself; only the status says why.
  if (LCode != 0) SetCodeSortieProcessus(StatutSortieDeCodeService(LCode));
}

void TServiceNTVexor::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  std::lock_guard L(FVerrou);
  FRaisonArret = ARaison;
}

void TServiceNTVexor::ResetParametresServiceNT() {
  std::lock_guard L(FVerrou);
  FParametresServiceNT = nullptr;
}

namespace {

std::unique_ptr<TServiceNTVexor> GInstance;
std::string GCheminJournal = "/dev/log";
std::string GNomFichierSimulation;

// The simulation file: "[Section]" lines and "Cle=Valeur" lines, UTF-8.
using TypeIni = std::map<std::string, std::map<std::string, std::string>>;

std::string Rogner(const std::string& A) {
  const size_t D = A.find_first_not_of(" \t\r");
  if (D == std::string::npos) return {};
  return A.substr(D, A.find_last_not_of(" \t\r") - D + 1);
}

std::string Minuscules(std::string A) {
  for (char& C : A) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return A;
}

bool LireIni(const std::string& ANomFichier, TypeIni& AIni) {
  std::ifstream F(ANomFichier, std::ios::binary);
  if (!F) return false;
  std::string LLigne;
  std::string LSection;
  bool LPremiere = true;
  while (std::getline(F, LLigne)) {
    if (LPremiere && LLigne.rfind("\xEF\xBB\xBF", 0) == 0) LLigne.erase(0, 3);
    LPremiere = false;
    LLigne = Rogner(LLigne);
    if (LLigne.empty() || LLigne[0] == ';') continue;
    if (LLigne.front() == '[' && LLigne.back() == ']') {
      LSection = Minuscules(LLigne.substr(1, LLigne.size() - 2));
      continue;
    }
    const size_t LEgal = LLigne.find('=');
    if (LEgal != std::string::npos) AIni[LSection][Minuscules(Rogner(LLigne.substr(0, LEgal)))] = Rogner(LLigne.substr(LEgal + 1));
  }
  return true;
}

std::string ValeurIni(const TypeIni& AIni, const std::string& ASection, const std::string& ACle) {
  const auto S = AIni.find(Minuscules(ASection));
  if (S == AIni.end()) return {};
  const auto V = S->second.find(Minuscules(ACle));
  return V == S->second.end() ? std::string() : V->second;
}

void SimulerDemarrage(const TypeIni& AIni, const std::string& ASection, bool AAvecRaison) {
  const long LSommeil = std::strtol(ValeurIni(AIni, ASection, "TempsSleep").c_str(), nullptr, 10);
  if (LSommeil > 0) std::this_thread::sleep_for(std::chrono::milliseconds(LSommeil));
  const std::string LDeclencher = Minuscules(ValeurIni(AIni, ASection, "DeclencherException"));
  if (LDeclencher == "true" || (!LDeclencher.empty() && LDeclencher != "false" && std::atoi(LDeclencher.c_str()) != 0))
    throw Exception("GestionTestsLancementServiceWindows");
  if (!AAvecRaison) return;
  const std::string LRaison = ValeurIni(AIni, ASection, "RaisonArret");
  if (LRaison.empty()) return;
  TypeRaisonArretServiceNT LValeur = RA_NonSpecifiee;
  if (!RaisonArretServiceNTDeNom(LRaison, LValeur)) throw Exception("Raison d'arrêt inconnue : " + LRaison);
  TSingletonServiceNTVexor::SignalerRaisonArret(LValeur);
  throw Exception("");
}

}  // namespace

void TSingletonServiceNTVexor::SetNomFichierSimulation(const std::string& ANomFichier) {
  GNomFichierSimulation = ANomFichier;
}

std::string TSingletonServiceNTVexor::NomFichierSimulation() {
  if (!GNomFichierSimulation.empty()) return GNomFichierSimulation;
  return std::filesystem::path(TLigneDeCommande::CheminExecutable()).replace_extension(".TestServiceWindows").string();
}

void TSingletonServiceNTVexor::SetCheminJournalSysteme(const std::string& AChemin) { GCheminJournal = AChemin; }

void TSingletonServiceNTVexor::Demarrer(TRef<IParametresServicesNT> AParametresServiceNT,
                                        uint32_t AEstimationTempsArret) {
  TypeIni LIni;
  const bool LSimulation = LireIni(NomFichierSimulation(), LIni);
  if (LSimulation) SimulerDemarrage(LIni, "AvantDemarrage", false);
  if (!GInstance) {
    GInstance = std::make_unique<TServiceNTVexor>(std::move(AParametresServiceNT), AEstimationTempsArret);
    if (GInstance->EstLance()) GInstance->Demarrer();
    EnregistrerClasseFinalisable<TSingletonServiceNTVexor>(cfFinalisationPrecoce);
  }
  if (LSimulation) SimulerDemarrage(LIni, "ApresDemarrage", true);
}

void TSingletonServiceNTVexor::SetStatutDemarre() {
  if (GInstance) GInstance->SetStatutDemarre();
}

void TSingletonServiceNTVexor::SetStatutArretEnCours(uint32_t AdwWaitHint) {
  if (GInstance) GInstance->SetStatutArretEnCours(AdwWaitHint);
}

void TSingletonServiceNTVexor::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  if (GInstance) GInstance->SignalerRaisonArret(ARaison);
}

bool TSingletonServiceNTVexor::EstLance() {
  return GInstance ? GInstance->EstLance() : TLigneDeCommande::ParametrePresent("svc");
}

void TSingletonServiceNTVexor::ResetParametresServiceNT() {
  if (GInstance) GInstance->ResetParametresServiceNT();
}

void TSingletonServiceNTVexor::Finaliser() {
  if (!GInstance) return;
  const int32_t LRalentissement = GOptionsLibrairies.TempsRalentissementArretServiceWindows;
  if (LRalentissement > 0) std::this_thread::sleep_for(std::chrono::seconds(LRalentissement));
  GInstance->SetStatutArrete();
  const uint32_t LCode = CodeRaisonArretServiceNT(GInstance->RaisonArret());
  if (GInstance->EstLance() && LCode != 0) {
    platform::TJournalSysteme LJournal(std::filesystem::path(TLigneDeCommande::CheminExecutable()).stem().string(),
                                       GCheminJournal);
    LJournal.Ecrire(platform::TypeGraviteJournal::Erreur,
                    "Service arrêté avec le code " + std::to_string(LCode) + " (statut de sortie " +
                        std::to_string(StatutSortieDeCodeService(LCode)) + ").");
  }
  GInstance.reset();
}

}  // namespace qv
