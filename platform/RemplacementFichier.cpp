#include "platform/RemplacementFichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace qv::platform {
namespace {

std::string Dossier(const std::string& AFichier) {
  const std::filesystem::path L(AFichier);
  return L.has_parent_path() ? L.parent_path().string() : std::string(".");
}

void SynchroniserDossier(const std::string& ADossier) {
  const int D = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (D < 0) return;
  ::fsync(D);
  ::close(D);
}

}  // namespace

TRemplacementFichier::TRemplacementFichier(const std::string& ACible) : FCible(ACible) {
  const std::filesystem::path L(ACible);
  std::string LModele = (std::filesystem::path(Dossier(ACible)) / ("." + L.filename().string() + ".XXXXXX")).string();
  FFd = ::mkostemp(LModele.data(), O_CLOEXEC);
  if (FFd >= 0) FTemporaire = LModele;
}

TRemplacementFichier::~TRemplacementFichier() {
  if (FFd >= 0) ::close(FFd);
  if (!FValide && !FTemporaire.empty()) ::unlink(FTemporaire.c_str());
}

bool TRemplacementFichier::Ecrire(const void* AOctets, size_t ATaille) {
  const auto* P = static_cast<const char*>(AOctets);
  for (size_t LEcrit = 0; LEcrit < ATaille;) {
    const ssize_t R = ::write(FFd, P + LEcrit, ATaille - LEcrit);
    if (R < 0 && errno == EINTR) continue;
    if (R <= 0) return false;
    LEcrit += static_cast<size_t>(R);
  }
  return true;
}

bool TRemplacementFichier::Valider(mode_t AMode, bool AEcraser) {
  if (FFd < 0 || ::fchmod(FFd, AMode) != 0 || ::fsync(FFd) != 0) return false;
  ::close(FFd);
  FFd = -1;
  if (AEcraser) {
    if (::rename(FTemporaire.c_str(), FCible.c_str()) != 0) return false;
  } else {
    if (::link(FTemporaire.c_str(), FCible.c_str()) != 0) return false;
    ::unlink(FTemporaire.c_str());
  }
  FValide = true;
  SynchroniserDossier(Dossier(FCible));
  return true;
}

int EcrireFichierAtomique(const std::string& ANomFichier, const void* AOctets, size_t ATaille, mode_t AMode) {
  TRemplacementFichier L(ANomFichier);
  return L.EstOuvert() && L.Ecrire(AOctets, ATaille) && L.Valider(AMode) ? 0 : (errno ? errno : EIO);
}

void RemplacerFichierSurement(const std::string& ANomFichier, const std::string& AContenu, mode_t AMode) {
  TRemplacementFichier L(ANomFichier);
  auto Lever = [&](const char* AAction, const std::string& ANom) {
    throw std::runtime_error(std::string(AAction) + " " + ANom + " : " + std::strerror(errno));
  };
  if (!L.EstOuvert()) Lever("Création impossible de", ANomFichier);
  if (!L.Ecrire(AContenu.data(), AContenu.size())) Lever("Écriture impossible de", L.NomTemporaire());
  if (!L.Valider(AMode)) Lever("Remplacement impossible de", ANomFichier);
}

TVerrouFichier::TVerrouFichier(const std::string& ANomVerrou) {
  FFd = ::open(ANomVerrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  int LErreur = FFd < 0 ? errno : 0;
  while (LErreur == 0 && ::flock(FFd, LOCK_EX) != 0) {
    if (errno != EINTR) LErreur = errno;
  }
  if (LErreur == 0) return;
  if (FFd >= 0) ::close(FFd);
  throw std::runtime_error("Verrouillage impossible de " + ANomVerrou + " : " + std::strerror(LErreur));
}

TVerrouFichier::~TVerrouFichier() { ::close(FFd); }

}  // namespace qv::platform
