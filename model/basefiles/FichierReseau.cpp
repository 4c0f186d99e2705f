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

int OuvrirOuLever(const std::string& ANom, TypeModeOuvertureFichier AMode, bool ACreer) {
  int LErreur = 0;
  const int D = OuvrirDescripteur(ANom, AMode, ACreer, LErreur);
  if (D < 0) LeverOuverture(ANom, LErreur);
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
    : TFluxFichier(OuvrirOuLever(ANomFichier, AMode, ACreer), ANomFichier) {}

bool TFluxFichierPartage::EstValide() const {
  struct stat LStat {};
  return Descripteur() >= 0 && ::fstat(Descripteur(), &LStat) == 0;
}

bool TFluxFichierPartage::Synchroniser() { return ::fsync(Descripteur()) == 0; }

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
