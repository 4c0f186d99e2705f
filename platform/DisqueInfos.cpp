#include "platform/DisqueInfos.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qv {

namespace {

// One text per status; only the unknown status has one of its own, the others show the
// system's text of their error.
constexpr std::array<const char*, DS_NetworkUnReachable + 1> KMessagesStatuts = {
    "Le disque est inaccessible.", "", "", "", "", "", "", "", "", "", "", "", "", ""};

struct TResultat {
  EDiskStatus Statut;
  int Erreur;  // 0: the content decided
  std::string Dossier;
};

TResultat Erreur(int AErreur, std::string ADossier) {
  return {TDisqueInfos::StatutDepuisErreur(AErreur), AErreur, std::move(ADossier)};
}

bool DossierAContenu(const std::string& ADossier, int& AErreur) {
  DIR* L = ::opendir(ADossier.c_str());
  if (!L) {
    AErreur = errno;
    return false;
  }
  bool LContenu = false;
  while (const dirent* E = ::readdir(L))
    if (std::strcmp(E->d_name, ".") != 0 && std::strcmp(E->d_name, "..") != 0) {
      LContenu = true;
      break;
    }
  ::closedir(L);
  return LContenu;
}

TResultat Examiner(const std::string& AChemin, bool AEstUnLecteur) {
  namespace fs = std::filesystem;
  if (AChemin.empty()) return Erreur(ENOENT, "");
  std::error_code E;
  fs::path L = fs::absolute(AChemin, E);
  if (E) return Erreur(E.value(), AChemin);
  struct stat LStat {};
  // The file itself need not exist: its folder, or the nearest one that does, decides.
  if (!AEstUnLecteur && !(::stat(L.c_str(), &LStat) == 0 && S_ISDIR(LStat.st_mode))) L = L.parent_path();
  while (::stat(L.c_str(), &LStat) != 0) {
    if ((errno != ENOENT && errno != ENOTDIR) || AEstUnLecteur || L == L.root_path()) return Erreur(errno, L.string());
    L = L.parent_path();
  }
  const std::string LDossier = L.string();
  if (!S_ISDIR(LStat.st_mode)) return Erreur(ENOTDIR, LDossier);
  struct statvfs LVolume {};
  if (::statvfs(LDossier.c_str(), &LVolume) != 0) return Erreur(errno, LDossier);
  if (LVolume.f_flag & ST_RDONLY) return Erreur(EROFS, LDossier);
  if (::access(LDossier.c_str(), W_OK | X_OK) != 0) return Erreur(errno, LDossier);
  if (LVolume.f_bavail == 0) return Erreur(ENOSPC, LDossier);
  int LErreur = 0;
  const bool LContenu = DossierAContenu(LDossier, LErreur);
  if (LErreur) return Erreur(LErreur, LDossier);
  return {LContenu ? DS_DiskHasFiles : DS_DiskIsEmpty, 0, LDossier};
}

}  // namespace

EDiskStatus TDisqueInfos::StatutDepuisErreur(int AErreur) {
  switch (AErreur) {
    case 0: return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR: return DS_PathNotFound;
    case ENOMEDIUM: return DS_NoDiskInDrive;
    case ENODEV:
    case ENXIO: return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return DS_DiskIsFull;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ECONNABORTED:
    case ENETDOWN: return DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN: return DS_DiskIsCorrupted;
    case EMEDIUMTYPE: return DS_DiskIsUnFormatted;
    case EROFS: return DS_DiskIsWriteProtected;
    default: return DS_UnKnown;
  }
}

EDiskStatus TDisqueInfos::GetStatutDisque(const std::string& AStrLecteur, std::string* APtrMessage, bool AEstUnLecteur) {
  const TResultat L = Examiner(AStrLecteur, AEstUnLecteur);
  if (APtrMessage && L.Erreur != 0) {
    const std::string LTexte = *KMessagesStatuts[L.Statut] ? KMessagesStatuts[L.Statut] : std::strerror(L.Erreur);
    const std::string LDossier = L.Dossier.empty() || L.Dossier.back() == '/' ? L.Dossier : L.Dossier + "/";
    *APtrMessage = LTexte + " (" + LDossier + ")";
  }
  return L.Statut;
}

bool TDisqueInfos::LeDisqueEstPret(const std::string& AStrLecteur, std::string* APtrMessage, bool AEstUnLecteur) {
  switch (GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull: return true;
    default: return false;
  }
}

}  // namespace qv
