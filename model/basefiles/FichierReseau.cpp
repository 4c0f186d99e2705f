#include "model/basefiles/FichierReseau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace {

constexpr int64_t KTailleTranche = 1 << 20;
constexpr mode_t KModeFichierParDefaut = 0644;

TypeReessaiOuverture GReessai;

std::string CheminComplet(const std::string& ANom) {
  std::error_code LErreur;
  const std::filesystem::path L = std::filesystem::absolute(ANom, LErreur);
  return LErreur ? ANom : L.lexically_normal().string();
}

[[noreturn]] void LeverCreation(const std::string& ANomComplet) {
  throw EFCreateError(Formater("Impossible de créer le fichier %s", {ANomComplet}));
}

[[noreturn]] void LeverOuverture(const std::string& ANom, int AErreur) {
  throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s : %s", {ANom, std::string(std::strerror(AErreur))}));
}

bool Verrouiller(int ADescripteur, TypeModeOuvertureFichier AMode) {
  const int LVerrou = TFluxFichierPartage::VerrouDuMode(AMode);
  return LVerrou == 0 || ::flock(ADescripteur, LVerrou | LOCK_NB) == 0;
}

// Opens with the access of AMode (ACreer: created when missing) and takes its lock; raises
// EFOpenError when either fails.
int OuvrirDescripteur(const std::string& ANom, TypeModeOuvertureFichier AMode, bool ACreer) {
  const int LDrapeaux = (TFluxFichierPartage::ModeEcriture(AMode) ? O_RDWR : O_RDONLY) | (ACreer ? O_CREAT : 0) | O_CLOEXEC;
  const int D = ::open(ANom.c_str(), LDrapeaux, KModeFichierParDefaut);
  if (D < 0) LeverOuverture(ANom, errno);
  if (!Verrouiller(D, AMode)) {
    const int LErreur = errno;
    ::close(D);
    LeverOuverture(ANom, LErreur);
  }
  return D;
}

// AOuvrir again while it fails to open, within the bounds of the settings.
template <class F>
TFichierReseau* AvecReessai(F AOuvrir, bool AReessayer) {
  const TypeReessaiOuverture LReessai = GReessai;
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(LReessai.DureeMaxMs);
  for (;;) {
    try {
      return AOuvrir();
    } catch (const EFOpenError&) {
      if (!AReessayer || std::chrono::steady_clock::now() >= LFin) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<int64_t>(LReessai.PauseMs, 1)));
  }
}

}  // namespace

int64_t CopierParTranches(TFlux& ASource, TFlux& ADestination, int64_t ATaille) {
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min(KTailleTranche, std::max<int64_t>(ATaille, 1))));
  // A memory destination takes the whole size at once rather than growing slice by slice
  // (each growth copies what is there and touches fresh pages).
  if (ATaille > 0) ADestination.AjusterCapacite(ADestination.Position() + std::min(ATaille, ASource.Restant()));
  int64_t LCopie = 0;
  while (LCopie < ATaille) {
    const int64_t LLu = ASource.Lire(LTampon.data(), std::min<int64_t>(ATaille - LCopie, KTailleTranche));
    if (LLu <= 0) break;
    const int64_t LEcrit = ADestination.Ecrire(LTampon.data(), LLu);
    LCopie += LEcrit;
    if (LEcrit != LLu) break;
  }
  return LCopie;
}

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

bool TFluxFichierPartage::EstValide() const {
  struct stat LStat {};
  return Descripteur() >= 0 && ::fstat(Descripteur(), &LStat) == 0;
}

bool TFluxFichierPartage::Synchroniser() { return ::fsync(Descripteur()) == 0; }

struct TFichierReseau::TRemplacement {
  platform::TRemplacementFichier Temporaire;
  std::string Nom;
  mode_t Mode;
  // The old file, held in the lock of the mode until the new one takes its name.
  int Ancien = -1;

  TRemplacement(const std::string& ANom, mode_t AMode) : Temporaire(ANom), Nom(ANom), Mode(AMode) {}
  ~TRemplacement() {
    if (Ancien >= 0) ::close(Ancien);
  }
};

TFichierReseau::TFichierReseau(TFlux* AFlux, bool AProprietaire) : TObjetInterfacable(false) {
  FFormateur.reset(qv::Creer<TBinaryFormatter>(TEncodage::UTF8(), AFlux, AProprietaire));
  FFormateur->AttacherAControleur(EnInterface(), false);
}

TFichierReseau::TFichierReseau(TFlux* AFlux, std::unique_ptr<TRemplacement> ARemplacement) : TFichierReseau(AFlux, true) {
  FRemplacement = std::move(ARemplacement);
}

TFichierReseau::~TFichierReseau() {
  // The stream closes before the temporary file of an unvalidated reset goes.
  FFormateur.reset();
  FRemplacement.reset();
}

bool TFichierReseau::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IFormatter::IID || AIID == IBinaryFormatter::IID) return FFormateur->QueryInterface(AIID, AObj) == S_OK;
  return TObjetInterfacable::ObtenirInterface(AIID, AObj);
}

TypeReessaiOuverture TFichierReseau::ReessaiOuverture() { return GReessai; }
void TFichierReseau::SetReessaiOuverture(const TypeReessaiOuverture& AReessai) { GReessai = AReessai; }

TFichierReseau* TFichierReseau::Create(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                       bool AReinitialiser, bool AReessayer) {
  const std::string LNom = CheminComplet(ANomFichier);
  struct stat LStat {};
  const bool LExiste = ::stat(LNom.c_str(), &LStat) == 0;
  if (!LExiste) {
    if (!ACreerSiAbsent) LeverCreation(LNom);
    const std::filesystem::path LChemin(LNom);
    if (LChemin.has_parent_path() && !CreerDossiers(LChemin.parent_path().string())) LeverCreation(LNom);
  }
  const bool LReinitialiser = LExiste && AReinitialiser;
  return AvecReessai(
      [&]() -> TFichierReseau* {
        if (!LReinitialiser) {
          const int D = OuvrirDescripteur(LNom, AMode, !LExiste);
          return qv::Creer<TFichierReseau>(qv::Creer<TFluxFichierPartage>(D, LNom), true);
        }
        auto LRemplacement = std::make_unique<TRemplacement>(LNom, LStat.st_mode & 07777);
        // The old file keeps its content, and excludes the openers the mode excludes, until
        // the new one takes its place.
        if (TFluxFichierPartage::VerrouDuMode(AMode) != 0) LRemplacement->Ancien = OuvrirDescripteur(LNom, AMode, false);
        if (!LRemplacement->Temporaire.EstOuvert()) LeverCreation(LNom);
        const int D = ::fcntl(LRemplacement->Temporaire.Descripteur(), F_DUPFD_CLOEXEC, 0);
        if (D < 0) LeverCreation(LNom);
        if (!Verrouiller(D, AMode)) {
          ::close(D);
          LeverCreation(LNom);
        }
        return qv::Creer<TFichierReseau>(qv::Creer<TFluxFichierPartage>(D, LNom), std::move(LRemplacement));
      },
      AReessayer);
}

TFichierReseau* TFichierReseau::CreateCopie(TFichierReseau& ASource, const std::string& ANomFichier, TypeModeOuvertureFichier AMode,
                                            bool ACreerSiAbsent, bool AReinitialiser, bool AReessayer) {
  std::unique_ptr<TFichierReseau, TLibererObjet> L(Create(ANomFichier, AMode, ACreerSiAbsent, AReinitialiser, AReessayer));
  TFlux& LSource = ASource.Flux();
  const int64_t LTaille = LSource.Taille();
  if (LTaille > 0) {
    LSource.SetPosition(0);
    if (CopierParTranches(LSource, L->Flux(), LTaille) != LTaille) LeverCreation(CheminComplet(ANomFichier));
  }
  return L.release();
}

TFichierReseau* TFichierReseau::Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode, bool AAttendre) {
  return Create(ANomFichier, AMode, false, false, AAttendre);
}

TFichierReseau* TFichierReseau::CreerFichier(const std::string& ANomFichier, TypeModeOuvertureFichier AMode) {
  std::unique_ptr<TFichierReseau, TLibererObjet> L(Create(ANomFichier, AMode, true, true, false));
  L->Valider();
  return L.release();
}

bool TFichierReseau::EstAccessible() {
  try {
    const auto* LFichier = dynamic_cast<const TFluxFichier*>(&Flux());
    struct stat LStat {};
    return LFichier && LFichier->Descripteur() >= 0 && ::fstat(LFichier->Descripteur(), &LStat) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

void TFichierReseau::Valider() {
  if (!FRemplacement) return;
  TRemplacement& R = *FRemplacement;
  if (!R.Temporaire.Valider(R.Mode)) LeverCreation(R.Nom);
  FRemplacement.reset();
}

}  // namespace qv
