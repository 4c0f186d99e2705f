#include "core/base/Zipper.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>

#include "core/base/Chaines.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "core/base/Path.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

constexpr uint32_t KAttributLectureSeule = 0x01;
constexpr uint32_t KAttributDossier = 0x10;

const char* const KPasEnLecture = "Le fichier doit être ouvert en lecture";

[[noreturn]] void LeverNomRefuse(const std::string& ANom) {
  throw EErreurZip(Formater("Extraction refusée : le nom \"%s\" sort du répertoire de destination", {ANom}));
}

std::vector<std::string> Segments(const std::string& ANom) {
  std::vector<std::string> L;
  size_t LDebut = 0;
  for (;;) {
    const size_t LFin = ANom.find('/', LDebut);
    L.push_back(ANom.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut));
    if (LFin == std::string::npos) return L;
    LDebut = LFin + 1;
  }
}

std::string CheminReel(const std::string& AChemin) {
  char LTampon[PATH_MAX];
  return ::realpath(AChemin.c_str(), LTampon) ? std::string(LTampon) : std::string();
}

bool EstDessous(const std::string& AChemin, const std::string& ARacine) {
  return AChemin == ARacine || AChemin.starts_with(ARacine == "/" ? ARacine : ARacine + "/");
}

// Opens for writing, creating or emptying; an existing read-only file is made writable once.
// A link in place of the file is not followed.
int OuvrirCible(const std::string& ACible) {
  const auto LOuvrir = [&] { return ::open(ACible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666); };
  int LFd = LOuvrir();
  struct stat LStat {};
  if (LFd < 0 && errno == EACCES && ::lstat(ACible.c_str(), &LStat) == 0 && S_ISREG(LStat.st_mode)) {
    ::chmod(ACible.c_str(), LStat.st_mode | S_IWUSR);
    LFd = LOuvrir();
  }
  if (LFd < 0) throw EFOpenError(Formater("Impossible de créer le fichier %s", {ACible}));
  return LFd;
}

// Wildcard matching of one part, both texts in upper case.
bool CorrespondPartie(std::u16string_view ANom, std::u16string_view AMasque) {
  if (ANom.empty()) return AMasque.empty();
  if (AMasque.empty()) return false;
  if (AMasque == u"*" || AMasque == u"*.*") return true;
  size_t N = 0, M = 0, LEtoile = std::u16string_view::npos, LReprise = 0;
  while (N < ANom.size()) {
    if (M < AMasque.size() && (AMasque[M] == u'?' || AMasque[M] == ANom[N])) {
      ++N;
      ++M;
    } else if (M < AMasque.size() && AMasque[M] == u'*') {
      LEtoile = M++;
      LReprise = N;
    } else if (LEtoile != std::u16string_view::npos) {
      M = LEtoile + 1;
      N = ++LReprise;
    } else {
      return false;
    }
  }
  while (M < AMasque.size() && AMasque[M] == u'*') ++M;
  return M == AMasque.size();
}

std::string SansLecteur(std::string AMasque) {
  if (AMasque.size() >= 2 && AMasque[1] == ':' && std::isalpha(static_cast<unsigned char>(AMasque[0]))) {
    AMasque.erase(0, 2);
    if (!AMasque.empty() && AMasque[0] == '\\') AMasque.erase(0, 1);
  } else if (AMasque.starts_with("\\\\")) {
    // \\server\share\ goes.
    size_t LFin = AMasque.find('\\', 2);
    LFin = LFin == std::string::npos ? std::string::npos : AMasque.find('\\', LFin + 1);
    AMasque.erase(0, LFin == std::string::npos ? AMasque.size() : LFin + 1);
  }
  return AMasque;
}

std::vector<std::string> Masques(const std::string& AMasques, bool AMasqueUnique) {
  std::vector<std::string> L;
  const auto LRogner = [](std::string S) {
    const auto LBlanc = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
    while (!S.empty() && LBlanc(S.back())) S.pop_back();
    size_t I = 0;
    while (I < S.size() && LBlanc(S[I])) ++I;
    return S.substr(I);
  };
  if (AMasqueUnique) return {LRogner(AMasques)};
  for (const std::string& M : Segments([&] {
         std::string S = AMasques;
         std::replace(S.begin(), S.end(), ';', '/');
         return S;
       }()))
    L.push_back(LRogner(M));
  return L;
}

}  // namespace

bool CorrespondAuMasqueZip(const std::string& ANom, bool AEstDossier, const std::string& AMasque) {
  std::string LMasque = AMasque;
  std::replace(LMasque.begin(), LMasque.end(), '/', '\\');
  LMasque = SansLecteur(LMasque);
  std::string LNom = ANom;
  std::replace(LNom.begin(), LNom.end(), '/', '\\');
  if (AEstDossier && !LNom.empty() && LNom.back() == '\\') LNom.pop_back();
  const std::u16string N = EnUtf16(EnMajuscules(LNom)), M = EnUtf16(EnMajuscules(LMasque));
  const size_t LSepMasque = M.rfind(u'\\'), LSepNom = N.rfind(u'\\');
  const std::u16string_view LFichierNom = LSepNom == std::u16string::npos ? std::u16string_view(N)
                                                                          : std::u16string_view(N).substr(LSepNom + 1);
  if (LSepMasque == std::u16string::npos) return CorrespondPartie(LFichierNom, M);
  const std::u16string_view LDossierNom =
      LSepNom == std::u16string::npos ? std::u16string_view() : std::u16string_view(N).substr(0, LSepNom);
  return CorrespondPartie(LDossierNom, std::u16string_view(M).substr(0, LSepMasque)) &&
         CorrespondPartie(LFichierNom, std::u16string_view(M).substr(LSepMasque + 1));
}

std::string CibleExtractionZip(const std::string& ADestination, const std::string& ANom, bool AAvecDossiers) {
  if (ANom.find('\0') != std::string::npos) LeverNomRefuse(ANom);
  std::string LNom = ANom;
  std::replace(LNom.begin(), LNom.end(), '\\', '/');
  if (LNom.empty() || LNom.front() == '/') LeverNomRefuse(ANom);
  std::vector<std::string> LSegments = Segments(LNom);
  for (const std::string& S : LSegments)
    if (S == ".." || (S.size() >= 2 && S[1] == ':' && std::isalpha(static_cast<unsigned char>(S[0]))))
      LeverNomRefuse(ANom);
  const bool LDossier = LSegments.back().empty();
  if (!AAvecDossiers) LSegments = {LSegments.back()};
  std::vector<std::string> LParties {ADestination};
  for (const std::string& S : LSegments)
    if (!S.empty() && S != ".") LParties.push_back(S);
  const std::string LCible = TPath::Combine(LParties);
  // Folders that already exist below the destination may be links: none may lead outside,
  // and the file itself is never a link.
  const std::string LRacine = CheminReel(ADestination.empty() ? "." : ADestination);
  std::string LChemin = ADestination;
  for (size_t I = 1; I < LParties.size(); ++I) {
    LChemin = TPath::Combine({LChemin, LParties[I]});
    struct stat LStat {};
    if (::lstat(LChemin.c_str(), &LStat) != 0) break;
    if (!S_ISLNK(LStat.st_mode)) continue;
    const bool LDernier = I + 1 == LParties.size() && !LDossier;
    if (LDernier || LRacine.empty() || !EstDessous(CheminReel(LChemin), LRacine)) LeverNomRefuse(ANom);
  }
  return LDossier ? TPath::AvecSeparateurFinal(LCible) : LCible;
}

TVXZipper::TVXZipper() : TAvecInterfaces(true), FZip(Creer<TVXZipFile>()) {}

TVXZipper::~TVXZipper() = default;

void TVXZipper::Ouvrir(const std::string& AFichier) {
  struct stat LStat {};
  if (::stat(AFichier.c_str(), &LStat) != 0)
    FZip->OuvrirFichier(AFichier, TypeModeZip::Ecriture);
  else if (::access(AFichier.c_str(), W_OK) != 0)
    FZip->OuvrirFichier(AFichier, TypeModeZip::Lecture);  // can still be read and copied from
  else
    FZip->OuvrirFichier(AFichier, TypeModeZip::LectureEcriture);
}

void TVXZipper::OuvrirSurFlux(TFlux& AStream, const std::string&, TRef<IProgression>) {
  FZip->OuvrirFlux(AStream, TypeModeZip::Ecriture);
}

void TVXZipper::OuvrirSurFluxNomme(TFlux& AStream, const std::string&) { FZip->OuvrirFlux(AStream, TypeModeZip::Ecriture); }

void TVXZipper::AjouterFlux(const std::string& ANom, TFlux& AStream) {
  AStream.SetPosition(0);
  FZip->Ajouter(ANom, AStream, DateHeureDos(std::time(nullptr)), 0);
  FZip->Save();
}

void TVXZipper::AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) {
  std::string LNom = ANomDansArchive;
  if (LNom.empty()) LNom = AFichierDisque.substr(AFichierDisque.find_last_of('/') + 1);
  if (FZip->NumeroDe(LNom) >= 0) return;
  std::unique_ptr<TFluxFichier, TLibererObjet> LFichier(Creer<TFluxFichier>(AFichierDisque, TypeModeFluxFichier::Lecture));
  struct stat LStat {};
  if (::fstat(LFichier->Descripteur(), &LStat) != 0)
    throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s", {AFichierDisque}));
  uint32_t LAttributs = 0;
  if ((LStat.st_mode & S_IWUSR) == 0) LAttributs |= KAttributLectureSeule;
  if (S_ISDIR(LStat.st_mode)) LAttributs |= KAttributDossier;
  FZip->Ajouter(LNom, *LFichier, DateHeureDos(LStat.st_mtime), LAttributs);
}

uint32_t TVXZipper::PositionEnteteLocale(int32_t ANumero) {
  return static_cast<uint32_t>(std::min<uint64_t>(FZip->Entete(ANumero).PositionEnteteLocale, 0xFFFFFFFF));
}

TVXUnZipper::TVXUnZipper() : TAvecInterfaces(true), FZip(Creer<TVXZipFile>()) {}

TVXUnZipper::~TVXUnZipper() = default;

void TVXUnZipper::Ouvrir(const std::string& AFichierZip) {
  FSurFluxAppelant = false;
  FZip->OuvrirFichier(AFichierZip, TypeModeZip::Lecture);
}

void TVXUnZipper::OuvrirSurFlux(TFlux& AStream) {
  FZip->Fermer();
  AStream.SetPosition(0);
  FZip->OuvrirFlux(AStream, TypeModeZip::Lecture);
  FSurFluxAppelant = true;
}

void TVXUnZipper::Fermer() {
  if (!FSurFluxAppelant) FZip->Fermer();
}

bool TVXUnZipper::EstDossier(int32_t ANumero) const {
  const TEnteteZip& L = FZip->Entete(ANumero);
  return (L.AttributsExternes & KAttributDossier) != 0 || L.Nom.ends_with('/') || L.Nom.ends_with('\\');
}

int32_t TVXUnZipper::Pourcentage(int64_t APosition, int64_t ATaille) {
  if (ATaille <= 0 || APosition <= 0) return 0;
  if (APosition >= ATaille) return 100;
  return static_cast<int32_t>(APosition * 100 / ATaille);
}

void TVXUnZipper::SetSurProgression(TypeEvenementProgressionUnZipper AEvenement) {
  FSurProgression = std::move(AEvenement);
  if (!FSurProgression) {
    FZip->SetSurProgression({});
    return;
  }
  FZip->SetSurProgression([this](TVXZipFile& AZip, const std::string&, const TEnteteZip& AEntete, int64_t APosition) {
    if (FSurProgression)
      FSurProgression(AZip, Pourcentage(APosition, static_cast<int64_t>(AEntete.TailleNonCompressee)));
  });
}

std::string TVXUnZipper::Extraire(int32_t ANumero, const std::string& ANomImpose) {
  if (FZip->Mode() != TypeModeZip::Lecture && FZip->Mode() != TypeModeZip::LectureEcriture)
    throw EErreurZip(KPasEnLecture);
  const TEnteteZip LEntete = FZip->Entete(ANumero);
  const std::string LNom = ANomImpose.empty() ? FZip->NomDecode(ANumero) : ANomImpose;
  const std::string LCible = CibleExtractionZip(FRepertoireDestination, LNom, (FOptions & OUZ_CheminsComplets) != 0);
  const std::string LDossier = LCible.ends_with('/') ? LCible : LCible.substr(0, LCible.find_last_of('/') + 1);
  if (!CreerDossiers(LDossier)) throw EErreurZip(Formater("Impossible de créer le répertoire %s", {LDossier}));
  if (LCible.ends_with('/')) return LCible;
  const int LFd = OuvrirCible(LCible);
  try {
    FZip->Extraire(ANumero, [&](const uint8_t* AOctets, size_t ATaille) {
      while (ATaille > 0) {
        const ssize_t L = ::write(LFd, AOctets, ATaille);
        if (L < 0 && errno == EINTR) continue;
        if (L <= 0) throw EErreurZip(Formater("Erreur d'écriture du fichier %s", {LCible}));
        AOctets += L;
        ATaille -= static_cast<size_t>(L);
      }
    });
  } catch (...) {
    ::close(LFd);
    throw;
  }
  ::close(LFd);
  int64_t LTemps = 0;
  if (DateHeureDosVersUnix(LEntete.DateHeure, LTemps)) {
    const struct timespec LTemps2[2] = {{static_cast<time_t>(LTemps), 0}, {static_cast<time_t>(LTemps), 0}};
    ::utimensat(AT_FDCWD, LCible.c_str(), LTemps2, AT_SYMLINK_NOFOLLOW);
  }
  if (LEntete.VersionFaite < 256 && (LEntete.AttributsExternes & KAttributLectureSeule) != 0)
    ::chmod(LCible.c_str(), 0444);
  return LCible;
}

void TVXUnZipper::ExtraireTout() {
  if (FZip->Mode() != TypeModeZip::Lecture && FZip->Mode() != TypeModeZip::LectureEcriture)
    throw EErreurZip(KPasEnLecture);
  for (int32_t I = 0; I < FZip->Nombre(); ++I)
    if (!FZip->Entete(I).Nom.ends_with('/')) Extraire(I, {});
}

void TVXUnZipper::ExtraireSelonMasques(const std::string& AMasques) {
  const std::vector<std::string> LMasques = Masques(AMasques, false);
  for (int32_t I = 0; I < FZip->Nombre(); ++I) {
    const bool LDossier = EstDossier(I);
    if (LDossier && (FOptions & OUZ_InclureRepertoires) == 0) continue;
    const std::string& LNom = FZip->Entete(I).Nom;
    if (std::any_of(LMasques.begin(), LMasques.end(), [&](const std::string& M) { return CorrespondAuMasqueZip(LNom, LDossier, M); }))
      Extraire(I, {});
  }
}

void TVXUnZipper::ExtraireFichier(const std::string& ANom) { ExtraireNumero(FZip->NumeroDe(ANom)); }

// The date is the central directory's, set once the file is whole.
void TVXUnZipper::ExtraireNumero(int32_t ANumero) { Extraire(ANumero, {}); }

void TVXUnZipper::ExtraireFichierVersFlux(const std::string& ANom, TFlux& AStream) {
  const int32_t LNumero = FZip->NumeroDe(ANom);
  if (LNumero < 0) throw EErreurZip("Impossible de trouver le fichier spécifié");
  ExtraireNumeroVersFlux(LNumero, AStream);
}

void TVXUnZipper::ExtraireNumeroVersFlux(int32_t ANumero, TFlux& AStream) {
  FZip->Extraire(ANumero, [&](const uint8_t* AOctets, size_t ATaille) {
    if (AStream.Ecrire(AOctets, static_cast<int64_t>(ATaille)) != static_cast<int64_t>(ATaille))
      throw EErreurZip("Erreur d'écriture du flux");
  });
}

void TVXUnZipper::ExtraireNumeroSous(int32_t ANumero, const std::string& ANomFichierRelatifImpose) {
  if (ANomFichierRelatifImpose.empty()) LeverNomRefuse(ANomFichierRelatifImpose);
  Extraire(ANumero, ANomFichierRelatifImpose);
}

void TVXUnZipper::Selectionner(const std::string& AMasques, bool AMasqueUnique) {
  const std::vector<std::string> LMasques = Masques(AMasques, AMasqueUnique);
  for (int32_t I = 0; I < FZip->Nombre(); ++I) {
    const bool LDossier = EstDossier(I);
    const std::string& LNom = FZip->Entete(I).Nom;
    if (std::any_of(LMasques.begin(), LMasques.end(), [&](const std::string& M) { return CorrespondAuMasqueZip(LNom, LDossier, M); }))
      FNumerosSelection.push_back(I);
  }
}

void TVXUnZipper::ViderSelection() { FNumerosSelection.clear(); }

bool TVXUnZipper::EstSelectionne(int32_t ANumero) {
  return std::find(FNumerosSelection.begin(), FNumerosSelection.end(), ANumero) != FNumerosSelection.end();
}

void TSimulateurExtraction::SimulerExtractionFichier(const std::string& ARepertoireDestination, const std::string& ANomFichier) {
  const std::string LCible = CibleExtractionZip(ARepertoireDestination, ANomFichier, true);
  const std::string LDossier = LCible.ends_with('/') ? LCible : LCible.substr(0, LCible.find_last_of('/') + 1);
  if (!CreerDossiers(LDossier)) throw EErreurZip("Le répertoire d'extraction n'a pu être créé");
  if (LCible.ends_with('/')) return;
  // A file already there is only opened: the check must not cost its content.
  struct stat LStat {};
  if (::lstat(LCible.c_str(), &LStat) == 0) {
    const int LFd = ::open(LCible.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (LFd < 0 && !(errno == EACCES && S_ISREG(LStat.st_mode) && ::chmod(LCible.c_str(), LStat.st_mode | S_IWUSR) == 0))
      throw EFOpenError(Formater("Impossible de créer le fichier %s", {LCible}));
    if (LFd >= 0) ::close(LFd);
    return;
  }
  ::close(OuvrirCible(LCible));
  ::unlink(LCible.c_str());
}

}  // namespace qv
