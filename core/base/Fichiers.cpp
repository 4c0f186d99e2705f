#include "core/base/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/base/Formater.h"
#include "core/base/Guid.h"
#include "core/base/Path.h"
#include "core/base/Progression.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr double KJoursAvant1970 = 25569.0;

TDateTime EnDateLocale(int64_t ASecondes) {
  const time_t LTemps = static_cast<time_t>(ASecondes);
  tm LLocal{};
  if (!::localtime_r(&LTemps, &LLocal)) return 0;
  return static_cast<double>(ASecondes + LLocal.tm_gmtoff) / 86400.0 + KJoursAvant1970;
}

// The entries of a folder but "." and "..", in name order; empty when it cannot be read.
std::vector<std::string> Entrees(const std::string& APath) {
  std::vector<std::string> L;
  DIR* LDossier = ::opendir(APath.c_str());
  if (!LDossier) return L;
  while (const dirent* E = ::readdir(LDossier))
    if (std::strcmp(E->d_name, ".") != 0 && std::strcmp(E->d_name, "..") != 0) L.emplace_back(E->d_name);
  ::closedir(LDossier);
  std::sort(L.begin(), L.end());
  return L;
}

std::string Joindre(const std::string& ADossier, const std::string& ANom) { return TPath::AvecSeparateurFinal(ADossier) + ANom; }

bool EstDossier(const std::string& APath) {
  struct stat L {};
  return ::stat(APath.c_str(), &L) == 0 && S_ISDIR(L.st_mode);
}

bool EstDossierReel(const std::string& APath) {
  struct stat L {};
  return ::lstat(APath.c_str(), &L) == 0 && S_ISDIR(L.st_mode);
}

// Copies without ever replacing an existing target.
void CopierSansEcraser(const std::string& ASource, const std::string& ACible) {
  std::error_code E;
  fs::copy_file(ASource, ACible, fs::copy_options::skip_existing, E);
}

}  // namespace

bool NomCorrespondAuMasque(const std::string& ANom, const std::string& AMasque) {
  const std::string LMasque = AMasque == "*.*" || AMasque.empty() ? "*" : AMasque;
  return ::fnmatch(LMasque.c_str(), ANom.c_str(), FNM_CASEFOLD) == 0;
}

std::string TVXFactoryGUID::CreateGUID() { return TGUID::Nouveau().EnChaine(); }

std::string TVXFactoryGUID::CreateGUIDHexa() {
  const TGUID L = TGUID::Nouveau();
  uint8_t LOctets[16];
  for (int I = 0; I < 4; ++I) LOctets[I] = static_cast<uint8_t>(L.D1 >> (8 * I));
  for (int I = 0; I < 2; ++I) LOctets[4 + I] = static_cast<uint8_t>(L.D2 >> (8 * I));
  for (int I = 0; I < 2; ++I) LOctets[6 + I] = static_cast<uint8_t>(L.D3 >> (8 * I));
  std::memcpy(LOctets + 8, L.D4, 8);
  std::string LTexte;
  for (const uint8_t O : LOctets) LTexte += Formater("%.2x", {O});
  return LTexte;
}

TDateTime TFile::CreationTime(const std::string& APath) {
  struct statx L {};
  if (::statx(AT_FDCWD, APath.c_str(), 0, STATX_BTIME | STATX_CTIME, &L) != 0) return 0;
  return EnDateLocale((L.stx_mask & STATX_BTIME) ? L.stx_btime.tv_sec : L.stx_ctime.tv_sec);
}

TDateTime TFile::LastWriteTime(const std::string& APath) {
  struct stat L {};
  return ::stat(APath.c_str(), &L) == 0 ? EnDateLocale(L.st_mtim.tv_sec) : 0;
}

int64_t TFile::GetSize(const std::string& APath) {
  struct stat L {};
  return ::stat(APath.c_str(), &L) == 0 && S_ISREG(L.st_mode) ? static_cast<int64_t>(L.st_size) : 0;
}

std::string TFile::TailleEnChaine(uint64_t ATaille) {
  static constexpr const char* KUnites[] = {"o.", "Ko", "Mo", "Go", "To"};
  int LUnite = 0;
  while (LUnite < 4 && (ATaille >> (10 * (LUnite + 1))) != 0) ++LUnite;
  const double X = static_cast<double>(ATaille) / std::pow(1024.0, LUnite);
  const int LDecimales = X < 10 ? 2 : X < 100 ? 1 : 0;
  return Formater("%.*f", {LDecimales, X}) + KUnites[LUnite];
}

std::string TFile::ReplaceIllegalChars(const std::string& APath, char AReplaceTo, const std::string& AExtraIllegal) {
  static constexpr std::string_view KInterdits = "\\/:*?\"<>|";
  std::string L;
  for (const char C : APath) {
    if (KInterdits.find(C) == std::string_view::npos && AExtraIllegal.find(C) == std::string::npos)
      L += C;
    else if (AReplaceTo != '\0')
      L += AReplaceTo;
  }
  return L;
}

std::string TFile::ExpandName(const std::string& APath) {
  return APath.find('/') != std::string::npos ? APath : TPath::Make(fs::current_path().string(), APath, false);
}

void TFile::ModifierDateDeCreationDuFichier(const std::string&, TDateTime) {}

bool TFile::DroitReelDEcrireDansRepertoire(const std::string& APathRep) {
  const std::string LNom = Joindre(APathRep, TVXFactoryGUID::CreateGUID());
  const int L = ::open(LNom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (L < 0) return false;
  ::close(L);
  return ::unlink(LNom.c_str()) == 0;
}

bool TFile::PossibiliteReelleDEcrireLeFichier(const std::string& ACheminComplet, std::string& ATexteErreur) {
  const int L = ::open(ACheminComplet.c_str(), O_WRONLY | O_CLOEXEC);
  if (L < 0) {
    ATexteErreur = std::strerror(errno);
    return false;
  }
  ::close(L);
  return true;
}

bool TFile::EstCheminUNC(const std::string& APathRep) { return APathRep.rfind("//", 0) == 0 || APathRep.rfind("\\\\", 0) == 0; }

void TFile::VerifierExistenceFichierEx(const std::string& ANomFichier, bool AEstServiceWindows) {
  struct stat L {};
  if (::stat(ANomFichier.c_str(), &L) == 0 && !S_ISDIR(L.st_mode)) return;
  if (EstCheminUNC(ANomFichier) && AEstServiceWindows)
    throw Exception(
        "Le dossier réseau sur lequel la base est enregistrée n'est pas accessible par le compte système sur lequel le "
        "service Windows est installé.\r\nPour l'ouvrir, copiez la base dans un dossier accessible par le compte "
        "administrateur.");
  throw Exception(Formater("Le fichier %s est inexistant ou inaccessible", {ANomFichier}));
}

bool TDirectory::CreateDirectory(const std::string& APath) {
  if (APath.empty()) return false;
  std::error_code E;
  fs::create_directories(APath, E);
  return EstDossier(APath);
}

bool TDirectory::CopyDirectory(const std::string& APath, const std::string& APathDest, bool AAvecRecopieDesRepertoireVide,
                               IProgression* AProgression) {
  for (const std::string& LNom : Entrees(APath)) {
    const std::string LSource = Joindre(APath, LNom);
    if (EstDossierReel(LSource)) {
      if (LNom[0] == '.') continue;
      if (AAvecRecopieDesRepertoireVide) CreateDirectory(Joindre(APathDest, LNom));
      CopyDirectory(LSource, Joindre(APathDest, LNom), AAvecRecopieDesRepertoireVide, AProgression);
      continue;
    }
    CreateDirectory(APathDest);
    CopierSansEcraser(LSource, Joindre(APathDest, LNom));
    if (AProgression) AProgression->Avancer();
  }
  return false;
}

bool TDirectory::DeleteContent(const std::string& APath, const std::string& AFiltre) {
  for (const std::string& LNom : Entrees(APath)) {
    if (!NomCorrespondAuMasque(LNom, AFiltre)) continue;
    const std::string L = Joindre(APath, LNom);
    // Removing an entry needs no right on the entry itself: read-only files go as well.
    const bool LSupprime = EstDossierReel(L) ? Delete(L, true) : ::unlink(L.c_str()) == 0;
    if (!LSupprime) return false;
  }
  return true;
}

bool TDirectory::Delete(const std::string& APath, bool ARecursive) {
  const bool LContenu = !ARecursive || DeleteContent(APath, "*.*");
  return ::rmdir(APath.c_str()) == 0 && LContenu;
}

bool TDirectory::Exists(const std::string& APath) { return EstDossier(APath); }

std::vector<std::string> TDirectory::GetDirectories(const std::string& APath) {
  std::vector<std::string> L;
  for (const std::string& LNom : Entrees(APath))
    if (LNom[0] != '.' && EstDossier(Joindre(APath, LNom))) L.push_back(LNom);
  return L;
}

std::vector<std::string> TDirectory::GetFilesAvecTailleTotale(const std::string& APath, const std::string& AMasque,
                                                              bool AUniquementLesFichiers, uint64_t& ATailleFichiers) {
  ATailleFichiers = 0;
  std::vector<std::string> L;
  for (const std::string& LNom : Entrees(APath)) {
    if (!NomCorrespondAuMasque(LNom, AMasque)) continue;
    const std::string LChemin = Joindre(APath, LNom);
    if (EstDossier(LChemin)) {
      if (!AUniquementLesFichiers) L.push_back(LNom);
      continue;
    }
    L.push_back(LNom);
    ATailleFichiers += static_cast<uint64_t>(TFile::GetSize(LChemin));
  }
  return L;
}

std::vector<std::string> TDirectory::GetFiles(const std::string& APath, const std::string& AMasque, bool AUniquementLesFichiers) {
  uint64_t LTaille = 0;
  return GetFilesAvecTailleTotale(APath, AMasque, AUniquementLesFichiers, LTaille);
}

int32_t TDirectory::FilesCount(const std::string& APath) { return static_cast<int32_t>(GetFiles(APath, "*.*", true).size()); }

int32_t TDirectory::AllFilesCount(const std::string& APath, const std::string& AFiltre, bool AvecSousRepertoire) {
  int32_t LNombre = 0;
  for (const std::string& LNom : Entrees(APath)) {
    const std::string L = Joindre(APath, LNom);
    if (EstDossier(L)) {
      if (AvecSousRepertoire && LNom[0] != '.') LNombre += AllFilesCount(L, AFiltre, true);
    } else if (TPath::Correspondent(LNom, AFiltre)) {
      ++LNombre;
    }
  }
  return LNombre;
}

TListeFichiers::~TListeFichiers() {
  for (const TypeItemListeFichier& L : *this)
    if (L.Proprietaire) TObjet::Liberer(L.Stream);
}

void TListeFichiers::AjouterFichier(const std::string& ANomFichierComplet, TFlux* AStream, bool AProprietaire) {
  push_back({ANomFichierComplet, AStream, AProprietaire});
}

std::string NomBaseSansExtension(const std::string& ABase) {
  return Rogner(fs::path(ABase).filename().replace_extension().string());
}

std::string ConcatenerCheminEtNom(const std::string& ABase) {
  return Joindre(fs::path(ABase).parent_path().string(), NomBaseSansExtension(ABase));
}

std::string MasqueFichiersUtilisateurs(const std::string& ABase) {
  return Formater("%s/%s/*.*", {ConcatenerCheminEtNom(ABase), "UTILISATEURS"});
}

std::string FichierExportAutoIcal(const std::string& ABase, bool ACreer) {
  const std::string L =
      Formater("%s/%s/%s.%s", {fs::path(ABase).replace_extension().string(), "ICAL", "ExportAutoIcal", "xml"});
  if (ACreer) TDirectory::CreateDirectory(fs::path(L).parent_path().string());
  return L;
}

void SupprimerBaseEtDossier(const std::string& ABase) {
  ::unlink(ABase.c_str());
  TDirectory::Delete(ConcatenerCheminEtNom(ABase), true);
}

void RenommerBaseEtDossier(const std::string& AAncien, const std::string& ANouveau) {
  ::rename(AAncien.c_str(), ANouveau.c_str());
  const std::string LAncienDossier = ConcatenerCheminEtNom(AAncien);
  if (!TDirectory::Exists(LAncienDossier)) return;
  const std::string LNouveauDossier = Joindre(fs::path(LAncienDossier).parent_path().string(), NomBaseSansExtension(ANouveau));
  if (::rename(LAncienDossier.c_str(), LNouveauDossier.c_str()) != 0)
    throw Exception("Echec lors du renommage du répertoire associé à la base");
}

}  // namespace qv
