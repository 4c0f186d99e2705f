#include "model/records/MonoFichierTransactionnel.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <strings.h>

#include "core/base/ErreurSysteme.h"
#include "core/base/Logger.h"

namespace qv {

namespace {

using namespace std::chrono_literals;

const uint8_t KSignatureMft[16] = {0x17, 0x26, 0xDE, 0x62, 0x26, 0x09, 0x4E, 0x48,
                                   0x87, 0x5E, 0xE7, 0x89, 0x19, 0x94, 0xA1, 0x7D};
const uint8_t KSignatureRecup[16] = {0x73, 0x5D, 0xF7, 0x36, 0x54, 0x70, 0xF4, 0x4F,
                                     0x9B, 0xCB, 0x65, 0x08, 0xA2, 0x14, 0xE9, 0x61};
constexpr int32_t KVersion = 1;
constexpr int32_t KTailleEntree = 20;
constexpr int32_t KTailleFixeEntete = 24;
// The index by identifier is an array: identifiers beyond this cap mark a damaged file.
constexpr int32_t KIdentMax = 1 << 24;
// How long the destructor waits for committed changes that cannot reach the main file.
constexpr auto KDelaiDestructionEnErreur = 60s;
const char* const KNomJournal = "MonoFichierTransactionnel";

[[noreturn]] void LeverAltere() { throw Exception("Le fichier est altéré."); }
[[noreturn]] void LeverDepassement() { throw Exception("Dépassement de la capacité du fichier."); }
[[noreturn]] void LeverInterdit() { throw Exception("Opération interdite depuis ce thread."); }
[[noreturn]] void LeverAccesEchoue() { throw Exception("L'accès au fichier a échoué."); }

uint32_t IdThreadCourant() { return platform::IdThreadSysteme(); }

using platform::TEvenementPartage;
using platform::TZonePartagee;

// What a server publishes of its main file under the name of the file's mapping.
struct TypePublicationFichierMft {
  uint64_t Peripherique;
  uint64_t Inode;
  char Chemin[4080];
};

int64_t Maintenant() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void EcrireInt32(uint8_t* P, int32_t V) {
  for (int I = 0; I < 4; ++I) P[I] = static_cast<uint8_t>(static_cast<uint32_t>(V) >> (8 * I));
}
int32_t LireInt32(const uint8_t* P) {
  return static_cast<int32_t>(uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24);
}

void EcrireEntree(uint8_t* P, const TypeInfoBlocMft& E) {
  EcrireInt32(P, E.Ident);
  EcrireInt32(P + 4, E.PosBlocSuivant);
  EcrireInt32(P + 8, E.PosBlocPrecedent);
  EcrireInt32(P + 12, E.Revision);
  EcrireInt32(P + 16, static_cast<int32_t>(E.Empreinte));
}
TypeInfoBlocMft LireEntree(const uint8_t* P) {
  return TypeInfoBlocMft::Create(LireInt32(P), LireInt32(P + 4), LireInt32(P + 8), LireInt32(P + 12),
                                 static_cast<uint32_t>(LireInt32(P + 16)));
}

void SynchroniserDossier(const std::string& ANomFichier) {
  const std::string LDossier = std::filesystem::path(ANomFichier).parent_path().string();
  const int LFd = open(LDossier.empty() ? "." : LDossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (LFd < 0) return;
  fsync(LFd);
  close(LFd);
}

bool FichierExiste(const std::string& ANom) { return access(ANom.c_str(), F_OK) == 0; }

void InsererGroupe(TypeGroupesBlocsMft& AGroupes, TypeGroupeBlocsMft AGroupe) {
  const auto It = std::lower_bound(AGroupes.begin(), AGroupes.end(), AGroupe.Ident,
                                   [](const TypeGroupeBlocsMft& G, int32_t I) { return G.Ident < I; });
  if (It != AGroupes.end() && It->Ident == AGroupe.Ident)
    *It = std::move(AGroupe);
  else
    AGroupes.insert(It, std::move(AGroupe));
}

const TypeGroupeBlocsMft* ChercherGroupe(const TypeGroupesBlocsMft& AGroupes, int32_t AIdent) {
  const auto It = std::lower_bound(AGroupes.begin(), AGroupes.end(), AIdent,
                                   [](const TypeGroupeBlocsMft& G, int32_t I) { return G.Ident < I; });
  return It != AGroupes.end() && It->Ident == AIdent ? &*It : nullptr;
}

int32_t ValeurIndex(const std::vector<int32_t>& AIndex, int32_t AIdent) {
  return AIdent >= 0 && static_cast<size_t>(AIdent) < AIndex.size() ? AIndex[static_cast<size_t>(AIdent)] : 0;
}

void FixerIndex(std::vector<int32_t>& AIndex, int32_t AIdent, int32_t AValeur) {
  if (static_cast<size_t>(AIdent) >= AIndex.size()) AIndex.resize(static_cast<size_t>(AIdent) + 1, 0);
  AIndex[static_cast<size_t>(AIdent)] = AValeur;
}

}  // namespace

// --- Records --------------------------------------------------------------------------

TypeGroupeBlocsMft TypeGroupeBlocsMft::Create(int32_t AIdent, int32_t ARevision, int32_t ANbBlocs, TypeGenreGroupeBlocsMft AGenre) {
  TypeGroupeBlocsMft G;
  G.Ident = AIdent;
  G.Revision = ARevision;
  G.Genre = AGenre;
  G.NbBlocs = ANbBlocs;
  G.Blocs.assign(static_cast<size_t>(ANbBlocs) * KTailleBlocMft, 0);
  G.Empreintes.assign(static_cast<size_t>(ANbBlocs), 0);
  G.Positions.assign(static_cast<size_t>(ANbBlocs), 0);
  return G;
}

uint32_t CalculerEmpreinteBlocMft(const uint8_t* ABloc, bool ABlocZero) {
  if (!ABlocZero) return static_cast<uint32_t>(crc32(0xFFFFFFFFul, ABloc, KTailleBlocMft));
  uint8_t LCopie[KTailleBlocMft];
  std::memcpy(LCopie, ABloc, KTailleBlocMft);
  std::memset(LCopie + 40, 0, 4);
  return static_cast<uint32_t>(crc32(0xFFFFFFFFul, LCopie, KTailleBlocMft));
}

int32_t NbBlocsEnteteMft(int64_t AN) {
  return static_cast<int32_t>((KTailleFixeEntete + KTailleEntree * AN + KTailleBlocMft - 1) / KTailleBlocMft);
}

// --- Commands of the persistence thread ------------------------------------------------

struct TMonoFichierTransactionnel::TCommande : TObjetEmpilable {
  // True when done.
  virtual bool Traiter(TMonoFichierTransactionnel& AMonoFichier, bool& AArreter) = 0;
};

struct TMonoFichierTransactionnel::TCommandeArret : TCommande {
  bool Traiter(TMonoFichierTransactionnel&, bool& AArreter) override {
    AArreter = true;
    return true;
  }
};

struct TMonoFichierTransactionnel::TCommandeNotifier : TCommande {
  std::promise<void> FFin;
  bool Traiter(TMonoFichierTransactionnel& M, bool&) override {
    std::lock_guard LVerrou(*M.FAccesInfoPartage);
    if (M.FAbandonnerAttentes) {
      FFin.set_exception(std::make_exception_ptr(Exception("L'accès au fichier a échoué.")));
      return true;
    }
    if (M.FRevision_m1 != M.FRevision_m0) return false;
    FFin.set_value();
    return true;
  }
};

// --- Construction ------------------------------------------------------------------------

TMonoFichierTransactionnel::TMonoFichierTransactionnel(TypeModeMft AMode, std::string APrefixePartage, std::string ANomFichier,
                                                       int32_t ADelaiDechargement)
    : TSystemeFichiersVirtuel(1),
      FMode(AMode),
      FNomFichier(std::move(ANomFichier)),
      FNomFichierRecup(FNomFichier + ".rec"),
      FCommitsAPart(AMode == TypeModeMft::mftCommitsAPart),
      FDelaiDechargement(ADelaiDechargement) {
  FInfoPartage = CreerInfoPartageMft(AMode, APrefixePartage);
  FAccesInfoPartage = FInfoPartage->CreerAccesInfoPartage();
  FEvtAutoriserEcriture = FInfoPartage->CreerEvtAutoriserEcriture();
  FEvtAutoriserLecture = FInfoPartage->CreerEvtAutoriserLecture();
  FEvtLectureDemandee = FInfoPartage->CreerEvtLectureDemandee();
  {
    std::lock_guard LVerrou(*FAccesInfoPartage);
    FInfoPartage->Initialiser();
  }
  if (AMode == TypeModeMft::mftClient) return;
  FIdThreadEcrivain = IdThreadCourant();
  FEvtNouvelleCommande = AppelPlateforme("eventfd", [] { return TEvenementPartage::Anonyme(false); });
  DemarrerThreadPersistance();
}

void TMonoFichierTransactionnel::DemarrerThreadPersistance() {
  std::promise<void> LInitialisation;
  auto LFinInitialisation = LInitialisation.get_future();
  std::promise<void> LFin;
  FFinThreadPersistance = LFin.get_future();
  FThreadPersistance = std::thread([this, &LInitialisation, LFin = std::move(LFin)]() mutable {
    bool LSignale = false;
    bool LEnregistre = false;
    try {
      {
        std::lock_guard LVerrou(*FAccesInfoPartage);
        const uint32_t LAutre = FInfoPartage->GetIdThreadPersistance();
        if (ThreadEnVie(LAutre, false)) throw Exception("Un autre serveur utilise les mêmes informations de partage de fichier.");
        FInfoPartage->SetIdThreadPersistance(IdThreadCourant());
        LEnregistre = true;
        FInfoPartage->SetLectureInterdite(true);
        FInfoPartage->SetEnErreur(false);
        FEvtAutoriserEcriture->Reinitialiser();
        FEvtAutoriserLecture->Reinitialiser();
        FEvtLectureDemandee->Reinitialiser();
      }
      InitialiserFichier();
      AutoriserLecture();
      LSignale = true;
      LInitialisation.set_value();
      ExecuterThreadPersistance();
    } catch (...) {
      if (!LSignale) LInitialisation.set_exception(std::current_exception());
      else TLogger::Log(KNomJournal, "Fin du thread de persistance sur erreur");
    }
    if (LEnregistre) {
      try {
        std::lock_guard LVerrou(*FAccesInfoPartage);
        FInfoPartage->SetIdThreadPersistance(0);
        if (FInfoPartage->GetLectureInterdite()) {
          FInfoPartage->SetLectureInterdite(false);
          FEvtAutoriserLecture->Signaler();
        }
      } catch (...) {
        // The shared lock itself failed: readers find this thread dead by its identifier.
      }
    }
    LFin.set_value();
  });
  try {
    LFinInitialisation.get();
  } catch (...) {
    FThreadPersistance.join();
    FermerFichier();
    throw;
  }
}

TMonoFichierTransactionnel::~TMonoFichierTransactionnel() {
  if (FThreadPersistance.joinable()) {
    AjouterCommande(Creer<TCommandeArret>());
    if (FFinThreadPersistance.wait_for(KDelaiDestructionEnErreur) != std::future_status::ready) {
      // Committed changes that cannot reach the main file stay in the recovery file,
      // which the next opening copies.
      {
        std::lock_guard LVerrou(*FAccesInfoPartage);
        FAbandonnerAttentes = true;
      }
      FEvtNouvelleCommande->Signaler();
      TLogger::Log(KNomJournal, "Fermeture sans persistance des modifications validées : %0:s",
                   {TValeurFormat(FNomFichierRecup)});
    }
    FThreadPersistance.join();
  }
  FCommandesEnCours.Vider(true);
  FCommandesPersistance.TransfererVers(FCommandesEnCours);
  FCommandesEnCours.Vider(true);
  FermerFichier();
}

// --- Files ---------------------------------------------------------------------------------

void TMonoFichierTransactionnel::OuvrirFichier() {
  const int LFd = FInfoPartage->OuvrirFichier(FNomFichier);
  struct stat LEtat {};
  if (fstat(LFd, &LEtat) != 0) {
    const uint32_t LCode = DerniereErreurSysteme();
    close(LFd);
    LeverErreurSysteme("fstat", LCode);
  }
  std::lock_guard LVerrou2(FSectionCritique2);
  FFichier = LFd;
  FTailleFichier = LEtat.st_size;
}

void TMonoFichierTransactionnel::FermerFichier() {
  std::lock_guard LVerrou(FSectionCritique2);
  DechargerSection();
  FHFileMapping.reset();
  if (FFichier >= 0) close(FFichier);
  FFichier = -1;
  if (FFichierLecture >= 0) close(FFichierLecture);
  FFichierLecture = -1;
}

// Client processes find the main file through the name of its mapping: the server
// publishes where the file lies and which file it is, for as long as it has it open.
void TMonoFichierTransactionnel::CreerFileMapping() {
  const std::string LNom = FInfoPartage->GetNomFileMapping();
  if (LNom.empty() || FFichier < 0) return;
  struct stat LEtat {};
  if (fstat(FFichier, &LEtat) != 0) LeverErreurSysteme("fstat");
  const std::string LChemin = std::filesystem::absolute(FNomFichier).string();
  if (LChemin.size() >= sizeof(TypePublicationFichierMft::Chemin)) LeverErreurSysteme("CreateFileMapping", ENAMETOOLONG);
  auto LZone = AppelPlateforme("CreateFileMapping",
                               [&] { return TZonePartagee::Nommee(LNom, sizeof(TypePublicationFichierMft), true); });
  auto* LPublication = static_cast<TypePublicationFichierMft*>(LZone->Adresse());
  LPublication->Peripherique = static_cast<uint64_t>(LEtat.st_dev);
  LPublication->Inode = static_cast<uint64_t>(LEtat.st_ino);
  std::memset(LPublication->Chemin, 0, sizeof LPublication->Chemin);
  std::memcpy(LPublication->Chemin, LChemin.data(), LChemin.size());
  std::lock_guard LVerrou(FSectionCritique2);
  FHFileMapping = std::move(LZone);
}

// Under FSectionCritique2.
void TMonoFichierTransactionnel::OuvrirFileMappingClient() {
  auto LZone = AppelPlateforme("OpenFileMapping", [&] {
    return TZonePartagee::Nommee(FInfoPartage->GetNomFileMapping(), sizeof(TypePublicationFichierMft), false);
  });
  const auto* LPublication = static_cast<const TypePublicationFichierMft*>(LZone->Adresse());
  const std::string LChemin(LPublication->Chemin, strnlen(LPublication->Chemin, sizeof LPublication->Chemin));
  const int LFd = open(LChemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (LFd < 0) LeverErreurSysteme("OpenFileMapping");
  struct stat LEtat {};
  if (fstat(LFd, &LEtat) != 0 || static_cast<uint64_t>(LEtat.st_dev) != LPublication->Peripherique ||
      static_cast<uint64_t>(LEtat.st_ino) != LPublication->Inode) {
    close(LFd);
    LeverErreurSysteme("OpenFileMapping", ENOENT);
  }
  FFichierLecture = LFd;
}

void TMonoFichierTransactionnel::PublierEtatFichier() {
  std::lock_guard LVerrou(*FAccesInfoPartage);
  FInfoPartage->SetRevisionFichier(FRevision_m0);
  FInfoPartage->SetNbBlocsFichier(static_cast<int32_t>(FInfoBlocs_m0.size()));
}

void TMonoFichierTransactionnel::InitialiserFichier() {
  unlink((FNomFichierRecup + ".tmp").c_str());  // a recovery file whose writing never ended
  OuvrirFichier();
  if (FTailleFichier > KTailleMaxFichierMft) LeverDepassement();
  if (FTailleFichier == 0) {
    std::vector<uint8_t> LBloc(KTailleBlocMft, 0);
    std::memcpy(LBloc.data(), KSignatureMft, 16);
    EcrireInt32(LBloc.data() + 16, KVersion);
    EcrireInt32(LBloc.data() + 20, 1);
    EcrireInt32(LBloc.data() + 40, static_cast<int32_t>(CalculerEmpreinteBlocMft(LBloc.data(), true)));
    if (pwrite(FFichier, LBloc.data(), KTailleBlocMft, 0) != KTailleBlocMft) LeverErreurSysteme("pwrite");
    if (fsync(FFichier) != 0) LeverErreurSysteme("fsync");
    SynchroniserDossier(FNomFichier);
    FTailleFichier = KTailleBlocMft;
  }
  const bool LRecup = FichierExiste(FNomFichierRecup);
  try {
    if (FTailleFichier % KTailleBlocMft != 0) LeverAltere();
    ChargerEntete(static_cast<int32_t>(FTailleFichier / KTailleBlocMft));
  } catch (const Exception&) {
    // A copy of committed images cut short leaves a torn main file: the recovery file that
    // was being copied repairs it.
    if (!LRecup) throw;
    ChargerFichierRecup(FNomFichierRecup, true);
    ChargerEntete(FNbBlocs_m1);
  }
  CreerFileMapping();
  PublierEtatFichier();
  if (!LRecup) {
    FRevision_m1 = FRevision_m0;
    FNbBlocs_m1 = static_cast<int32_t>(FInfoBlocs_m0.size());
    return;
  }
  ChargerFichierRecup(FNomFichierRecup, false);
  FEvtAutoriserEcriture->Signaler();
}

void TMonoFichierTransactionnel::ChargerEntete(int32_t AN) {
  if (AN < 1) LeverAltere();
  const int32_t H = NbBlocsEnteteMft(AN);
  if (H > AN) LeverAltere();
  std::vector<uint8_t> LEntete(static_cast<size_t>(H) * KTailleBlocMft);
  std::vector<std::pair<uint8_t*, int32_t>> LRefs;
  for (int32_t P = 0; P < H; ++P) LRefs.emplace_back(LEntete.data() + static_cast<size_t>(P) * KTailleBlocMft, P);
  LireBlocs(LRefs, AN);
  if (std::memcmp(LEntete.data(), KSignatureMft, 16) != 0) throw Exception("Signature incorrecte.");
  if (LireInt32(LEntete.data() + 16) != KVersion) throw Exception("Version non gérée.");
  if (LireInt32(LEntete.data() + 20) != AN) LeverAltere();
  std::vector<TypeInfoBlocMft> LInfos(static_cast<size_t>(AN));
  for (int32_t P = 0; P < AN; ++P) LInfos[static_cast<size_t>(P)] = LireEntree(LEntete.data() + KTailleFixeEntete + KTailleEntree * static_cast<size_t>(P));
  for (int32_t P = 0; P < H; ++P)
    if (CalculerEmpreinteBlocMft(LEntete.data() + static_cast<size_t>(P) * KTailleBlocMft, P == 0) != LInfos[static_cast<size_t>(P)].Empreinte)
      LeverAltere();
  std::vector<int32_t> LIndex;
  for (int32_t J = 1; J < AN; ++J) {
    const auto& E = LInfos[static_cast<size_t>(J)];
    if (E.Ident == 0 || E.PosBlocPrecedent != 0) continue;
    if (E.Ident < 0 || E.Ident > KIdentMax) LeverAltere();
    FixerIndex(LIndex, E.Ident, J);
  }
  FInfoBlocs_m0 = std::move(LInfos);
  FIndexParIdent_m0 = std::move(LIndex);
  FRevision_m0 = FInfoBlocs_m0[0].Revision;
}

void TMonoFichierTransactionnel::ChargerFichierRecup(const std::string& ANomFichier, bool AAppliquer) {
  std::vector<uint8_t> LOctets;
  {
    const int LFd = open(ANomFichier.c_str(), O_RDONLY | O_CLOEXEC);
    if (LFd < 0) LeverErreurSysteme("open");
    struct stat LEtat {};
    fstat(LFd, &LEtat);
    LOctets.resize(static_cast<size_t>(LEtat.st_size));
    const ssize_t LLus = pread(LFd, LOctets.data(), LOctets.size(), 0);
    close(LFd);
    if (LLus != static_cast<ssize_t>(LOctets.size())) LeverErreurSysteme("read");
  }
  const TEncodeurDecodeurSfv& E = Encodeur();
  const uint8_t* P = LOctets.data();
  int64_t R = static_cast<int64_t>(LOctets.size());
  const TGUID LSignature = E.LireGuid(P, R);
  if (std::memcmp(&LSignature, KSignatureRecup, 16) != 0) throw Exception("Signature incorrecte.");
  if (E.LireInteger(P, R) != KVersion) throw Exception("Version non gérée.");
  const int32_t LRevision = E.LireInteger(P, R);
  const int32_t LNbBlocs = E.LireInteger(P, R);
  if (LNbBlocs < 1 || LNbBlocs > KTailleMaxFichierMft / KTailleBlocMft) TEncodeurDecodeurSfv::LeverErreurEncodage();
  const int64_t LNbGroupes = E.LireTaille(P, R);
  if (LNbGroupes > R / 13) TEncodeurDecodeurSfv::LeverErreurEncodage();
  TypeGroupesBlocsMft LGroupes;
  for (int64_t I = 0; I < LNbGroupes; ++I) {
    const int32_t LIdent = E.LireInteger(P, R);
    const int32_t LRev = E.LireInteger(P, R);
    const uint8_t LGenre = E.LireByte(P, R);
    const int32_t N = E.LireInteger(P, R);
    if (LGenre > 2 || N < 0 || N > R / 4104) TEncodeurDecodeurSfv::LeverErreurEncodage();
    auto G = TypeGroupeBlocsMft::Create(LIdent, LRev, N, static_cast<TypeGenreGroupeBlocsMft>(LGenre));
    E.LireValeurNonTypee(G.Blocs.data(), static_cast<int64_t>(G.Blocs.size()), P, R);
    for (auto& LEmpreinte : G.Empreintes) LEmpreinte = static_cast<uint32_t>(E.LireInteger(P, R));
    for (auto& LPosition : G.Positions) {
      LPosition = E.LireInteger(P, R);
      if (LPosition < 0 || LPosition >= LNbBlocs) throw Exception("Le fichier de récupération est altéré.");
    }
    for (int32_t J = 0; J < N; ++J)
      if (CalculerEmpreinteBlocMft(G.Bloc(J), G.Positions[static_cast<size_t>(J)] == 0) != G.Empreintes[static_cast<size_t>(J)])
        throw Exception("Le fichier de récupération est altéré.");
    LGroupes.push_back(std::move(G));
  }
  if (R != 0) TEncodeurDecodeurSfv::LeverErreurEncodage();
  if (AAppliquer) {
    if (FTailleFichier != static_cast<int64_t>(LNbBlocs) * KTailleBlocMft) {
      FermerFichier();
      OuvrirFichier();
      if (ftruncate(FFichier, static_cast<off_t>(LNbBlocs) * KTailleBlocMft) != 0) LeverErreurSysteme("ftruncate");
      FTailleFichier = static_cast<int64_t>(LNbBlocs) * KTailleBlocMft;
    }
    std::vector<std::pair<const uint8_t*, int32_t>> LRefs;
    for (auto& G : LGroupes)
      for (int32_t J = 0; J < G.NbBlocs; ++J) LRefs.emplace_back(G.Bloc(J), G.Positions[static_cast<size_t>(J)]);
    EcrireBlocs(LRefs, LNbBlocs);
    if (fsync(FFichier) != 0) LeverErreurSysteme("fsync");
  }
  std::lock_guard LVerrou(*FAccesInfoPartage);
  FRevision_m1 = LRevision;
  FNbBlocs_m1 = LNbBlocs;
  FGroupesBlocsAEcrire_m1 = std::move(LGroupes);
}

// --- Sections ------------------------------------------------------------------------------

void TMonoFichierTransactionnel::ChargerSection(int32_t ANoSection, int32_t ANbBlocsFichier) {
  int64_t N = ANbBlocsFichier - static_cast<int64_t>(KBlocsParSectionMft) * ANoSection;
  if (N <= 0) LeverDepassement();
  N = std::min<int64_t>(N, KBlocsParSectionMft);
  if (FPtrSection && FNoSection == ANoSection && FNbBlocsSection == N) return;
  DechargerSection();
  // A client process reads the server's file and never writes it.
  const int LFd = FFichier >= 0 ? FFichier : FFichierLecture;
  if (LFd < 0) LeverAccesEchoue();
  void* LVue = mmap(nullptr, static_cast<size_t>(N) * KTailleBlocMft, FFichier >= 0 ? PROT_READ | PROT_WRITE : PROT_READ,
                    MAP_SHARED, LFd, static_cast<off_t>(ANoSection) * KBlocsParSectionMft * KTailleBlocMft);
  if (LVue == MAP_FAILED) {
    const uint32_t LCode = DerniereErreurSysteme();
    {
      std::lock_guard LVerrou(*FAccesInfoPartage);
      if (FFichier >= 0) FInfoPartage->SetEnErreur(true);
      FFermetureFileMappingEnAttente = true;
    }
    LeverErreurSysteme("mmap", LCode);
  }
  FPtrSection = static_cast<uint8_t*>(LVue);
  FNoSection = ANoSection;
  FNbBlocsSection = static_cast<int32_t>(N);
}

void TMonoFichierTransactionnel::DechargerSection() {
  if (FPtrSection) munmap(FPtrSection, static_cast<size_t>(FNbBlocsSection) * KTailleBlocMft);
  FPtrSection = nullptr;
  FNoSection = -1;
  FNbBlocsSection = 0;
}

void TMonoFichierTransactionnel::LireBlocs(const std::vector<std::pair<uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier) {
  TransfererBlocs(ARefs, ANbBlocsFichier, false);
}

void TMonoFichierTransactionnel::EcrireBlocs(const std::vector<std::pair<const uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier) {
  std::vector<std::pair<uint8_t*, int32_t>> LRefs;
  LRefs.reserve(ARefs.size());
  for (const auto& R : ARefs) LRefs.emplace_back(const_cast<uint8_t*>(R.first), R.second);
  TransfererBlocs(LRefs, ANbBlocsFichier, true);
}

// Blocks of the section already mapped first, then section by section in list order, so
// that each section is mapped once; a written section is flushed before the next.
void TMonoFichierTransactionnel::TransfererBlocs(const std::vector<std::pair<uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier,
                                                 bool AEcrire) {
  std::lock_guard LVerrou(FSectionCritique2);
  std::vector<bool> LFaits(ARefs.size(), false);
  auto LCopierSection = [&](int32_t ASection) {
    bool LEcrit = false;
    for (size_t I = 0; I < ARefs.size(); ++I) {
      if (LFaits[I] || ARefs[I].second / KBlocsParSectionMft != ASection) continue;
      const int32_t LIndice = ARefs[I].second % KBlocsParSectionMft;
      if (LIndice >= FNbBlocsSection) LeverDepassement();
      uint8_t* LVue = FPtrSection + static_cast<size_t>(LIndice) * KTailleBlocMft;
      if (AEcrire)
        std::memcpy(LVue, ARefs[I].first, KTailleBlocMft);
      else
        std::memcpy(ARefs[I].first, LVue, KTailleBlocMft);
      LFaits[I] = LEcrit = true;
    }
    if (AEcrire && LEcrit && msync(FPtrSection, static_cast<size_t>(FNbBlocsSection) * KTailleBlocMft, MS_SYNC) != 0)
      LeverErreurSysteme("msync");
  };
  if (FPtrSection) LCopierSection(FNoSection);
  for (size_t I = 0; I < ARefs.size(); ++I) {
    if (LFaits[I]) continue;
    if (ARefs[I].second < 0 || ARefs[I].second >= ANbBlocsFichier) LeverDepassement();
    ChargerSection(ARefs[I].second / KBlocsParSectionMft, ANbBlocsFichier);
    LCopierSection(FNoSection);
  }
}

// --- Reading -------------------------------------------------------------------------------

int32_t TMonoFichierTransactionnel::GetNiveauIsolation() {
  return FIdThreadEcrivain != 0 && FIdThreadEcrivain == IdThreadCourant() ? 0 : 1;
}

void TMonoFichierTransactionnel::InitialiserVue_m2() {
  if (FInitialise_m2) return;
  FRevision_m2 = FRevision_m1;
  FGroupesBlocsAEcrire_m2.clear();
  FIndexParIdent_m2 = FIndexParIdent_m0;
  for (const auto& G : FGroupesBlocsAEcrire_m1) {
    if (G.Genre != TypeGenreGroupeBlocsMft::ggbAjout) continue;
    FGroupesBlocsAEcrire_m2.push_back(G);
    FixerIndex(FIndexParIdent_m2, G.Ident, G.NbBlocs > 0 ? -1 : 0);
  }
  FInitialise_m2 = true;
}

TypeOctetsSfv TMonoFichierTransactionnel::LireChaine(int32_t APosition) {
  const auto N = static_cast<int32_t>(FInfoBlocs_m0.size());
  std::vector<int32_t> LPositions;
  for (int32_t P = APosition; P != 0; P = FInfoBlocs_m0[static_cast<size_t>(P)].PosBlocSuivant) {
    if (P < 0 || P >= N || static_cast<int32_t>(LPositions.size()) >= N) LeverAltere();
    LPositions.push_back(P);
  }
  std::vector<uint8_t> LBlocs(LPositions.size() * KTailleBlocMft);
  std::vector<std::pair<uint8_t*, int32_t>> LRefs;
  for (size_t I = 0; I < LPositions.size(); ++I) LRefs.emplace_back(LBlocs.data() + I * KTailleBlocMft, LPositions[I]);
  LireBlocs(LRefs, N);
  const uint8_t* Ptr = LBlocs.data();
  int64_t R = static_cast<int64_t>(LBlocs.size());
  return Encodeur().LireBytes(Ptr, R);
}

TypeOctetsSfv TMonoFichierTransactionnel::LireContenu(int32_t AIdent, int32_t ANiveauIsolation) {
  if (ANiveauIsolation != 0) {
    const int32_t P = ValeurIndex(FIndexParIdent_m0, AIdent);
    return P > 0 ? LireChaine(P) : TypeOctetsSfv{};
  }
  InitialiserVue_m2();
  const int32_t P = ValeurIndex(FIndexParIdent_m2, AIdent);
  if (P > 0) return LireChaine(P);
  if (P == 0) return {};
  const TypeGroupeBlocsMft* G = ChercherGroupe(FGroupesBlocsAEcrire_m2, AIdent);
  if (!G) return {};
  const uint8_t* Ptr = G->Blocs.data();
  int64_t R = static_cast<int64_t>(G->Blocs.size());
  return Encodeur().LireBytes(Ptr, R);
}

int32_t TMonoFichierTransactionnel::GetRevision(int32_t AIdent, int32_t ANiveauIsolation) {
  if (ANiveauIsolation != 0) {
    const int32_t P = ValeurIndex(FIndexParIdent_m0, AIdent);
    return P > 0 ? FInfoBlocs_m0[static_cast<size_t>(P)].Revision : 0;
  }
  InitialiserVue_m2();
  const int32_t P = ValeurIndex(FIndexParIdent_m2, AIdent);
  if (P > 0) return FInfoBlocs_m0[static_cast<size_t>(P)].Revision;
  if (P == 0) return 0;
  const TypeGroupeBlocsMft* G = ChercherGroupe(FGroupesBlocsAEcrire_m2, AIdent);
  return G ? G->Revision : 0;
}

int32_t TMonoFichierTransactionnel::NbBlocs() {
  std::lock_guard LVerrou(*FAccesInfoPartage);
  if (GetNiveauIsolation() == 0 && !FGroupesBlocsAEcrire_m1.empty()) return FNbBlocs_m1;
  return static_cast<int32_t>(FInfoBlocs_m0.size());
}

void TMonoFichierTransactionnel::PurgerFichiersRecup(int32_t AAgeMax) {
  namespace fs = std::filesystem;
  const fs::path LRecup(FNomFichierRecup);
  const std::string LNom = LRecup.filename().string();
  const fs::path LDossier = LRecup.parent_path().empty() ? fs::path(".") : LRecup.parent_path();
  const auto LLimite = fs::file_time_type::clock::now() - std::chrono::minutes(AAgeMax);
  std::error_code LErreur;
  for (const auto& LEntree : fs::directory_iterator(LDossier, LErreur)) {
    const std::string N = LEntree.path().filename().string();
    if (N.compare(0, LNom.size(), LNom) != 0 || strcasecmp(N.c_str(), LNom.c_str()) == 0) continue;
    std::error_code E;
    if (LEntree.last_write_time(E) < LLimite && !E) fs::remove(LEntree.path(), E);
  }
}

// --- Writing and commit -----------------------------------------------------------------------

void TMonoFichierTransactionnel::VerifierThreadEcrivain() const {
  if (FIdThreadEcrivain == 0 || FIdThreadEcrivain != IdThreadCourant()) LeverInterdit();
}

void TMonoFichierTransactionnel::EcrireContenu(int32_t AIdent, int32_t ANiveauIsolation, const TypeOctetsSfv& AContenu) {
  if (ANiveauIsolation != 0) LeverInterdit();
  if (AIdent <= 0 || AIdent > KIdentMax) throw EArgumentInvalide("Identifiant hors limites.");
  InitialiserVue_m2();
  FRevision_m2 = FRevision_m1 + 1;
  TypeGroupeBlocsMft G;
  if (AContenu.empty()) {
    G = TypeGroupeBlocsMft::Create(AIdent, 0, 0, TypeGenreGroupeBlocsMft::ggbAjout);
  } else {
    const int64_t LTaille = Encodeur().GetTailleEncodageBytes(AContenu);
    G = TypeGroupeBlocsMft::Create(AIdent, FRevision_m2, static_cast<int32_t>((LTaille + KTailleBlocMft - 1) / KTailleBlocMft),
                                   TypeGenreGroupeBlocsMft::ggbAjout);
    uint8_t* P = G.Blocs.data();
    int64_t R = static_cast<int64_t>(G.Blocs.size());
    Encodeur().EcrireBytes(AContenu, P, R);
    for (int32_t J = 0; J < G.NbBlocs; ++J) G.Empreintes[static_cast<size_t>(J)] = CalculerEmpreinteBlocMft(G.Bloc(J), false);
  }
  const bool LBlocs = G.NbBlocs > 0;
  InsererGroupe(FGroupesBlocsAEcrire_m2, std::move(G));
  FixerIndex(FIndexParIdent_m2, AIdent, LBlocs ? -1 : 0);
}

int32_t TMonoFichierTransactionnel::NouvelIdent(int32_t ANiveauIsolation) {
  if (ANiveauIsolation != 0) LeverInterdit();
  InitialiserVue_m2();
  int32_t I = 2;
  while (static_cast<size_t>(I) < FIndexParIdent_m2.size() && FIndexParIdent_m2[static_cast<size_t>(I)] != 0) ++I;
  return I;
}

void TMonoFichierTransactionnel::Rollback() {
  VerifierThreadEcrivain();
  if (!FInitialise_m2 || FRevision_m2 == FRevision_m1) return;
  FInitialise_m2 = false;
  FIndexParIdent_m2.clear();
  FGroupesBlocsAEcrire_m2.clear();
  // Entries cached from the dropped changes could carry a revision the next transaction
  // gives again to other content.
  OublierNiveau(0);
}

void TMonoFichierTransactionnel::Commit() {
  VerifierThreadEcrivain();
  if (!FInitialise_m2 || FRevision_m2 == FRevision_m1) return;
  FInitialise_m2 = false;
  std::vector<int32_t> I = std::move(FIndexParIdent_m2);
  TypeGroupesBlocsMft G = std::move(FGroupesBlocsAEcrire_m2);
  FIndexParIdent_m2.clear();
  FGroupesBlocsAEcrire_m2.clear();
  const int32_t LRev = FRevision_m2;

  auto LChaine = [&](int32_t APosition) {
    std::vector<int32_t> LPositions;
    for (int32_t P = APosition; P != 0; P = FInfoBlocs_m0[static_cast<size_t>(P)].PosBlocSuivant) {
      if (P < 0 || static_cast<size_t>(P) >= FInfoBlocs_m0.size() || LPositions.size() >= FInfoBlocs_m0.size()) LeverAltere();
      LPositions.push_back(P);
    }
    return LPositions;
  };

  // 2. Sizes of the new file.
  const auto N0 = static_cast<int32_t>(FInfoBlocs_m0.size());
  const int32_t H0 = NbBlocsEnteteMft(N0);
  int64_t D = N0 - H0;
  for (const auto& LGroupe : G) {
    D += LGroupe.NbBlocs;
    const int32_t P = ValeurIndex(FIndexParIdent_m0, LGroupe.Ident);
    if (P > 0) D -= static_cast<int64_t>(LChaine(P).size());
  }
  if (D < 0) LeverAltere();
  int32_t H1 = 0;
  for (int32_t H = NbBlocsEnteteMft(D); H != H1; H = NbBlocsEnteteMft(D + H)) H1 = H;
  const int64_t LN1 = H1 + D;
  if (LN1 * KTailleBlocMft > KTailleMaxFichierMft) LeverDepassement();
  const auto N1 = static_cast<int32_t>(LN1);

  // 3. Chains that lie where the larger header or the shorter file needs the room.
  std::vector<std::pair<uint8_t*, int32_t>> LALire;
  std::vector<int32_t> LIdentsGenants;
  auto LDeplacer = [&](int32_t P) {
    const int32_t LIdent = FInfoBlocs_m0[static_cast<size_t>(P)].Ident;
    const int32_t LDebut = ValeurIndex(I, LIdent);
    if (LDebut <= 0) return;
    const std::vector<int32_t> LPositions = LChaine(LDebut);
    auto LGroupe = TypeGroupeBlocsMft::Create(LIdent, FInfoBlocs_m0[static_cast<size_t>(LDebut)].Revision,
                                              static_cast<int32_t>(LPositions.size()), TypeGenreGroupeBlocsMft::ggbGenant);
    for (size_t J = 0; J < LPositions.size(); ++J) {
      LGroupe.Empreintes[J] = FInfoBlocs_m0[static_cast<size_t>(LPositions[J])].Empreinte;
      LGroupe.Positions[J] = LPositions[J];
    }
    FixerIndex(I, LIdent, -1);
    LIdentsGenants.push_back(LIdent);
    InsererGroupe(G, std::move(LGroupe));
  };
  for (int32_t P = H0; P < std::min(H1, N0); ++P) LDeplacer(P);
  for (int32_t P = N1; P < N0; ++P) LDeplacer(P);
  for (const int32_t LIdent : LIdentsGenants) {
    auto& LGroupe = *const_cast<TypeGroupeBlocsMft*>(ChercherGroupe(G, LIdent));
    for (int32_t J = 0; J < LGroupe.NbBlocs; ++J) LALire.emplace_back(LGroupe.Bloc(J), LGroupe.Positions[static_cast<size_t>(J)]);
  }
  if (!LALire.empty()) LireBlocs(LALire, N0);

  // 4. Free positions per section.
  const int32_t LNbSections = (N1 + KBlocsParSectionMft - 1) / KBlocsParSectionMft;
  std::vector<std::vector<int32_t>> LLibres(static_cast<size_t>(LNbSections));
  for (int32_t P = H1; P < N1; ++P)
    if (P < H0 || P >= N0 || ValeurIndex(I, FInfoBlocs_m0[static_cast<size_t>(P)].Ident) < 1)
      LLibres[static_cast<size_t>(P / KBlocsParSectionMft)].push_back(P);

  // 5. Placement: the largest groups take the sections with the most room.
  std::vector<std::pair<int32_t, int32_t>> LSections, LGroupes;  // (count, number)
  int64_t LTotalLibres = 0, LTotalBlocs = 0;
  for (int32_t K = 0; K < LNbSections; ++K)
    if (!LLibres[static_cast<size_t>(K)].empty()) {
      LSections.emplace_back(static_cast<int32_t>(LLibres[static_cast<size_t>(K)].size()), K);
      LTotalLibres += static_cast<int64_t>(LLibres[static_cast<size_t>(K)].size());
    }
  for (size_t J = 0; J < G.size(); ++J)
    if (G[J].NbBlocs > 0) {
      LGroupes.emplace_back(G[J].NbBlocs, static_cast<int32_t>(J));
      LTotalBlocs += G[J].NbBlocs;
    }
  if (LTotalLibres != LTotalBlocs) LeverAltere();
  std::sort(LSections.begin(), LSections.end());
  std::sort(LGroupes.begin(), LGroupes.end());
  {
    auto LSection = LSections.rbegin();
    size_t LReste = LSection != LSections.rend() ? LLibres[static_cast<size_t>(LSection->second)].size() : 0;
    for (auto LG = LGroupes.rbegin(); LG != LGroupes.rend(); ++LG) {
      auto& LGroupe = G[static_cast<size_t>(LG->second)];
      for (int32_t J = LGroupe.NbBlocs - 1; J >= 0; --J) {
        while (LReste == 0) {
          ++LSection;
          LReste = LLibres[static_cast<size_t>(LSection->second)].size();
        }
        LGroupe.Positions[static_cast<size_t>(J)] = LLibres[static_cast<size_t>(LSection->second)][--LReste];
      }
    }
  }

  // 6-7. The new block table.
  std::vector<TypeInfoBlocMft> T(FInfoBlocs_m0.begin(), FInfoBlocs_m0.begin() + std::min(N0, N1));
  T.resize(static_cast<size_t>(N1));
  std::vector<bool> LAEcrire(static_cast<size_t>(N1), false);
  if (H0 < H1) {
    T[static_cast<size_t>(H0 - 1)].PosBlocSuivant = H0;
    T[static_cast<size_t>(H0 - 1)].Revision = LRev;
    LAEcrire[static_cast<size_t>(H0 - 1)] = true;
    for (int32_t P = H0; P < H1; ++P) {
      T[static_cast<size_t>(P)] = TypeInfoBlocMft::Create(0, P + 1 < H1 ? P + 1 : 0, P - 1, LRev, 0);
      LAEcrire[static_cast<size_t>(P)] = true;
    }
  } else if (H1 < H0) {
    T[static_cast<size_t>(H1 - 1)].PosBlocSuivant = 0;
    T[static_cast<size_t>(H1 - 1)].Revision = LRev;
    LAEcrire[static_cast<size_t>(H1 - 1)] = true;
  }
  for (const auto& LGroupe : G)
    for (int32_t J = 0; J < LGroupe.NbBlocs; ++J) {
      const auto Pos = static_cast<size_t>(LGroupe.Positions[static_cast<size_t>(J)]);
      T[Pos] = TypeInfoBlocMft::Create(LGroupe.Ident, J + 1 < LGroupe.NbBlocs ? LGroupe.Positions[static_cast<size_t>(J) + 1] : 0,
                                       J > 0 ? LGroupe.Positions[static_cast<size_t>(J) - 1] : 0, LGroupe.Revision,
                                       LGroupe.Empreintes[static_cast<size_t>(J)]);
      LAEcrire[Pos] = true;
    }

  // 8. Header blocks holding the entries of changed positions; the file's revision is the
  // revision of entry 0, which every commit advances.
  for (int32_t P = N1 - 1; P >= 0; --P) {
    if (!LAEcrire[static_cast<size_t>(P)]) continue;
    const int64_t LDebut = KTailleFixeEntete + static_cast<int64_t>(KTailleEntree) * P;
    for (int64_t B = LDebut / KTailleBlocMft; B <= (LDebut + KTailleEntree - 1) / KTailleBlocMft; ++B) {
      LAEcrire[static_cast<size_t>(B)] = true;
      T[static_cast<size_t>(B)].Revision = LRev;
    }
  }
  LAEcrire[0] = true;
  T[0].Revision = LRev;

  // 9-10. Header image and its group.
  std::vector<uint8_t> LImage(static_cast<size_t>(H1) * KTailleBlocMft, 0);
  std::memcpy(LImage.data(), KSignatureMft, 16);
  EcrireInt32(LImage.data() + 16, KVersion);
  EcrireInt32(LImage.data() + 20, N1);
  for (int32_t P = 0; P < N1; ++P) EcrireEntree(LImage.data() + KTailleFixeEntete + KTailleEntree * static_cast<size_t>(P), T[static_cast<size_t>(P)]);
  int32_t LNbEntete = 0;
  for (int32_t B = H1 - 1; B >= 0; --B) {
    if (!LAEcrire[static_cast<size_t>(B)]) continue;
    ++LNbEntete;
    const uint32_t LEmpreinte = CalculerEmpreinteBlocMft(LImage.data() + static_cast<size_t>(B) * KTailleBlocMft, B == 0);
    T[static_cast<size_t>(B)].Empreinte = LEmpreinte;
    EcrireInt32(LImage.data() + KTailleFixeEntete + KTailleEntree * static_cast<size_t>(B) + 16, static_cast<int32_t>(LEmpreinte));
  }
  auto LEntete = TypeGroupeBlocsMft::Create(0, LRev, LNbEntete, TypeGenreGroupeBlocsMft::ggbEntete);
  for (int32_t B = 0, J = 0; B < H1; ++B) {
    if (!LAEcrire[static_cast<size_t>(B)]) continue;
    std::memcpy(LEntete.Bloc(J), LImage.data() + static_cast<size_t>(B) * KTailleBlocMft, KTailleBlocMft);
    LEntete.Empreintes[static_cast<size_t>(J)] = T[static_cast<size_t>(B)].Empreinte;
    LEntete.Positions[static_cast<size_t>(J)] = B;
    ++J;
  }
  G.insert(G.begin(), std::move(LEntete));

  // 11-12.
  EcrireFichierRecup(LRev, N1, G);
  std::lock_guard LVerrou(*FAccesInfoPartage);
  FRevision_m1 = LRev;
  FNbBlocs_m1 = N1;
  FGroupesBlocsAEcrire_m1 = std::move(G);
}

// The new recovery file is written under a temporary name and flushed, then takes the
// recovery file's name in one rename: at every moment a complete recovery file of the
// last durable commit exists. The replaced one is kept as its ".cnp" archive.
void TMonoFichierTransactionnel::EcrireFichierRecup(int32_t ARevision, int32_t ANbBlocs, const TypeGroupesBlocsMft& AGroupes) {
  const TEncodeurDecodeurSfv& E = Encodeur();
  int64_t LTaille = 28 + E.GetTailleEncodageTaille(static_cast<int64_t>(AGroupes.size()));
  for (const auto& G : AGroupes) LTaille += G.GetTailleEncodage();
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  uint8_t* P = LOctets.data();
  int64_t R = LTaille;
  E.EcrireValeurNonTypee(KSignatureRecup, 16, P, R);
  E.EcrireInteger(KVersion, P, R);
  E.EcrireInteger(ARevision, P, R);
  E.EcrireInteger(ANbBlocs, P, R);
  E.EcrireTaille(static_cast<int64_t>(AGroupes.size()), P, R);
  for (const auto& G : AGroupes) {
    E.EcrireInteger(G.Ident, P, R);
    E.EcrireInteger(G.Revision, P, R);
    E.EcrireByte(static_cast<uint8_t>(G.Genre), P, R);
    E.EcrireInteger(G.NbBlocs, P, R);
    E.EcrireValeurNonTypee(G.Blocs.data(), static_cast<int64_t>(G.Blocs.size()), P, R);
    for (const uint32_t LEmpreinte : G.Empreintes) E.EcrireInteger(static_cast<int32_t>(LEmpreinte), P, R);
    for (const int32_t LPosition : G.Positions) E.EcrireInteger(LPosition, P, R);
  }
  const std::string LTemporaire = FNomFichierRecup + ".tmp";
  const std::string LArchive = FNomFichierRecup + "_" + std::to_string(FRevision_m1) + ".cnp";
  bool LArchive_faite = false;
  try {
    unlink(LTemporaire.c_str());
    const int LFd = open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (LFd < 0) LeverErreurSysteme("open");
    const ssize_t LEcrits = write(LFd, LOctets.data(), LOctets.size());
    const uint32_t LCode = DerniereErreurSysteme();
    const bool LSynchro = LEcrits == static_cast<ssize_t>(LOctets.size()) && fsync(LFd) == 0;
    const uint32_t LCodeSynchro = DerniereErreurSysteme();
    close(LFd);
    if (LEcrits != static_cast<ssize_t>(LOctets.size())) LeverErreurSysteme("write", LEcrits < 0 ? LCode : 28 /*ENOSPC*/);
    if (!LSynchro) LeverErreurSysteme("fsync", LCodeSynchro);
    if (FichierExiste(FNomFichierRecup)) {
      unlink(LArchive.c_str());
      if (link(FNomFichierRecup.c_str(), LArchive.c_str()) != 0) LeverErreurSysteme("link");
      LArchive_faite = true;
    }
    if (rename(LTemporaire.c_str(), FNomFichierRecup.c_str()) != 0) LeverErreurSysteme("rename");
    SynchroniserDossier(FNomFichierRecup);
  } catch (...) {
    unlink(LTemporaire.c_str());
    if (LArchive_faite) unlink(LArchive.c_str());
    throw;
  }
}

void TMonoFichierTransactionnel::Persister() {
  if (FGroupesBlocsAEcrire_m1.empty()) return;
  try {
    const int64_t LTaille = static_cast<int64_t>(FNbBlocs_m1) * KTailleBlocMft;
    if (FTailleFichier != LTaille) {
      std::lock_guard LVerrou(FSectionCritique2);
      DechargerSection();
      if (FFichier < 0) LeverAccesEchoue();
      if (ftruncate(FFichier, static_cast<off_t>(LTaille)) != 0) LeverErreurSysteme("ftruncate");
      FTailleFichier = LTaille;
    }
    std::vector<std::pair<const uint8_t*, int32_t>> LRefs;
    for (auto& G : FGroupesBlocsAEcrire_m1)
      for (int32_t J = 0; J < G.NbBlocs; ++J) LRefs.emplace_back(G.Bloc(J), G.Positions[static_cast<size_t>(J)]);
    EcrireBlocs(LRefs, FNbBlocs_m1);
    if (fsync(FFichier) != 0) LeverErreurSysteme("fsync");
    // The new table is read back from the file, which checks what was written.
    ChargerEntete(FNbBlocs_m1);
    {
      std::lock_guard LVerrou(*FAccesInfoPartage);
      FGroupesBlocsAEcrire_m1.clear();
      FRevision_m1 = FRevision_m0;
    }
    PublierEtatFichier();
    FInitialise_m2 = false;
    FIndexParIdent_m2.clear();
    FGroupesBlocsAEcrire_m2.clear();
    if (FichierExiste(FNomFichierRecup) &&
        rename(FNomFichierRecup.c_str(), (FNomFichierRecup + "_" + std::to_string(FRevision_m0)).c_str()) != 0)
      LeverErreurSysteme("rename");
  } catch (const std::exception& E) {
    TLogger::Log(KNomJournal, "Echec de l'écriture du fichier : %0:s", {TValeurFormat(std::string(E.what()))});
    {
      std::lock_guard LVerrou(*FAccesInfoPartage);
      FInfoPartage->SetEnErreur(true);
    }
    FermerFichier();
  }
}

void TMonoFichierTransactionnel::RechargerFichier() {
  try {
    OuvrirFichier();
  } catch (const Exception&) {
    std::lock_guard LVerrou(*FAccesInfoPartage);
    FInfoPartage->SetEnErreur(true);
    return;
  }
  if (FTailleFichier != static_cast<int64_t>(FNbBlocs_m1) * KTailleBlocMft &&
      FTailleFichier != static_cast<int64_t>(FInfoBlocs_m0.size()) * KTailleBlocMft) {
    FermerFichier();
    LeverAltere();
  }
  try {
    CreerFileMapping();
  } catch (const Exception&) {
    FermerFichier();
    std::lock_guard LVerrou(*FAccesInfoPartage);
    FInfoPartage->SetEnErreur(true);
    return;
  }
  {
    std::lock_guard LVerrou(*FAccesInfoPartage);
    FInfoPartage->SetEnErreur(false);
    FFermetureFileMappingEnAttente = false;
  }
  Persister();
}

// --- Interdictions ----------------------------------------------------------------------------

bool TMonoFichierTransactionnel::ThreadEnVie(uint32_t AIdThread, bool ADefaut) {
  if (AIdThread == 0) return ADefaut;
  return platform::ThreadSystemeEnVie(AIdThread);
}

// Under FAccesInfoPartage.
void TMonoFichierTransactionnel::AjouterInterdiction(uint32_t AIdThread) {
  TypeInterdictionsMft L = FInfoPartage->GetInterdictionsEcriture();
  auto It = std::find_if(L.begin(), L.end(), [&](const auto& E) { return E.IdThread == AIdThread; });
  if (It != L.end())
    ++It->NbInterdictions;
  else
    L.push_back(TypeInterdictionsThreadMft::Create(AIdThread, 1));
  FInfoPartage->SetInterdictionsEcriture(L);
}

// Under FAccesInfoPartage; wakes the persistence thread when no interdiction is left.
void TMonoFichierTransactionnel::RetirerInterdiction(uint32_t AIdThread) {
  TypeInterdictionsMft L = FInfoPartage->GetInterdictionsEcriture();
  auto It = std::find_if(L.begin(), L.end(), [&](const auto& E) { return E.IdThread == AIdThread; });
  if (It != L.end()) {
    if (It->NbInterdictions <= 1)
      L.erase(It);
    else
      --It->NbInterdictions;
    FInfoPartage->SetInterdictionsEcriture(L);
  }
  if (L.empty()) FEvtAutoriserEcriture->Signaler();
}

// Under FAccesInfoPartage: interdictions of threads that ended, in any process, are dropped.
void TMonoFichierTransactionnel::PurgerInterdictionsThreadsMorts() {
  TypeInterdictionsMft L = FInfoPartage->GetInterdictionsEcriture();
  if (std::erase_if(L, [](const auto& E) { return !ThreadEnVie(E.IdThread, false); }) == 0) return;
  FInfoPartage->SetInterdictionsEcriture(L);
  if (L.empty()) FEvtAutoriserEcriture->Signaler();
}

bool TMonoFichierTransactionnel::InterdireEcriture(bool AAttendre) {
  const uint32_t LThread = IdThreadCourant();
  bool LDemandee = false;
  uint32_t LPersistanceMorte = 0;
  for (;;) {
    bool LAccordee = false;
    uint32_t LIdPersistance = 0;
    {
      std::lock_guard LVerrou(*FAccesInfoPartage);
      if (FFermetureFileMappingEnAttente || FInfoPartage->GetEnErreur()) LeverAccesEchoue();
      LIdPersistance = FInfoPartage->GetIdThreadPersistance();
      if (LIdPersistance == 0 || LIdPersistance == LPersistanceMorte) {
        PurgerInterdictionsThreadsMorts();
        if (!ThreadEnVie(LIdPersistance, true)) {
          FInfoPartage->SetIdThreadPersistance(0);
          if (FInfoPartage->GetLectureInterdite()) {
            FInfoPartage->SetLectureInterdite(false);
            FEvtAutoriserLecture->Signaler();
          }
        }
      }
      if (!FInfoPartage->GetLectureInterdite()) {
        AjouterInterdiction(LThread);
        LAccordee = true;
      } else if (!LDemandee) {
        LDemandee = true;
        FEvtLectureDemandee->Signaler();
      }
    }
    if (LAccordee) {
      AccorderInterdiction();
      return true;
    }
    if (!AAttendre) return false;
    const bool LSignale = AppelPlateforme("futex_waitv", [&] { return FEvtAutoriserLecture->Attendre(3000); });
    if (!LSignale && !ThreadEnVie(LIdPersistance, true)) LPersistanceMorte = LIdPersistance;
  }
}

// A client process reads the server's file while it holds interdictions, reloading the
// block table when the server has persisted since.
void TMonoFichierTransactionnel::AccorderInterdiction() {
  if (FMode != TypeModeMft::mftClient) {
    std::lock_guard LVerrou2(FSectionCritique2);
    ++FNbInterdictionsEcriture;
    return;
  }
  int32_t LRevision = 0;
  int32_t LNbBlocs = 0;
  {
    std::lock_guard LVerrou(*FAccesInfoPartage);
    LRevision = FInfoPartage->GetRevisionFichier();
    LNbBlocs = FInfoPartage->GetNbBlocsFichier();
  }
  try {
    std::lock_guard LVerrou2(FSectionCritique2);
    ++FNbInterdictionsEcriture;
    if (FFichierLecture < 0) OuvrirFileMappingClient();
    if (FInfoBlocs_m0.empty() || FRevision_m0 != LRevision) {
      // A view beyond the end of the file would fault on its first read.
      struct stat LEtat {};
      if (fstat(FFichierLecture, &LEtat) != 0) LeverErreurSysteme("fstat");
      if (LNbBlocs < 1 || static_cast<int64_t>(LNbBlocs) * KTailleBlocMft > LEtat.st_size) LeverAltere();
      ChargerEntete(LNbBlocs);
      FRevision_m1 = FRevision_m0;
      FNbBlocs_m1 = LNbBlocs;
    }
  } catch (...) {
    AutoriserEcriture();
    throw;
  }
}

void TMonoFichierTransactionnel::AutoriserEcriture() {
  const uint32_t LThread = IdThreadCourant();
  bool LFermer = false;
  {
    std::lock_guard LVerrou(*FAccesInfoPartage);
    LFermer = FFermetureFileMappingEnAttente || FInfoPartage->GetEnErreur();
  }
  bool LFerme = false;
  {
    std::lock_guard LVerrou2(FSectionCritique2);
    if (FNbInterdictionsEcriture > 0) --FNbInterdictionsEcriture;
    if (FNbInterdictionsEcriture == 0 && (LFermer || FMode == TypeModeMft::mftClient)) {
      // A client keeps no view of the server's file between its interdictions: the server
      // resizes it only while none is held.
      DechargerSection();
      if (FFichierLecture >= 0) close(FFichierLecture);
      FFichierLecture = -1;
      LFerme = true;
    }
  }
  std::lock_guard LVerrou(*FAccesInfoPartage);
  RetirerInterdiction(LThread);
  if (LFerme) FFermetureFileMappingEnAttente = false;
}

bool TMonoFichierTransactionnel::EcritureInterdite() {
  std::lock_guard LVerrou(*FAccesInfoPartage);
  return FInfoPartage->GetEcritureInterdite();
}

bool TMonoFichierTransactionnel::TenterInterdireLecture(bool AVerifierErreur) {
  std::lock_guard LVerrou(*FAccesInfoPartage);
  if (AVerifierErreur && FInfoPartage->GetEnErreur()) return false;
  // A reader that died holding interdictions never blocks the writing.
  PurgerInterdictionsThreadsMorts();
  for (const auto& E : FInfoPartage->GetInterdictionsEcriture())
    if (E.NbInterdictions != 0) return false;
  FInfoPartage->SetLectureInterdite(true);
  FEvtAutoriserLecture->Reinitialiser();
  return true;
}

void TMonoFichierTransactionnel::AutoriserLecture() {
  std::lock_guard LVerrou(*FAccesInfoPartage);
  if (!FInfoPartage->GetLectureInterdite()) return;
  FInfoPartage->SetLectureInterdite(false);
  FEvtAutoriserLecture->Signaler();
}

// --- Persistence thread -----------------------------------------------------------------------

void TMonoFichierTransactionnel::AjouterCommande(TCommande* ACommande) {
  FCommandesPersistance.Empiler(ACommande);
  FEvtNouvelleCommande->Signaler();
}

bool TMonoFichierTransactionnel::TraiterCommandes(bool& AArreter) {
  FCommandesPersistance.TransfererVers(FCommandesEnCours);
  TPileObjetsEmpilables LAReprendre;
  bool LToutes = true;
  TObjetEmpilable* LObjet = nullptr;
  while (FCommandesEnCours.TryDepiler(LObjet)) {
    auto* LCommande = static_cast<TCommande*>(LObjet);
    if (LCommande->Traiter(*this, AArreter)) {
      TObjet::Liberer(LCommande);
    } else {
      LAReprendre.Empiler(LCommande);
      LToutes = false;
    }
  }
  FCommandesEnCours.TransfererDepuis(LAReprendre);
  return LToutes;
}

void TMonoFichierTransactionnel::AttendreThreadPersistance() {
  if (FCommitsAPart) throw Exception("Opération interdite dans ce mode, les modifications validées sont persistées à part.");
  VerifierThreadEcrivain();
  auto* LCommande = Creer<TCommandeNotifier>();
  auto LFin = LCommande->FFin.get_future();
  AjouterCommande(LCommande);
  LFin.get();
}

void TMonoFichierTransactionnel::ExecuterThreadPersistance() {
  const int64_t LDelai = static_cast<int64_t>(FDelaiDechargement) * 60000;
  int64_t LProchainePurge = Maintenant() + 600000;
  int64_t LEcheance = LDelai ? Maintenant() + LDelai : INT64_MAX;
  bool LArreter = false;
  enum TypeReveil { Ecriture = 0, Lecture = 1, Commande = 2, Delai = -1 };
  TEvenementPartage* const LEvenements[] = {FEvtAutoriserEcriture.get(), FEvtLectureDemandee.get(), FEvtNouvelleCommande.get()};
  for (;;) {
    const int LReveil = AppelPlateforme("futex_waitv", [&] { return TEvenementPartage::Attendre(LEvenements, 30000); });
    bool LToutes = TraiterCommandes(LArreter);
    if (LToutes && LArreter) return;
    switch (LReveil) {
      case Commande:
        // A command that waits for the writing tries it at once.
        if (LToutes) break;
        [[fallthrough]];
      case Ecriture:
        if (!FCommitsAPart && TenterInterdireLecture(true)) {
          Persister();
          AutoriserLecture();
          if (LDelai) LEcheance = Maintenant() + LDelai;
        }
        break;
      case Lecture:
        if (FFichier < 0 && TenterInterdireLecture(true)) {
          RechargerFichier();
          if (FFichier >= 0) {
            AutoriserLecture();
            if (LDelai) LEcheance = Maintenant() + LDelai;
          }
        }
        break;
      default: {
        bool LEnErreur = false;
        {
          std::lock_guard LVerrou(*FAccesInfoPartage);
          PurgerInterdictionsThreadsMorts();
          LEnErreur = FInfoPartage->GetEnErreur();
        }
        if (!LEnErreur) {
          if (Maintenant() > LProchainePurge) {
            LProchainePurge = Maintenant() + 43200000;
            PurgerFichiersRecup(2160);
          }
          if (FFichier >= 0 && Maintenant() > LEcheance && TenterInterdireLecture(true)) {
            FermerFichier();
            PurgerCaches(0);
          } else {
            PurgerCaches(600000);
          }
        } else if (TenterInterdireLecture(false)) {
          RechargerFichier();
          if (FFichier >= 0) {
            AutoriserLecture();
            if (LDelai) LEcheance = Maintenant() + LDelai;
          }
        }
        break;
      }
    }
    if (!LToutes) {
      LToutes = TraiterCommandes(LArreter);
      if (LToutes && LArreter) return;
    }
  }
}

}  // namespace qv
