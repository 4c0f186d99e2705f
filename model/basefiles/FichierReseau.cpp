#include "model/basefiles/FichierReseau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

constexpr auto KPauseAttente = std::chrono::milliseconds(50);

[[noreturn]] void LeverOuverture(const std::string& ANom, int AErreur) {
  throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s : %s", {ANom, std::string(std::strerror(AErreur))}));
}

// Opens and locks; on failure answers -1 with AErreur set.
int OuvrirDescripteur(const std::string& ANom, TypeModeOuvertureFichier AMode, bool ACreer, int& AErreur) {
  int LDrapeaux = TFluxFichierPartage::ModeEcriture(AMode) ? O_RDWR : O_RDONLY;
  if (ACreer) LDrapeaux = O_RDWR | O_CREAT;
  const int D = ::open(ANom.c_str(), LDrapeaux | O_CLOEXEC, 0644);
  if (D < 0) {
    AErreur = errno;
    return -1;
  }
  const int LVerrou = TFluxFichierPartage::VerrouDuMode(ACreer ? GOF_LectureEcritureExclusive : AMode);
  if (LVerrou != 0 && ::flock(D, LVerrou | LOCK_NB) != 0) {
    AErreur = errno;
    ::close(D);
    return -1;
  }
  if (ACreer && ::ftruncate(D, 0) != 0) {
    AErreur = errno;
    ::close(D);
    return -1;
  }
  // A file created to be read only keeps the lock its mode asks for.
  if (ACreer && LVerrou != TFluxFichierPartage::VerrouDuMode(AMode)) {
    const int LVerrouMode = TFluxFichierPartage::VerrouDuMode(AMode);
    ::flock(D, LVerrouMode == 0 ? LOCK_UN : LVerrouMode | LOCK_NB);
  }
  return D;
}

}  // namespace

int TFluxFichierPartage::VerrouDuMode(TypeModeOuvertureFichier AMode) {
  switch (AMode) {
    case GOF_LectureSeule: return 0;
    case GOF_Aucun:
    case GOF_LectureSeuleExclusive: return LOCK_SH;
    case GOF_LectureEcriture:
    case GOF_LectureEcritureExclusive: return LOCK_EX;
  }
  return LOCK_EX;
}

bool TFluxFichierPartage::ModeEcriture(TypeModeOuvertureFichier AMode) {
  return AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
}

TFluxFichierPartage::TFluxFichierPartage(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreer)
    : FNomFichier(ANomFichier) {
  int LErreur = 0;
  FDescripteur = OuvrirDescripteur(ANomFichier, AMode, ACreer, LErreur);
  if (FDescripteur < 0) LeverOuverture(ANomFichier, LErreur);
}

TFluxFichierPartage::TFluxFichierPartage(int ADescripteur, const std::string& ANomFichier)
    : FNomFichier(ANomFichier), FDescripteur(ADescripteur) {}

TFluxFichierPartage::~TFluxFichierPartage() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

int64_t TFluxFichierPartage::Lire(void* ATampon, int64_t ACompte) {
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

int64_t TFluxFichierPartage::Ecrire(const void* ATampon, int64_t ACompte) {
  int64_t LEcrit = 0;
  while (LEcrit < ACompte) {
    const ssize_t R =
        ::write(FDescripteur, static_cast<const char*>(ATampon) + LEcrit, static_cast<size_t>(ACompte - LEcrit));
    if (R < 0 && errno == EINTR) continue;
    if (R <= 0) throw EWriteError(Formater("Erreur d'écriture du fichier %s", {FNomFichier}));
    LEcrit += R;
  }
  return LEcrit;
}

int64_t TFluxFichierPartage::Position() const { return ::lseek(FDescripteur, 0, SEEK_CUR); }

void TFluxFichierPartage::SetPosition(int64_t APosition) {
  ::lseek(FDescripteur, APosition < 0 ? 0 : APosition, SEEK_SET);
}

int64_t TFluxFichierPartage::Taille() const {
  struct stat LStat {};
  return ::fstat(FDescripteur, &LStat) == 0 ? LStat.st_size : 0;
}

void TFluxFichierPartage::SetTaille(int64_t ATaille) {
  if (::ftruncate(FDescripteur, ATaille < 0 ? 0 : ATaille) != 0)
    throw EWriteError(Formater("Erreur d'écriture du fichier %s", {FNomFichier}));
  if (Position() > ATaille) SetPosition(ATaille);
}

bool TFluxFichierPartage::EstValide() const {
  struct stat LStat {};
  return FDescripteur >= 0 && ::fstat(FDescripteur, &LStat) == 0;
}

bool TFluxFichierPartage::Synchroniser() { return ::fsync(FDescripteur) == 0; }

TFichierReseau::TFichierReseau(TFlux* AFlux, bool AProprietaire) : FFlux(AFlux), FProprietaire(AProprietaire) {
  FFormateur.reset(qv::Creer<TBinaryFormatter>(TEncodage::UTF8(), FFlux, false));
}

TFichierReseau::~TFichierReseau() {
  FFormateur.reset();
  if (FProprietaire) TObjet::Liberer(FFlux);
}

TFichierReseau* TFichierReseau::Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool AAttendre) {
  for (;;) {
    int LErreur = 0;
    const int D = OuvrirDescripteur(ANomFichier, AMode, false, LErreur);
    if (D >= 0) return qv::Creer<TFichierReseau>(qv::Creer<TFluxFichierPartage>(D, ANomFichier), true);
    if (!AAttendre || LErreur != EWOULDBLOCK) LeverOuverture(ANomFichier, LErreur);
    std::this_thread::sleep_for(KPauseAttente);
  }
}

TFichierReseau* TFichierReseau::CreerFichier(const std::string& ANomFichier, TypeModeOuvertureFichier AMode) {
  const std::filesystem::path LChemin(ANomFichier);
  if (LChemin.has_parent_path() && !CreerDossiers(LChemin.parent_path().string()))
    LeverOuverture(ANomFichier, ENOENT);
  return qv::Creer<TFichierReseau>(qv::Creer<TFluxFichierPartage>(ANomFichier, AMode, true), true);
}

}  // namespace qv
