#include "app/framework/ServiceControlManager.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>

#include "core/base/BaseDeTemps.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "platform/ProcessusEnfant.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace {

constexpr std::string_view KNomsRaisons[] = {"RA_NonSpecifiee", "RA_MiseAJour", "RA_TropInstancesLancees",
                                             "RA_ServeurMemeContexteExecution"};
constexpr const char* KCleDescription = "X-Vexor-Description=";
// The account the service runs as (see the installation notes).
constexpr const char* KCompteService = "qvserver";
// systemd has no check points: a start is followed for 10 s, a stop as long as the server may
// ask to extend it (200 s of heartbeat) and a margin.
constexpr int64_t KDelaiDemarrageMs = 10000;
constexpr int64_t KDelaiArretMs = 210000;

std::mutex GVerrouDossier;
std::string GDossierUnites = TServiceControlManager::KDossierUnitesParDefaut;

bool ValeurSure(std::string_view AValeur) {
  for (unsigned char C : AValeur)
    if (C < 0x20 || C == 0x7F) return false;
  return true;
}

// systemd expands '%' specifiers everywhere and '$' variables on command lines.
std::string EchapperSpecificateurs(std::string_view AValeur, bool ALigneCommande) {
  std::string L;
  for (char C : AValeur) {
    if (C == '%') L += '%';
    if (C == '$' && ALigneCommande) L += '$';
    L += C;
  }
  return L;
}

// One argument of a command line, whatever it holds.
std::string ArgumentCite(std::string_view AValeur) {
  std::string L = "\"";
  for (char C : EchapperSpecificateurs(AValeur, true)) {
    if (C == '"' || C == '\\') L += '\\';
    L += C;
  }
  return L + "\"";
}

platform::TypeResultatProcessus Systemctl(std::vector<std::string> AArguments) {
  AArguments.insert(AArguments.begin(), "systemctl");
  return platform::ExecuterProgramme(AArguments);
}

bool SystemctlReussi(std::vector<std::string> AArguments) { return Systemctl(std::move(AArguments)).Statut == 0; }

[[noreturn]] void LeverEchecSystemctl(std::string_view AAction, const platform::TypeResultatProcessus& AResultat) {
  if (AResultat.Statut < 0) LeverErreurSysteme(AAction, static_cast<uint32_t>(AResultat.Erreur));
  throw Exception(Formater(KFormatErreurSysteme, {static_cast<uint32_t>(AResultat.Statut),
                                                  "systemctl a échoué (" + std::to_string(AResultat.Statut) + ")", AAction}));
}

struct TypeEtatUnite {
  bool Lu = false;
  bool Chargee = false;
  uint32_t Etat = 0;
  int StatutSortie = 0;
};

uint32_t EtatDeActiveState(const std::string& AEtat) {
  static const std::map<std::string, uint32_t> KEtats = {
      {"active", SERVICE_RUNNING},         {"reloading", SERVICE_RUNNING}, {"inactive", SERVICE_STOPPED},
      {"failed", SERVICE_STOPPED},         {"activating", SERVICE_START_PENDING},
      {"deactivating", SERVICE_STOP_PENDING}, {"maintenance", SERVICE_STOPPED}};
  const auto I = KEtats.find(AEtat);
  return I == KEtats.end() ? 0 : I->second;
}

TypeEtatUnite LireEtat(const std::string& AIdent) {
  TypeEtatUnite L;
  const auto LResultat = Systemctl({"show", "-p", "LoadState,ActiveState,ExecMainStatus", "--", AIdent + ".service"});
  if (LResultat.Statut != 0) return L;
  L.Lu = true;
  size_t LDebut = 0;
  while (LDebut < LResultat.Sortie.size()) {
    size_t LFin = LResultat.Sortie.find('\n', LDebut);
    if (LFin == std::string::npos) LFin = LResultat.Sortie.size();
    const std::string LLigne = LResultat.Sortie.substr(LDebut, LFin - LDebut);
    LDebut = LFin + 1;
    const size_t LEgal = LLigne.find('=');
    if (LEgal == std::string::npos) continue;
    const std::string LCle = LLigne.substr(0, LEgal);
    const std::string LValeur = LLigne.substr(LEgal + 1);
    if (LCle == "LoadState") {
      L.Chargee = LValeur == "loaded";
    } else if (LCle == "ActiveState") {
      L.Etat = EtatDeActiveState(LValeur);
    } else if (LCle == "ExecMainStatus") {
      L.StatutSortie = std::atoi(LValeur.c_str());
    }
  }
  if (!L.Chargee) L.Etat = 0;
  return L;
}

// The caller's wait keeps its loop turning; without one the thread sleeps.
void Patienter(IAttente* AAttente, int64_t ADelai) {
  if (AAttente) {
    AttendreDelai(AAttente, ADelai);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ADelai));
  }
}

bool EtatEnCours(uint32_t AEtat) {
  return AEtat == SERVICE_START_PENDING || AEtat == SERVICE_STOP_PENDING || AEtat == SERVICE_CONTINUE_PENDING ||
         AEtat == SERVICE_PAUSE_PENDING;
}

bool EcrireUnite(const std::string& AIdent, const std::string& ATexte) {
  return platform::EcrireFichierAtomique(TServiceControlManager::DossierUnites() + "/" + AIdent + ".service",
                                         ATexte.data(), ATexte.size(), 0644) == 0;
}

}  // namespace

uint32_t CodeRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison) {
  return ARaison == RA_NonSpecifiee || ARaison > RA_ServeurMemeContexteExecution ? 0 : 999u + ARaison;
}

int StatutSortieDeCodeService(uint32_t ACode) {
  return ACode >= 1000 && ACode <= 1003 ? static_cast<int>(ACode - 900) : static_cast<int>(ACode & 0xFF);
}

uint32_t CodeServiceDeStatutSortie(int AStatut) {
  return AStatut >= 100 && AStatut <= 103 ? static_cast<uint32_t>(AStatut) + 900 : static_cast<uint32_t>(AStatut);
}

bool RaisonArretServiceNTDeNom(const std::string& ANom, TypeRaisonArretServiceNT& ARaison) {
  for (size_t I = 0; I < std::size(KNomsRaisons); ++I) {
    if (KNomsRaisons[I] != ANom) continue;
    ARaison = static_cast<TypeRaisonArretServiceNT>(I);
    return true;
  }
  return false;
}

void TServiceControlManager::SetDossierUnites(const std::string& ADossier) {
  std::lock_guard L(GVerrouDossier);
  GDossierUnites = ADossier;
}

std::string TServiceControlManager::DossierUnites() {
  std::lock_guard L(GVerrouDossier);
  return GDossierUnites;
}

std::string TServiceControlManager::TexteUnite(const std::string& ATitre, const std::string& ADescription,
                                               const std::string& AExecutable,
                                               const std::string& AParametresLigneDeCommande,
                                               const std::vector<std::string>& ADependances) {
  if (!ValeurSure(ATitre) || !ValeurSure(ADescription) || !ValeurSure(AExecutable) ||
      !ValeurSure(AParametresLigneDeCommande) || AExecutable.empty())
    return {};
  std::string LDependances;
  for (const auto& D : ADependances) {
    if (D.empty() || !ValeurSure(D) || D.find_first_of(" \t\"'\\") != std::string::npos) return {};
    LDependances += " " + EchapperSpecificateurs(D, false) + ".service";
  }
  std::string L = "[Unit]\n";
  L += "Description=" + EchapperSpecificateurs(ATitre, false) + "\n";
  L += KCleDescription + EchapperSpecificateurs(ADescription, false) + "\n";
  L += "After=network-online.target" + LDependances + "\n";
  L += "Wants=network-online.target\n";
  if (!LDependances.empty()) L += "Requires=" + LDependances.substr(1) + "\n";
  // Restarts after 60 s, at most 3 in 30 minutes, as the failure actions asked.
  L += "StartLimitIntervalSec=1800\nStartLimitBurst=3\n\n";
  L += "[Service]\nType=notify\nNotifyAccess=main\n";
  L += "ExecStart=" + ArgumentCite(AExecutable) + EchapperSpecificateurs(AParametresLigneDeCommande, true) + " -svc\n";
  L += std::string("User=") + KCompteService + "\n";
  L += "Restart=on-failure\nRestartSec=60\nRestartPreventExitStatus=101 102\n";
  L += "StateDirectory=QvServer\nConfigurationDirectory=QvServer\n";
  L += "RuntimeDirectory=QvServer\nRuntimeDirectoryPreserve=yes\n\n";
  L += "[Install]\nWantedBy=multi-user.target\n";
  return L;
}

bool TServiceControlManager::InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                                const std::string& ADescription, const std::string& AExecutable,
                                                const std::string& AParametresLigneDeCommande,
                                                const std::vector<std::string>& ADependances,
                                                bool AAjouterPrefixeVexor, bool) {
  if (AIdentifiant.empty() || AIdentifiant.find_first_of("/\\ ") != std::string::npos || !ValeurSure(AIdentifiant))
    return false;
  const std::string LTexte = TexteUnite(AAjouterPrefixeVexor ? "Vexor - " + ATitre : ATitre, ADescription,
                                        AExecutable, AParametresLigneDeCommande, ADependances);
  if (LTexte.empty() || !EcrireUnite(AIdentifiant, LTexte)) return false;
  return SystemctlReussi({"daemon-reload"}) && SystemctlReussi({"enable", "--", AIdentifiant + ".service"});
}

bool TServiceControlManager::DesinstallerServiceNT(const std::string& AIdentService) {
  if (AIdentService.empty() || AIdentService.find('/') != std::string::npos) return false;
  const std::string LFichier = DossierUnites() + "/" + AIdentService + ".service";
  if (!SystemctlReussi({"disable", "--", AIdentService + ".service"})) return false;
  std::error_code E;
  if (!std::filesystem::remove(LFichier, E)) return false;
  return SystemctlReussi({"daemon-reload"});
}

uint32_t TServiceControlManager::EtatDuServiceNT(const std::string& AIdentService) {
  return LireEtat(AIdentService).Etat;
}

bool TServiceControlManager::ChangerEtatServiceNT(const std::string& AIdentService, uint32_t AEtatDemande,
                                                  IAttente* AAttente, uint32_t& AEtatObtenu,
                                                  int32_t& AExitCodeSpecifique) {
  AExitCodeSpecifique = 0;
  const std::string LUnite = AIdentService + ".service";
  TypeEtatUnite LEtat = LireEtat(AIdentService);
  if (!LEtat.Lu) LeverEchecSystemctl("OpenSCManager", Systemctl({"show", "-p", "LoadState", "--", LUnite}));
  if (!LEtat.Chargee) LeverErreurSysteme("OpenService", ENOENT);
  if (LEtat.Etat == AEtatDemande) {
    AEtatObtenu = LEtat.Etat;
    return true;
  }
  if (AEtatDemande == 0) {
    const auto R = Systemctl({"disable", "--now", "--", LUnite});
    if (R.Statut != 0) LeverEchecSystemctl("DeleteService", R);
    std::error_code E;
    std::filesystem::remove(DossierUnites() + "/" + LUnite, E);
    Systemctl({"daemon-reload"});
  } else if (AEtatDemande == SERVICE_STOPPED) {
    const auto R = Systemctl({"stop", "--no-block", "--", LUnite});
    if (R.Statut != 0 && LEtat.Etat != SERVICE_STOP_PENDING) LeverEchecSystemctl("ControlService", R);
  } else if (AEtatDemande == SERVICE_RUNNING) {
    const auto R = Systemctl({"start", "--no-block", "--", LUnite});
    if (R.Statut != 0) LeverEchecSystemctl("StartService", R);
  }
  Patienter(AAttente, 1000);
  LEtat = LireEtat(AIdentService);
  const uint64_t LEcheance =
      TickCountCourant() + (LEtat.Etat == SERVICE_STOP_PENDING ? KDelaiArretMs : KDelaiDemarrageMs);
  while (EtatEnCours(LEtat.Etat) && TickCountCourant() < LEcheance) {
    Patienter(AAttente, 1000);
    LEtat = LireEtat(AIdentService);
  }
  AEtatObtenu = LEtat.Etat;
  if (AEtatDemande == SERVICE_RUNNING && LEtat.Etat != SERVICE_RUNNING)
    AExitCodeSpecifique = static_cast<int32_t>(CodeServiceDeStatutSortie(LEtat.StatutSortie));
  return LEtat.Etat == AEtatDemande;
}

bool TServiceControlManager::ChangerDescriptionServiceNT(const std::string& AIdentService,
                                                         const std::string& ADescription) {
  if (!ValeurSure(ADescription) || AIdentService.find('/') != std::string::npos) return false;
  const std::string LFichier = DossierUnites() + "/" + AIdentService + ".service";
  std::FILE* F = std::fopen(LFichier.c_str(), "rb");
  if (F == nullptr) return false;
  std::string LTexte;
  char LTampon[4096];
  size_t N;
  while ((N = std::fread(LTampon, 1, sizeof(LTampon), F)) > 0) LTexte.append(LTampon, N);
  std::fclose(F);
  const size_t LDebut = LTexte.find(std::string("\n") + KCleDescription);
  if (LDebut == std::string::npos) return false;
  const size_t LFin = LTexte.find('\n', LDebut + 1);
  LTexte.replace(LDebut + 1, LFin - LDebut - 1, KCleDescription + EchapperSpecificateurs(ADescription, false));
  return EcrireUnite(AIdentService, LTexte) && SystemctlReussi({"daemon-reload"});
}

}  // namespace qv
