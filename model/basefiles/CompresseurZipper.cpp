#include "model/basefiles/CompresseurZipper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "core/base/Repertoires.h"
#include "core/base/Chaines.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "model/records/NomsFichiersSauvegarde.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

constexpr size_t KBlocLecture = 16384;

bool FichierExiste(const std::string& ANom) {
  std::error_code E;
  return fs::is_regular_file(ANom, E);
}

class TDescripteurLecture {
public:
  explicit TDescripteurLecture(const std::string& ANom) : F(::open(ANom.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (F < 0) throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s", {ANom}));
    // Writers are kept out while the file is read, as a file being written would give a CRC
    // of a state that was never whole.
    if (::flock(F, LOCK_SH | LOCK_NB) != 0) {
      ::close(F);
      throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s : il est en cours d'écriture", {ANom}));
    }
  }
  ~TDescripteurLecture() { ::close(F); }
  TDescripteurLecture(const TDescripteurLecture&) = delete;
  TDescripteurLecture& operator=(const TDescripteurLecture&) = delete;
  int Get() const { return F; }

private:
  int F;
};

uint32_t Crc32Fichier(const std::string& ANom) {
  const TDescripteurLecture LFichier(ANom);
  std::array<uint8_t, KBlocLecture> LBloc {};
  uLong LCrc = crc32(0, nullptr, 0);
  for (;;) {
    const ssize_t L = ::read(LFichier.Get(), LBloc.data(), LBloc.size());
    if (L < 0 && errno == EINTR) continue;
    if (L < 0) throw EReadError(Formater("Erreur de lecture du fichier %s", {ANom}));
    if (L == 0) break;
    LCrc = crc32(LCrc, LBloc.data(), static_cast<uInt>(L));
  }
  return static_cast<uint32_t>(LCrc);
}

bool NomDans(const std::string& ANom, const std::vector<std::string>& ANoms) {
  const std::string LNom = EnMinuscules(ANom);
  return std::any_of(ANoms.begin(), ANoms.end(), [&](const std::string& N) { return EnMinuscules(N) == LNom; });
}

}  // namespace

std::string NomFichierZipAOuvrir(const std::string& ANom, bool AForcerExtensionZip) {
  const std::string LExtension = ExtensionNomFichier(ANom);
  if (AForcerExtensionZip) return EnMajuscules(LExtension) == ".ZIP" ? ANom : ANom + ".zip";
  return LExtension.empty() ? ANom + ".zip" : ANom;
}

TCompresseurZipper::TCompresseurZipper(const std::string& ANomFichierZip, TRef<IZipper> AZipper,
                                       TRef<IZipper> AZipperReference, bool AForcerExtensionZip)
    : TCompresseurZip(ANomFichierZip, AForcerExtensionZip),
      FZipper(std::move(AZipper)),
      FZipperReference(std::move(AZipperReference)) {}

TCompresseurZipper::TCompresseurZipper(TRef<IZipper> AZipper, TRef<IZipper> AZipperReference)
    : FZipper(std::move(AZipper)), FZipperReference(std::move(AZipperReference)) {}

void TCompresseurZipper::OuvrirZip(const std::string& ANomFichierZip, bool AForcerExtensionZip) {
  FZipper->Ouvrir(NomFichierZipAOuvrir(ANomFichierZip, AForcerExtensionZip));
}

void TCompresseurZipper::SetProgression(TRef<IProgression> AProgression) {
  FProgression = std::move(AProgression);
  if (FProgression) FProgression->SetPosition(0);
}

// Entry names are relative: a leading "/" left by a disk name is dropped, as an archive
// whose names are absolute would be extracted over the system's own files.
std::string TCompresseurZipper::NomDansArchive(const std::string& ANomFichierDisque, bool AAvecBaseDirectory,
                                               ITransformateurNomFichierAAjouter* ATransformateur) const {
  std::string LNom;
  if (ATransformateur) {
    LNom = ATransformateur->NomDansArchive(ANomFichierDisque, FBaseDirectory, AAvecBaseDirectory);
  } else if (AAvecBaseDirectory) {
    const size_t N = FBaseDirectory.size() + (FBaseDirectory.ends_with('/') ? 0 : 1);
    LNom = N < ANomFichierDisque.size() ? ANomFichierDisque.substr(N) : std::string();
  } else {
    LNom = ANomFichierDisque;
  }
  const size_t LDebut = LNom.find_first_not_of('/');
  return LDebut == std::string::npos ? std::string() : LNom.substr(LDebut);
}

int32_t TCompresseurZipper::ChercherDansReference(const std::string& ANomDansArchive, const std::string& ANomFichierDisque) {
  if (!FZipperReference) return -1;
  for (IZipper* Z : {FZipper.Get(), FZipperReference.Get()})
    if (!Z->AccepteFluxCompresses() || !Z->EstOuvert()) return -1;
  const int32_t LNumero = FZipperReference->NumeroDe(ANomDansArchive);
  if (LNumero < 0) return -1;
  return Crc32Fichier(ANomFichierDisque) == FZipperReference->Crc32(LNumero) ? LNumero : -1;
}

bool TCompresseurZipper::AjouterFichier(const std::string& ANomFichierDisque, bool AAvecBaseDirectory,
                                        ITransformateurNomFichierAAjouter* ATransformateur) {
  if (!FichierExiste(ANomFichierDisque)) return false;
  const std::string LNom = NomDansArchive(ANomFichierDisque, AAvecBaseDirectory, ATransformateur);
  const int32_t LNumeroReference = ChercherDansReference(LNom, ANomFichierDisque);
  if (LNumeroReference >= 0)
    FZipper->AjouterFluxCompresse(LNom, *FZipperReference->RecupererFluxCompresse(LNumeroReference));
  else
    FZipper->AjouterFichier(ANomFichierDisque, LNom);
  ++FNombreFichiersArchives;
  return true;
}

bool TCompresseurZipper::AjouterFichierDepuisStream(const std::string& ANomFichier, TFlux& AStream,
                                                    bool AAvecBaseDirectory) {
  auto* LFluxFichier = dynamic_cast<TFluxFichier*>(&AStream);
  if (LFluxFichier && !FichierExiste(ANomFichier)) return false;
  FZipper->AjouterFlux(NomDansArchive(ANomFichier, AAvecBaseDirectory, nullptr), AStream);
  if (LFluxFichier) {
    struct stat LStat {};
    if (::stat(LFluxFichier->NomFichier().c_str(), &LStat) == 0)
      FZipper->ChangerDateDerniereModification(FZipper->NombreFichiers() - 1, DateHeureDos(LStat.st_mtime));
  }
  ++FNombreFichiersArchives;
  return true;
}

int32_t TCompresseurZipper::AjouterFichiersAvecFiltre(const std::string& ARepertoire, const std::string& AFiltre,
                                                      const std::vector<std::string>& ARepertoiresAFiltrer,
                                                      bool AAvecBaseDirectory,
                                                      ITransformateurNomFichierAAjouter* ATransformateur) {
  const std::string LDossier = ARepertoire.find(FBaseDirectory) != std::string::npos
                                   ? ARepertoire
                                   : (fs::path(FBaseDirectory) / ARepertoire).string();
  int64_t LTailleTotale = 0;
  const std::vector<TypeEntreeRepertoire> LEntrees = EntreesAvecTailleTotale(LDossier, AFiltre, LTailleTotale);
  FZipper->GererPreAllocation(LTailleTotale);
  if (FProgression) FProgression->SetMaximum(NombreFichiersCorrespondants(LDossier, AFiltre, true));
  int32_t LNombre = 0;
  for (const TypeEntreeRepertoire& L : LEntrees) {
    if (L.EstDossier) {
      if (!NomDans(fs::path(L.Chemin).filename().string(), ARepertoiresAFiltrer))
        LNombre += AjouterFichiersAvecFiltre(L.Chemin, AFiltre, ARepertoiresAFiltrer, AAvecBaseDirectory, ATransformateur);
      continue;
    }
    if (!AjouterFichier(L.Chemin, AAvecBaseDirectory, ATransformateur)) continue;
    ++LNombre;
    if (FProgression) FProgression->Avancer();
  }
  return LNombre;
}

}  // namespace qv
