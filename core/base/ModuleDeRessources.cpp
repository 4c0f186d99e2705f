#include "core/base/ModuleDeRessources.h"

#include <sys/stat.h>

#include <filesystem>
#include <mutex>

#include "core/base/Chaines.h"
#include "core/base/FluxFichier.h"
#include "core/base/LigneDeCommande.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr size_t KTailleMaxRessource = 64 * 1024 * 1024;
constexpr int64_t KTailleMaxModule = 256 * 1024 * 1024;

// Only a regular file of a sane size is a module: a folder or a device named in its place
// leaves the program without one, as an unreadable file does.
std::string LireFichier(const std::string& ANom) {
  TFluxFichier F(ANom, TypeModeFluxFichier::Lecture);
  struct stat LEtat {};
  if (::fstat(F.Descripteur(), &LEtat) != 0 || !S_ISREG(LEtat.st_mode) || LEtat.st_size > KTailleMaxModule)
    throw EReadError("Lecture impossible du module de ressources " + ANom);
  std::string R(static_cast<size_t>(LEtat.st_size), '\0');
  R.resize(static_cast<size_t>(F.Lire(R.data(), static_cast<int64_t>(R.size()))));
  return R;
}

std::string_view LireLigne(std::string_view& AReste) {
  const size_t P = AReste.find('\n');
  if (P == std::string_view::npos || P > 512) throw EReadError("Module de ressources mal formé");
  const std::string_view L = AReste.substr(0, P);
  AReste.remove_prefix(P + 1);
  return L;
}

std::mutex GVerrouModules;
std::vector<TypeModuleProgramme> GModules;
std::shared_ptr<ITransportMiseAJourModule> GTransport;
std::string GVersionProgramme = "1.0.0.0";

}  // namespace

TDonneesModuleRessources::TDonneesModuleRessources(std::string_view AOctets) {
  std::string_view LReste = AOctets;
  if (LireLigne(LReste) != "QVRES 1") throw EReadError("Module de ressources mal formé");
  while (!LReste.empty()) {
    const std::vector<std::string> LChamps = DecouperChaine(LireLigne(LReste), " ");
    if (LChamps.size() != 4) throw EReadError("Module de ressources mal formé");
    size_t LTaille = 0;
    unsigned long LLangue = 0;
    try {
      LTaille = std::stoul(LChamps[3]);
      LLangue = std::stoul(LChamps[2]);
    } catch (const std::exception&) {
      throw EReadError("Module de ressources mal formé");
    }
    if (LLangue > 0xFFFF || LTaille > KTailleMaxRessource || LTaille + 1 > LReste.size() || LReste[LTaille] != '\n')
      throw EReadError("Module de ressources mal formé");
    const auto LCle = std::make_tuple(LChamps[0], LChamps[1], static_cast<uint16_t>(LLangue));
    if (!FRessources.count(LCle)) FOrdre.push_back(LCle);
    FRessources[LCle] = std::string(LReste.substr(0, LTaille));
    LReste.remove_prefix(LTaille + 1);
  }
  if (const std::string* V = Ressource("VERSION", "1", 0)) FVersion = Rogner(*V);
}

TypeLangues TDonneesModuleRessources::LanguesDe(const std::string& AType, const std::string& ANom) const {
  TypeLangues L;
  for (const auto& [T, N, Langue] : FOrdre)
    if (T == AType && N == ANom) L.push_back(Langue);
  return L;
}

const std::string* TDonneesModuleRessources::Ressource(const std::string& AType, const std::string& ANom,
                                                       uint16_t ALangue) const {
  const auto I = FRessources.find(std::make_tuple(AType, ANom, ALangue));
  return I == FRessources.end() ? nullptr : &I->second;
}

void DefinirTransportMiseAJourModule(std::shared_ptr<ITransportMiseAJourModule> ATransport) {
  std::lock_guard L(GVerrouModules);
  GTransport = std::move(ATransport);
}

THandleModule TModulesProcessus::Enregistrer(TypeModuleProgramme AModule) {
  std::lock_guard L(GVerrouModules);
  GModules.push_back(std::move(AModule));
  return static_cast<THandleModule>(GModules.size() - 1);
}

std::vector<THandleModule> TModulesProcessus::Liste() {
  std::lock_guard L(GVerrouModules);
  std::vector<THandleModule> R;
  for (size_t I = 0; I < GModules.size(); ++I) R.push_back(static_cast<THandleModule>(I));
  return R;
}

TypeModuleProgramme TModulesProcessus::Module(THandleModule AModule) {
  std::lock_guard L(GVerrouModules);
  if (AModule < 0 || static_cast<size_t>(AModule) >= GModules.size()) return {};
  return GModules[static_cast<size_t>(AModule)];
}

void TModulesProcessus::DefinirModuleRessources(THandleModule AModule, THandleModuleRessources AModuleRessources) {
  std::lock_guard L(GVerrouModules);
  if (AModule >= 0 && static_cast<size_t>(AModule) < GModules.size())
    GModules[static_cast<size_t>(AModule)].ModuleRessources = std::move(AModuleRessources);
}

void TModulesProcessus::Vider() {
  std::lock_guard L(GVerrouModules);
  GModules.clear();
}

THandleModuleRessources TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (!FDernierHandle) {
    try {
      FDernierHandle = std::make_shared<const TDonneesModuleRessources>(LireFichier(FNomFichier));
    } catch (const Exception&) {
      return nullptr;
    }
  }
  return AAppelantProprietaire ? std::exchange(FDernierHandle, nullptr) : FDernierHandle;
}

void TModuleDeRessources::AttacherATousLesModules() {
  for (THandleModule M : TModulesProcessus::Liste()) TModulesProcessus::DefinirModuleRessources(M, Handle(true));
}

bool TModuleDeRessources::MettreAJour(const std::string& AUrlBase) {
  std::shared_ptr<ITransportMiseAJourModule> LTransport;
  {
    std::lock_guard L(GVerrouModules);
    LTransport = GTransport;
  }
  if (!LTransport || EnMinuscules(AUrlBase.substr(0, 8)) != "https://") return false;
  const std::string LUrl = AUrlBase + fs::path(FNomFichier).filename().string();
  const std::string KAgent = "MiseAJourModuleDeRessources";
  std::string LEmpreintePubliee;
  const bool LEmpreinteObtenue = LTransport->Obtenir(LUrl + ".md5", KAgent, LEmpreintePubliee);
  if (LEmpreinteObtenue && fs::exists(FNomFichier) &&
      LEmpreintePubliee == LTransport->EmpreinteMd5(LireFichier(FNomFichier)))
    return true;
  std::string LCorps;
  if (!LTransport->Obtenir(LUrl, KAgent, LCorps)) return false;
  // A file is taken only when it matches the digest published over the same channel.
  if (!LEmpreinteObtenue || EnMajuscules(Rogner(LEmpreintePubliee)) != LTransport->EmpreinteMd5(LCorps)) return false;
  platform::RemplacerFichierSurement(FNomFichier, LCorps);
  FDernierHandle.reset();
  return true;
}

void DefinirVersionProgramme(const std::string& AVersion) {
  std::lock_guard L(GVerrouModules);
  GVersionProgramme = AVersion;
}

bool ChargerModuleDeRessources(TCustomTraceur* ATraceur) {
  TChangementDeLangue& LChangement = GetChangementDeLangue();
  TModuleDeRessources LModule(LChangement.NomFichierDll(), ATraceur);
  if (!LChangement.CheminMiseAJour().empty()) {
    try {
      LModule.MettreAJour(LChangement.CheminMiseAJour());
    } catch (const std::exception&) {
    }
  }
  const THandleModuleRessources LDonnees = LModule.Handle(false);
  if (!LDonnees) return false;
  std::string LMiseAJourDll;
  const bool LSansVerification =
      TLigneDeCommande::ValeurParam("MettreAJourDll", LMiseAJourDll) && EnMinuscules(LMiseAJourDll) == "faux";
  std::string LVersionProgramme;
  {
    std::lock_guard L(GVerrouModules);
    LVersionProgramme = GVersionProgramme;
  }
  if (!LSansVerification && LDonnees->Version() != "1.0.0.0" && LChangement.CheminMiseAJour().empty() &&
      LDonnees->Version() != LVersionProgramme)
    return false;
  LModule.AttacherATousLesModules();
  return true;
}

}  // namespace qv
