#include "core/serialisation/NomsFichiers.h"

#include "platform/RemplacementFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

std::string SansBlancs(const std::string& ATexte) {
  size_t D = 0, F = ATexte.size();
  while (D < F && static_cast<unsigned char>(ATexte[D]) <= ' ') ++D;
  while (F > D && static_cast<unsigned char>(ATexte[F - 1]) <= ' ') --F;
  return ATexte.substr(D, F - D);
}

std::string NumerosVersion(const TypeVersion& AVersion, size_t ANombre, const char* ASeparateur) {
  return TypeVersion::Create(AVersion, ANombre).EnChaine(ASeparateur);
}

// Closes a descriptor and removes a temporary file unless told the file was kept.
// Closes the descriptor it holds.
struct TDescripteur {
  int Fd = -1;
  ~TDescripteur() {
    if (Fd >= 0) ::close(Fd);
  }
};

bool CopierContenu(int ASource, int ACible) {
  char LBloc[65536];
  for (;;) {
    const ssize_t N = ::read(ASource, LBloc, sizeof(LBloc));
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) return false;
    if (N == 0) return true;
    for (ssize_t E = 0; E < N;) {
      const ssize_t W = ::write(ACible, LBloc + E, static_cast<size_t>(N - E));
      if (W < 0 && errno == EINTR) continue;
      if (W <= 0) return false;
      E += W;
    }
  }
}

}  // namespace

void AjouterSuffixeNomFichier(const std::string& ASuffixe, std::string& ANomFichier) {
  if (SansBlancs(ASuffixe).empty()) return;
  const size_t LFinDossier = ANomFichier.rfind('/');
  const std::string LDossier = LFinDossier == std::string::npos ? std::string() : ANomFichier.substr(0, LFinDossier + 1);
  const std::string LNom = ANomFichier.substr(LDossier.size());
  const size_t LPoint = LNom.rfind('.');
  const std::string LExtension = LPoint == std::string::npos ? std::string() : LNom.substr(LPoint);
  const std::string LResultat = LNom.substr(0, LNom.size() - LExtension.size()) + ASuffixe + LExtension;
  if (!LDossier.empty()) {
    ANomFichier = LDossier + LResultat;
    return;
  }
  ANomFichier = std::filesystem::absolute(LResultat).lexically_normal().string();
}

void AjouterVersionNomFichier(const TypeVersion& AVersion, std::string& ANomFichier) {
  AjouterSuffixeNomFichier("_V_" + NumerosVersion(AVersion, 3, "_"), ANomFichier);
}

bool CopierFichier(const std::string& ANomExistant, const std::string& ANouveauNom, bool AEcraser) {
  TDescripteur LSource;
  LSource.Fd = ::open(ANomExistant.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat LEtat {};
  if (LSource.Fd < 0 || ::fstat(LSource.Fd, &LEtat) != 0 || !S_ISREG(LEtat.st_mode)) return false;
  if (!AEcraser && ::access(ANouveauNom.c_str(), F_OK) == 0) return false;

  // Written beside the target, then put in its place in one step.
  platform::TRemplacementFichier LRemplacement(ANouveauNom);
  return LRemplacement.EstOuvert() && CopierContenu(LSource.Fd, LRemplacement.Descripteur()) &&
         LRemplacement.Valider(LEtat.st_mode & 07777, AEcraser);
}

std::string DossierSocketsServeur() {
  const char* L = std::getenv("XDG_RUNTIME_DIR");
  return L && *L == '/' ? L : "/run/QvServer";
}

std::string NomTubeServeur(const std::string& ATexte1, const std::string& ATexte2, const std::string& ATexte3,
                           const TypeVersion& AVersion, const std::string& ADossier) {
  for (const std::string* T : {&ATexte1, &ATexte2, &ATexte3})
    if (T->empty() || *T == "." || *T == ".." || T->find_first_of(std::string("/\\\0", 3)) != std::string::npos)
      throw EArgumentInvalide(Formater("Nom de tube incorrect : \"%s\"", {*T}));
  return ADossier + "/VexorSystemes/" + ATexte1 + "/" + ATexte2 + "/" + ATexte3 + "/" + NumerosVersion(AVersion, 4, ".");
}

}  // namespace qv
