#include "app/framework/Zipper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <limits>

#include "core/base/Formater.h"
#include "core/base/Encodage.h"
#include "core/base/FluxFichier.h"
#include "platform/Descripteur.h"

namespace qv {

namespace {

constexpr uint32_t KSignatureLocale = 0x04034B50;
constexpr uint32_t KSignatureCentrale = 0x02014B50;
constexpr uint32_t KSignatureFin = 0x06054B50;
constexpr uint32_t KSignatureLocalisateur64 = 0x07064B50;
constexpr size_t KTailleEnteteLocale = 30;
constexpr size_t KTailleEnteteCentrale = 46;
constexpr size_t KTailleFin = 22;
constexpr size_t KTailleEnteteFluxCompresse = 42;
constexpr int64_t KMax32 = 0xFFFFFFFE;  // 0xFFFFFFFF announces zip64
constexpr size_t KMaxEntrees = 0xFFFE;
constexpr size_t KPieceCompression = 16384;
constexpr size_t KPieceCopie = 1 << 20;
constexpr uint16_t KDrapeauDescripteur = 0x0008;
constexpr uint16_t KDrapeauUtf8 = 0x0800;
constexpr uint16_t KExtraCheminUnicode = 0x7075;

const char* const KErreurLecture = "Erreur de lecture du fichier zip";
const char* const KErreurEcriture = "Erreur d'écriture du fichier zip";
const char* const KPasEnEcriture = "Le fichier doit être ouvert en écriture";

[[noreturn]] void LeverArchiveNonValide(const std::string& AFichier, const char* ACause) {
  throw EErreurZip(Formater("Archive zip non valide (%1:s) : %0:s", {AFichier, ACause}));
}

[[noreturn]] void LeverTropGrand(const std::string& ANom) {
  throw EErreurZip(Formater("Taille au-delà des limites d'une archive zip sans zip64 (4 Gio) : %s", {ANom}));
}

uint16_t Lire16(const uint8_t* P) { return static_cast<uint16_t>(P[0] | (P[1] << 8)); }
uint32_t Lire32(const uint8_t* P) { return Lire16(P) | (static_cast<uint32_t>(Lire16(P + 2)) << 16); }

struct TEcrivain {
  std::string Octets;
  void E16(uint16_t V) {
    Octets.push_back(static_cast<char>(V & 0xFF));
    Octets.push_back(static_cast<char>(V >> 8));
  }
  void E32(uint32_t V) {
    E16(static_cast<uint16_t>(V & 0xFFFF));
    E16(static_cast<uint16_t>(V >> 16));
  }
  void Texte(const std::string& S) { Octets += S; }
};

// The central header's fields from the version made by to the external attributes: the
// directory and the compressed-entry stream share them.
void EcrireChampsCentraux(TEcrivain& E, const TVXZipper::TEntree& L) {
  E.E16(L.VersionFaite);
  E.E16(L.VersionRequise);
  E.E16(L.Drapeaux);
  E.E16(L.Methode);
  E.E32(L.DateHeure);
  E.E32(L.Crc);
  E.E32(L.TailleCompressee);
  E.E32(L.TailleNonCompressee);
  E.E16(static_cast<uint16_t>(L.Nom.size()));
  E.E16(static_cast<uint16_t>(L.Extra.size()));
  E.E16(static_cast<uint16_t>(L.Commentaire.size()));
  E.E16(L.Disque);
  E.E16(L.AttributsInternes);
  E.E32(L.AttributsExternes);
}

// Names are looked up as the zip readers of the product compare them.
std::string CleNom(const std::string& ANom) {
  std::string L = ANom;
  for (char& C : L) {
    if (C == '\\') C = '/';
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return L;
}

// Extra fields to carry over to a copied entry: the Unicode-path field would name the entry
// otherwise than its new name, so it goes; a malformed extra block goes whole.
std::string ExtraSansCheminUnicode(const std::string& AExtra) {
  std::string LResultat;
  const auto* P = reinterpret_cast<const uint8_t*>(AExtra.data());
  for (size_t I = 0; I < AExtra.size();) {
    if (AExtra.size() - I < 4) return {};
    const uint16_t LTag = Lire16(P + I);
    const size_t LTaille = Lire16(P + I + 2);
    if (AExtra.size() - I - 4 < LTaille) return {};
    if (LTag != KExtraCheminUnicode) LResultat.append(AExtra, I, 4 + LTaille);
    I += 4 + LTaille;
  }
  return LResultat;
}

// The UTF-8 flag says how readers decode the name: set for a name that is UTF-8, clear for
// other bytes (a disk name in another code page), which readers then take as code page 437.
uint16_t DrapeauxPourNom(uint16_t ADrapeaux, const std::string& ANom) {
  return EstUtf8Valide(ANom) ? static_cast<uint16_t>(ADrapeaux | KDrapeauUtf8)
                             : static_cast<uint16_t>(ADrapeaux & ~KDrapeauUtf8);
}

int64_t TempsModification(int ADescripteur) {
  struct stat LStat {};
  return ::fstat(ADescripteur, &LStat) == 0 ? static_cast<int64_t>(LStat.st_mtime) : static_cast<int64_t>(std::time(nullptr));
}

using platform::TDescripteur;

}  // namespace

uint32_t DateHeureDos(int64_t ATempsUnix) {
  const std::time_t LTemps = static_cast<std::time_t>(ATempsUnix);
  std::tm LLocal {};
  if (!::localtime_r(&LTemps, &LLocal)) return 0;
  const int LAnnee = LLocal.tm_year + 1900;
  if (LAnnee < 1980 || LAnnee > 2107) return 0;
  const uint32_t LDate = static_cast<uint32_t>(LLocal.tm_mday + (LLocal.tm_mon + 1) * 32 + (LAnnee - 1980) * 512);
  const uint32_t LHeure = static_cast<uint32_t>(LLocal.tm_sec / 2 + LLocal.tm_min * 32 + LLocal.tm_hour * 2048);
  return (LDate << 16) | LHeure;
}

void VerifierNomEntreeZip(const std::string& ANom) {
  if (ANom.empty()) throw EErreurZip("Le nom de fichier ne doit pas être vide");
  const auto LRefuser = [&] { throw EErreurZip(Formater("Nom d'entrée d'archive zip non valide : %s", {ANom})); };
  if (ANom.size() > 0xFFFF || ANom.front() == '/' || ANom.find('\\') != std::string::npos ||
      ANom.find('\0') != std::string::npos)
    LRefuser();
  if (ANom.size() >= 2 && ANom[1] == ':') LRefuser();  // a drive letter
  for (size_t LDebut = 0; LDebut <= ANom.size();) {
    const size_t LFin = std::min(ANom.find('/', LDebut), ANom.size());
    const std::string_view LSegment = std::string_view(ANom).substr(LDebut, LFin - LDebut);
    if (LSegment == ".." || LSegment == ".") LRefuser();
    LDebut = LFin + 1;
  }
}

TVXZipper::TVXZipper() : TAvecInterfaces(true) {}

TVXZipper::~TVXZipper() {
  try {
    Fermer();
  } catch (...) {
    // A destructor cannot report: callers that care close explicitly first.
    Liberer();
  }
}

void TVXZipper::Liberer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
  FMode = TypeMode::Ferme;
  FModifie = false;
  FFinDonnees = 0;
  FEntrees.clear();
  FTableNoms.clear();
}

void TVXZipper::Ouvrir(const std::string& AFichier) {
  Fermer();
  FNomFichier = AFichier;
  FDescripteur = ::open(AFichier.c_str(), O_RDWR | O_CLOEXEC);
  FMode = TypeMode::Ecriture;
  if (FDescripteur < 0 && (errno == EACCES || errno == EROFS)) {
    FDescripteur = ::open(AFichier.c_str(), O_RDONLY | O_CLOEXEC);
    FMode = TypeMode::Lecture;
  }
  if (FDescripteur >= 0) {
    try {
      LireRepertoire();
    } catch (...) {
      Liberer();
      throw;
    }
    return;
  }
  if (errno != ENOENT) {
    FMode = TypeMode::Ferme;
    throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s", {AFichier}));
  }
  FDescripteur = ::open(AFichier.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (FDescripteur < 0) {
    FMode = TypeMode::Ferme;
    throw EFOpenError(Formater("Impossible de créer le fichier %s", {AFichier}));
  }
  FMode = TypeMode::Ecriture;
  FModifie = true;  // even without entries, closing leaves a valid empty archive
}

void TVXZipper::Fermer() {
  if (FMode == TypeMode::Ferme) return;
  if (FModifie) Enregistrer();
  Liberer();
}

void TVXZipper::LireA(int64_t APosition, void* ATampon, size_t ATaille) const {
  auto* P = static_cast<uint8_t*>(ATampon);
  while (ATaille > 0) {
    const ssize_t L = ::pread(FDescripteur, P, ATaille, APosition);
    if (L < 0 && errno == EINTR) continue;
    if (L <= 0) throw EErreurZip(KErreurLecture);
    P += L;
    APosition += L;
    ATaille -= static_cast<size_t>(L);
  }
}

void TVXZipper::EcrireA(int64_t APosition, const void* ATampon, size_t ATaille) {
  const auto* P = static_cast<const uint8_t*>(ATampon);
  while (ATaille > 0) {
    const ssize_t L = ::pwrite(FDescripteur, P, ATaille, APosition);
    if (L < 0 && errno == EINTR) continue;
    if (L <= 0) throw EErreurZip(KErreurEcriture);
    P += L;
    APosition += L;
    ATaille -= static_cast<size_t>(L);
  }
}

// Every offset and size read here is checked against the file before it is used.
void TVXZipper::LireRepertoire() {
  struct stat LStat {};
  if (::fstat(FDescripteur, &LStat) != 0) throw EErreurZip(KErreurLecture);
  const int64_t LTailleFichier = LStat.st_size;
  if (LTailleFichier == 0 && FMode == TypeMode::Ecriture) {
    // An empty file (a temporary name just made) becomes a new archive.
    FFinDonnees = 0;
    FModifie = true;
    return;
  }
  if (LTailleFichier < static_cast<int64_t>(KTailleFin)) LeverArchiveNonValide(FNomFichier, "fin de répertoire absente");
  const int64_t LQueue = std::min<int64_t>(LTailleFichier, KTailleFin + 0xFFFF);
  std::string LFin(static_cast<size_t>(LQueue), '\0');
  LireA(LTailleFichier - LQueue, LFin.data(), LFin.size());
  const auto* Q = reinterpret_cast<const uint8_t*>(LFin.data());
  int64_t LPosFin = -1;
  for (int64_t I = LQueue - static_cast<int64_t>(KTailleFin); I >= 0; --I) {
    const uint8_t* P = Q + I;
    if (Lire32(P) == KSignatureFin && I + static_cast<int64_t>(KTailleFin) + Lire16(P + 20) <= LQueue) {
      LPosFin = I;
      break;
    }
  }
  if (LPosFin < 0) LeverArchiveNonValide(FNomFichier, "fin de répertoire absente");
  const uint8_t* P = Q + LPosFin;
  const int64_t LPosFinFichier = LTailleFichier - LQueue + LPosFin;
  if (LPosFin >= 20 && Lire32(P - 20) == KSignatureLocalisateur64) LeverArchiveNonValide(FNomFichier, "zip64 non géré");
  const uint16_t LNombre = Lire16(P + 10);
  const uint32_t LTailleRepertoire = Lire32(P + 12), LDebutRepertoire = Lire32(P + 16);
  if (Lire16(P + 4) != 0 || Lire16(P + 6) != 0 || Lire16(P + 8) != LNombre)
    LeverArchiveNonValide(FNomFichier, "archive en plusieurs volumes");
  if (LNombre == 0xFFFF || LTailleRepertoire == 0xFFFFFFFF || LDebutRepertoire == 0xFFFFFFFF)
    LeverArchiveNonValide(FNomFichier, "zip64 non géré");
  if (static_cast<int64_t>(LDebutRepertoire) + LTailleRepertoire > LPosFinFichier ||
      static_cast<size_t>(LNombre) * KTailleEnteteCentrale > LTailleRepertoire)
    LeverArchiveNonValide(FNomFichier, "répertoire hors du fichier");

  std::string LRepertoire(LTailleRepertoire, '\0');
  LireA(LDebutRepertoire, LRepertoire.data(), LRepertoire.size());
  const auto* R = reinterpret_cast<const uint8_t*>(LRepertoire.data());
  size_t LPos = 0;
  for (uint16_t I = 0; I < LNombre; ++I) {
    if (LRepertoire.size() - LPos < KTailleEnteteCentrale || Lire32(R + LPos) != KSignatureCentrale)
      LeverArchiveNonValide(FNomFichier, "entrée du répertoire tronquée");
    const uint8_t* E = R + LPos;
    const size_t N = Lire16(E + 28), M = Lire16(E + 30), K = Lire16(E + 32);
    if (LRepertoire.size() - LPos - KTailleEnteteCentrale < N + M + K)
      LeverArchiveNonValide(FNomFichier, "entrée du répertoire tronquée");
    TEntree L;
    L.VersionFaite = Lire16(E + 4);
    L.VersionRequise = Lire16(E + 6);
    L.Drapeaux = Lire16(E + 8);
    L.Methode = Lire16(E + 10);
    L.DateHeure = Lire32(E + 12);
    L.Crc = Lire32(E + 16);
    L.TailleCompressee = Lire32(E + 20);
    L.TailleNonCompressee = Lire32(E + 24);
    L.Disque = Lire16(E + 34);
    L.AttributsInternes = Lire16(E + 36);
    L.AttributsExternes = Lire32(E + 38);
    L.PositionEnteteLocale = Lire32(E + 42);
    if (L.TailleCompressee == 0xFFFFFFFF || L.TailleNonCompressee == 0xFFFFFFFF || L.PositionEnteteLocale == 0xFFFFFFFF)
      LeverArchiveNonValide(FNomFichier, "zip64 non géré");
    if (static_cast<int64_t>(L.PositionEnteteLocale) + static_cast<int64_t>(KTailleEnteteLocale) + L.TailleCompressee >
        LDebutRepertoire)
      LeverArchiveNonValide(FNomFichier, "données d'une entrée hors du fichier");
    const char* D = reinterpret_cast<const char*>(E + KTailleEnteteCentrale);
    L.Nom.assign(D, N);
    L.Extra.assign(D + N, M);
    L.Commentaire.assign(D + N + M, K);
    AjouterAuRepertoire(std::move(L));
    LPos += KTailleEnteteCentrale + N + M + K;
  }
  FFinDonnees = LDebutRepertoire;
  FModifie = false;
}

void TVXZipper::VerifierEcriture() const {
  if (FMode != TypeMode::Ecriture) throw EErreurZip(KPasEnEcriture);
}

const TVXZipper::TEntree& TVXZipper::Entree(int32_t ANumero) const {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FEntrees.size())
    throw ERangeError(Formater("Numéro d'entrée d'archive zip hors limites : %d", {ANumero}));
  return FEntrees[static_cast<size_t>(ANumero)];
}

void TVXZipper::AjouterAuRepertoire(TEntree AEntree) {
  FTableNoms[CleNom(AEntree.Nom)] = static_cast<int32_t>(FEntrees.size());
  FEntrees.push_back(std::move(AEntree));
}

int32_t TVXZipper::NumeroDe(const std::string& ANom) {
  const auto L = FTableNoms.find(CleNom(ANom));
  return L == FTableNoms.end() ? -1 : L->second;
}

uint32_t TVXZipper::Crc32(int32_t ANumero) { return Entree(ANumero).Crc; }

void TVXZipper::ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeureDos) {
  VerifierEcriture();
  Entree(ANumero);
  FEntrees[static_cast<size_t>(ANumero)].DateHeure = ADateHeureDos;
  FModifie = true;
}

void TVXZipper::EcrireEnteteLocale(const TEntree& AEntree, int64_t APosition) {
  TEcrivain L;
  L.E32(KSignatureLocale);
  L.E16(AEntree.VersionRequise);
  L.E16(AEntree.Drapeaux);
  L.E16(AEntree.Methode);
  L.E32(AEntree.DateHeure);
  L.E32(AEntree.Crc);
  L.E32(AEntree.TailleCompressee);
  L.E32(AEntree.TailleNonCompressee);
  L.E16(static_cast<uint16_t>(AEntree.Nom.size()));
  L.E16(static_cast<uint16_t>(AEntree.Extra.size()));
  L.Texte(AEntree.Nom);
  L.Texte(AEntree.Extra);
  EcrireA(APosition, L.Octets.data(), L.Octets.size());
}

// The header is written with provisional fields, the data follows, then the header is
// rewritten; the entry joins the directory only once all of it is on disk.
template <class FLire>
void TVXZipper::AjouterDeflate(const std::string& ANom, uint32_t ADateHeure, FLire&& ALire) {
  VerifierEcriture();
  VerifierNomEntreeZip(ANom);
  if (FEntrees.size() >= KMaxEntrees) throw EErreurZip("Nombre d'entrées maximal d'une archive zip atteint");
  TEntree LEntree;
  LEntree.Nom = ANom;
  LEntree.Drapeaux = DrapeauxPourNom(0, ANom);
  LEntree.DateHeure = ADateHeure;
  const int64_t LPosition = FFinDonnees;
  if (LPosition > KMax32) LeverTropGrand(FNomFichier);
  LEntree.PositionEnteteLocale = static_cast<uint32_t>(LPosition);
  EcrireEnteteLocale(LEntree, LPosition);
  int64_t LEcriture = LPosition + static_cast<int64_t>(KTailleEnteteLocale + ANom.size());

  z_stream LZ {};
  if (deflateInit2(&LZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EErreurZip("Échec de l'initialisation de la compression");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> LFinZ(&LZ, deflateEnd);
  std::array<uint8_t, KPieceCompression> LEntreeZ {};
  std::array<uint8_t, KPieceCompression> LSortieZ {};
  uLong LCrc = crc32(0, nullptr, 0);
  int64_t LTotal = 0;
  for (bool LFini = false; !LFini;) {
    const int64_t LLu = ALire(LEntreeZ.data(), static_cast<int64_t>(LEntreeZ.size()));
    LFini = LLu <= 0;
    LTotal += std::max<int64_t>(LLu, 0);
    if (LTotal > KMax32) LeverTropGrand(ANom);
    LCrc = crc32(LCrc, LEntreeZ.data(), static_cast<uInt>(std::max<int64_t>(LLu, 0)));
    LZ.next_in = LEntreeZ.data();
    LZ.avail_in = static_cast<uInt>(std::max<int64_t>(LLu, 0));
    do {
      LZ.next_out = LSortieZ.data();
      LZ.avail_out = static_cast<uInt>(LSortieZ.size());
      if (deflate(&LZ, LFini ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) throw EErreurZip("Échec de la compression");
      const size_t LProduit = LSortieZ.size() - LZ.avail_out;
      EcrireA(LEcriture, LSortieZ.data(), LProduit);
      LEcriture += static_cast<int64_t>(LProduit);
      if (LEcriture > KMax32) LeverTropGrand(ANom);
    } while (LZ.avail_out == 0);
  }
  const int64_t LCompresse = LEcriture - LPosition - static_cast<int64_t>(KTailleEnteteLocale + ANom.size());
  if (LCompresse > KMax32 || LEcriture > KMax32) LeverTropGrand(ANom);
  LEntree.Crc = static_cast<uint32_t>(LCrc);
  LEntree.TailleCompressee = static_cast<uint32_t>(LCompresse);
  LEntree.TailleNonCompressee = static_cast<uint32_t>(LTotal);
  EcrireEnteteLocale(LEntree, LPosition);
  FFinDonnees = LEcriture;
  AjouterAuRepertoire(std::move(LEntree));
  FModifie = true;
}

void TVXZipper::AjouterFlux(const std::string& ANom, TFlux& AFlux) {
  AFlux.SetPosition(0);
  AjouterDeflate(ANom, DateHeureDos(std::time(nullptr)),
                 [&](void* ATampon, int64_t ATaille) { return AFlux.Lire(ATampon, ATaille); });
  Enregistrer();
}

void TVXZipper::AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) {
  VerifierEcriture();
  std::string LNom = ANomDansArchive;
  if (LNom.empty()) LNom = AFichierDisque.substr(AFichierDisque.find_last_of('/') + 1);
  if (NumeroDe(LNom) >= 0) return;
  const TDescripteur LFichier(::open(AFichierDisque.c_str(), O_RDONLY | O_CLOEXEC));
  if (LFichier.Get() < 0) throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s", {AFichierDisque}));
  AjouterDeflate(LNom, DateHeureDos(TempsModification(LFichier.Get())), [&](void* ATampon, int64_t ATaille) {
    ssize_t L;
    do L = ::read(LFichier.Get(), ATampon, static_cast<size_t>(ATaille));
    while (L < 0 && errno == EINTR);
    if (L < 0) throw EErreurZip(Formater("Erreur de lecture du fichier %s", {AFichierDisque}));
    return static_cast<int64_t>(L);
  });
}

void TVXZipper::AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AFlux) {
  VerifierEcriture();
  if (FEntrees.size() >= KMaxEntrees) throw EErreurZip("Nombre d'entrées maximal d'une archive zip atteint");
  std::array<uint8_t, KTailleEnteteFluxCompresse> LEntete {};
  AFlux.SetPosition(0);
  if (AFlux.Lire(LEntete.data(), LEntete.size()) != static_cast<int64_t>(LEntete.size())) throw EErreurZip(KErreurLecture);
  const uint8_t* P = LEntete.data();
  TEntree L;
  L.VersionFaite = Lire16(P + 4);
  L.VersionRequise = Lire16(P + 6);
  L.Drapeaux = static_cast<uint16_t>(Lire16(P + 8) & ~KDrapeauDescripteur);
  L.Methode = Lire16(P + 10);
  L.DateHeure = Lire32(P + 12);
  L.Crc = Lire32(P + 16);
  L.TailleCompressee = Lire32(P + 20);
  L.TailleNonCompressee = Lire32(P + 24);
  L.Disque = 0;
  L.AttributsInternes = Lire16(P + 36);
  L.AttributsExternes = Lire32(P + 38);
  const size_t N = Lire16(P + 28), M = Lire16(P + 30), K = Lire16(P + 32);
  if (static_cast<uint64_t>(AFlux.Restant()) < N + M + K + static_cast<uint64_t>(L.TailleCompressee))
    throw EErreurZip(KErreurLecture);
  std::string LVariable(N + M + K, '\0');
  AFlux.Lire(LVariable.data(), static_cast<int64_t>(LVariable.size()));
  if (L.TailleCompressee == 0xFFFFFFFF || L.TailleNonCompressee == 0xFFFFFFFF) LeverTropGrand(ANomFichier);
  const std::string LNomLu = LVariable.substr(0, N);
  L.Nom = ANomFichier.empty() ? LNomLu : ANomFichier;
  VerifierNomEntreeZip(L.Nom);
  if (L.Nom == LNomLu) {
    // The name travels as it was: its flag and its Unicode-path field still say how to read it.
    L.Extra = LVariable.substr(N, M);
  } else {
    L.Drapeaux = DrapeauxPourNom(L.Drapeaux, L.Nom);
    L.Extra = ExtraSansCheminUnicode(LVariable.substr(N, M));
  }
  L.Commentaire = LVariable.substr(N + M, K);
  const int64_t LPosition = FFinDonnees;
  int64_t LEcriture = LPosition + static_cast<int64_t>(KTailleEnteteLocale + L.Nom.size() + L.Extra.size());
  if (LEcriture + L.TailleCompressee > KMax32) LeverTropGrand(L.Nom);
  L.PositionEnteteLocale = static_cast<uint32_t>(LPosition);
  EcrireEnteteLocale(L, LPosition);
  std::vector<uint8_t> LPiece(std::min<size_t>(KPieceCopie, std::max<size_t>(L.TailleCompressee, 1)));
  for (int64_t LReste = L.TailleCompressee; LReste > 0;) {
    const int64_t LLu = AFlux.Lire(LPiece.data(), std::min<int64_t>(LReste, static_cast<int64_t>(LPiece.size())));
    if (LLu <= 0) throw EErreurZip(KErreurLecture);
    EcrireA(LEcriture, LPiece.data(), static_cast<size_t>(LLu));
    LEcriture += LLu;
    LReste -= LLu;
  }
  FFinDonnees = LEcriture;
  AjouterAuRepertoire(std::move(L));
  FModifie = true;
}

TFluxMemoirePossede TVXZipper::RecupererFluxCompresse(int32_t ANumero) {
  if (FMode == TypeMode::Ferme) throw EErreurZip(KErreurLecture);
  const TEntree& L = Entree(ANumero);
  std::array<uint8_t, KTailleEnteteLocale> LLocale {};
  LireA(L.PositionEnteteLocale, LLocale.data(), LLocale.size());
  if (Lire32(LLocale.data()) != KSignatureLocale) LeverArchiveNonValide(FNomFichier, "en-tête local absent");
  const int64_t LDebutDonnees =
      static_cast<int64_t>(L.PositionEnteteLocale) + KTailleEnteteLocale + Lire16(LLocale.data() + 26) + Lire16(LLocale.data() + 28);
  if (LDebutDonnees + L.TailleCompressee > FFinDonnees) LeverArchiveNonValide(FNomFichier, "données d'une entrée hors du fichier");

  TEcrivain E;
  E.E32(KSignatureLocale);
  EcrireChampsCentraux(E, L);
  E.Texte(L.Nom);
  E.Texte(L.Extra);
  E.Texte(L.Commentaire);
  TFluxMemoirePossede LFlux(Creer<TFluxMemoire>());
  LFlux->AjusterCapacite(static_cast<int64_t>(E.Octets.size()) + L.TailleCompressee);
  LFlux->Ecrire(E.Octets.data(), static_cast<int64_t>(E.Octets.size()));
  std::vector<uint8_t> LPiece(std::min<size_t>(KPieceCopie, std::max<size_t>(L.TailleCompressee, 1)));
  for (int64_t LPosition = LDebutDonnees, LReste = L.TailleCompressee; LReste > 0;) {
    const size_t LTaille = static_cast<size_t>(std::min<int64_t>(LReste, static_cast<int64_t>(LPiece.size())));
    LireA(LPosition, LPiece.data(), LTaille);
    LFlux->Ecrire(LPiece.data(), static_cast<int64_t>(LTaille));
    LPosition += static_cast<int64_t>(LTaille);
    LReste -= static_cast<int64_t>(LTaille);
  }
  LFlux->SetPosition(0);
  return LFlux;
}

void TVXZipper::Enregistrer() {
  VerifierEcriture();
  TEcrivain E;
  for (const TEntree& L : FEntrees) {
    E.E32(KSignatureCentrale);
    EcrireChampsCentraux(E, L);
    E.E32(L.PositionEnteteLocale);
    E.Texte(L.Nom);
    E.Texte(L.Extra);
    E.Texte(L.Commentaire);
  }
  const size_t LTailleRepertoire = E.Octets.size();
  if (LTailleRepertoire > static_cast<size_t>(KMax32)) LeverTropGrand(FNomFichier);
  E.E32(KSignatureFin);
  E.E16(0);
  E.E16(0);
  E.E16(static_cast<uint16_t>(FEntrees.size()));
  E.E16(static_cast<uint16_t>(FEntrees.size()));
  E.E32(static_cast<uint32_t>(LTailleRepertoire));
  E.E32(static_cast<uint32_t>(FFinDonnees));
  E.E16(0);
  EcrireA(FFinDonnees, E.Octets.data(), E.Octets.size());
  if (::ftruncate(FDescripteur, FFinDonnees + static_cast<int64_t>(E.Octets.size())) != 0) throw EErreurZip(KErreurEcriture);
  FModifie = false;
}

}  // namespace qv
