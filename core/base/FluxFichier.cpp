#include "core/base/FluxFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

[[noreturn]] void LeverOuverture(const std::string& ANom, int AErreur) {
  throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s : %s", {ANom, std::string(std::strerror(AErreur))}));
}

int DrapeauxOuverture(TypeModeFluxFichier AMode) {
  switch (AMode) {
    case TypeModeFluxFichier::Creer: return O_RDWR | O_CREAT | O_CLOEXEC;
    case TypeModeFluxFichier::OuvrirOuCreer: return O_RDWR | O_CREAT | O_CLOEXEC;
    case TypeModeFluxFichier::Lecture: return O_RDONLY | O_CLOEXEC;
  }
  return O_RDONLY | O_CLOEXEC;
}

}  // namespace

TFluxFichier::TFluxFichier(const std::string& ANomFichier, TypeModeFluxFichier AMode) : FNomFichier(ANomFichier) {
  FDescripteur = ::open(ANomFichier.c_str(), DrapeauxOuverture(AMode), 0644);
  if (FDescripteur < 0) LeverOuverture(ANomFichier, errno);
  if (AMode == TypeModeFluxFichier::Lecture) return;
  // Writers are kept out; the file is emptied only once we hold it.
  if (::flock(FDescripteur, LOCK_EX | LOCK_NB) != 0) {
    const int LErreur = errno;
    ::close(FDescripteur);
    LeverOuverture(ANomFichier, LErreur);
  }
  if (AMode == TypeModeFluxFichier::Creer && ::ftruncate(FDescripteur, 0) != 0) {
    const int LErreur = errno;
    ::close(FDescripteur);
    LeverOuverture(ANomFichier, LErreur);
  }
}

TFluxFichier::~TFluxFichier() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

int64_t TFluxFichier::Lire(void* ATampon, int64_t ACompte) {
  int64_t LLu = 0;
  while (LLu < ACompte) {
    const ssize_t R = ::read(FDescripteur, static_cast<char*>(ATampon) + LLu, static_cast<size_t>(ACompte - LLu));
    if (R < 0 && errno == EINTR) continue;
    if (R < 0) throw EReadError(Formater("Erreur de lecture du fichier %s", {FNomFichier}));
    if (R == 0) break;
    LLu += R;
  }
  return LLu;
}

int64_t TFluxFichier::Ecrire(const void* ATampon, int64_t ACompte) {
  int64_t LEcrit = 0;
  while (LEcrit < ACompte) {
    const ssize_t R = ::write(FDescripteur, static_cast<const char*>(ATampon) + LEcrit, static_cast<size_t>(ACompte - LEcrit));
    if (R < 0 && errno == EINTR) continue;
    if (R <= 0) throw EWriteError(Formater("Erreur d'écriture du fichier %s", {FNomFichier}));
    LEcrit += R;
  }
  return LEcrit;
}

int64_t TFluxFichier::Position() const { return ::lseek(FDescripteur, 0, SEEK_CUR); }

void TFluxFichier::SetPosition(int64_t APosition) { ::lseek(FDescripteur, APosition < 0 ? 0 : APosition, SEEK_SET); }

int64_t TFluxFichier::Taille() const {
  struct stat LStat {};
  return ::fstat(FDescripteur, &LStat) == 0 ? LStat.st_size : 0;
}

void TFluxFichier::SetTaille(int64_t ATaille) {
  if (::ftruncate(FDescripteur, ATaille < 0 ? 0 : ATaille) != 0)
    throw EWriteError(Formater("Erreur d'écriture du fichier %s", {FNomFichier}));
  if (Position() > ATaille) SetPosition(ATaille);
}

bool CreerDossiers(const std::string& ADossier) {
  if (ADossier.empty()) return true;
  std::error_code LErreur;
  std::filesystem::create_directories(ADossier, LErreur);
  return std::filesystem::is_directory(ADossier, LErreur);
}

}  // namespace qv
