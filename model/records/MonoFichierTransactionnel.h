// The transactional single-file store: the sub-system of the virtual file system that keeps
// every identifier's content in one file of 4,096-byte blocks. The writer thread's changes
// stay pending until Commit, which writes the images of every block to change into a
// recovery file flushed to disk; a persistence thread copies them into the main file later,
// and a recovery file left by a crash is copied again at the next opening. A server process
// may share the file with client processes, which read what it has persisted.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/base/PileObjetsEmpilables.h"
#include "model/records/InfoPartageMft.h"
#include "model/records/SystemeFichiersVirtuel.h"

namespace qv {

inline constexpr int32_t KTailleBlocMft = 4096;
inline constexpr int32_t KBlocsParSectionMft = 128;
inline constexpr int64_t KTailleMaxFichierMft = 219902324736;  // 0x3333333000

enum class TypeGenreGroupeBlocsMft : uint8_t { ggbAjout = 0, ggbEntete = 1, ggbGenant = 2 };

struct TypeInfoBlocMft {
  int32_t Ident = 0;
  int32_t PosBlocSuivant = 0;
  int32_t PosBlocPrecedent = 0;
  int32_t Revision = 0;
  uint32_t Empreinte = 0;

  static TypeInfoBlocMft Create(int32_t AIdent, int32_t APosBlocSuivant, int32_t APosBlocPrecedent, int32_t ARevision,
                                uint32_t AEmpreinte) {
    return {AIdent, APosBlocSuivant, APosBlocPrecedent, ARevision, AEmpreinte};
  }
};

struct TypeGroupeBlocsMft {
  int32_t Ident = 0;
  int32_t Revision = 0;
  TypeGenreGroupeBlocsMft Genre = TypeGenreGroupeBlocsMft::ggbAjout;
  int32_t NbBlocs = 0;
  std::vector<uint8_t> Blocs;  // NbBlocs × 4,096 bytes
  std::vector<uint32_t> Empreintes;
  std::vector<int32_t> Positions;

  static TypeGroupeBlocsMft Create(int32_t AIdent, int32_t ARevision, int32_t ANbBlocs, TypeGenreGroupeBlocsMft AGenre);
  uint8_t* Bloc(int32_t I) { return Blocs.data() + static_cast<size_t>(I) * KTailleBlocMft; }
  int64_t GetTailleEncodage() const { return 13 + 4104 * static_cast<int64_t>(NbBlocs); }
};
using TypeGroupesBlocsMft = std::vector<TypeGroupeBlocsMft>;

// Fingerprint of a block: zlib's crc32 from 0xFFFFFFFF; block 0 leaves out its own entry's
// fingerprint (bytes 40 to 43).
uint32_t CalculerEmpreinteBlocMft(const uint8_t* ABloc, bool ABlocZero);
// Header blocks for a file of AN blocks.
int32_t NbBlocsEnteteMft(int64_t AN);

class TMonoFichierTransactionnel : public TSystemeFichiersVirtuel {
public:
  // ADelaiDechargement: minutes of idleness before the main file is closed (0: never).
  // mftServeur and mftClient share the store between processes through objects named from
  // APrefixePartage; a client ignores ANomFichier, reads the server's file and never writes.
  TMonoFichierTransactionnel(TypeModeMft AMode, std::string APrefixePartage, std::string ANomFichier,
                             int32_t ADelaiDechargement);
  ~TMonoFichierTransactionnel() override;

  int32_t GetNiveauIsolation() override;
  TypeOctetsSfv LireContenu(int32_t AIdent, int32_t ANiveauIsolation) override;
  void EcrireContenu(int32_t AIdent, int32_t ANiveauIsolation, const TypeOctetsSfv& AContenu) override;
  int32_t GetRevision(int32_t AIdent, int32_t ANiveauIsolation) override;
  int32_t NouvelIdent(int32_t ANiveauIsolation) override;

  void Commit();
  void Rollback();

  // Every thread brackets its work with these two; false when AAttendre is false and the
  // persistence thread is busy.
  bool InterdireEcriture(bool AAttendre);
  void AutoriserEcriture();
  bool EcritureInterdite();
  // Returns once everything committed so far is in the main file; never call it while
  // holding an interdiction, which keeps the persistence thread from writing.
  void AttendreThreadPersistance();
  void PurgerFichiersRecup(int32_t AAgeMax);

  int32_t NbBlocs();
  const std::string& NomFichierRecup() const { return FNomFichierRecup; }

private:
  struct TCommande;
  struct TCommandeArret;
  struct TCommandeNotifier;

  // Opening and reading.
  void InitialiserFichier();
  void OuvrirFichier();
  void ChargerEntete(int32_t AN);
  void ChargerFichierRecup(const std::string& ANomFichier, bool AAppliquer);
  void InitialiserVue_m2();
  TypeOctetsSfv LireChaine(int32_t APosition);
  void ChargerSection(int32_t ANoSection, int32_t ANbBlocsFichier);
  void DechargerSection();
  void LireBlocs(const std::vector<std::pair<uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier);
  void EcrireBlocs(const std::vector<std::pair<const uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier);
  void TransfererBlocs(const std::vector<std::pair<uint8_t*, int32_t>>& ARefs, int32_t ANbBlocsFichier, bool AEcrire);
  void FermerFichier();
  void CreerFileMapping();
  void OuvrirFileMappingClient();
  void PublierEtatFichier();
  void PurgerInterdictionsThreadsMorts();
  void AjouterInterdiction(uint32_t AIdThread);
  void RetirerInterdiction(uint32_t AIdThread);
  void DemarrerThreadPersistance();
  void AccorderInterdiction();
  static bool ThreadEnVie(uint32_t AIdThread, bool ADefaut);

  // Commit and persisting.
  void VerifierThreadEcrivain() const;
  void EcrireFichierRecup(int32_t ARevision, int32_t ANbBlocs, const TypeGroupesBlocsMft& AGroupes);
  void Persister();
  void RechargerFichier();

  // Persistence thread.
  void ExecuterThreadPersistance();
  bool TraiterCommandes(bool& AArreter);
  void AjouterCommande(TCommande* ACommande);
  bool TenterInterdireLecture(bool AVerifierErreur);
  void AutoriserLecture();

  TypeModeMft FMode;
  std::string FNomFichier;
  std::string FNomFichierRecup;
  bool FCommitsAPart;
  int32_t FDelaiDechargement;
  uint32_t FIdThreadEcrivain = 0;

  // On disk.
  std::vector<TypeInfoBlocMft> FInfoBlocs_m0;
  int32_t FRevision_m0 = 0;
  std::vector<int32_t> FIndexParIdent_m0;
  // Committed, not yet persisted.
  int32_t FRevision_m1 = 0;
  int32_t FNbBlocs_m1 = 0;
  TypeGroupesBlocsMft FGroupesBlocsAEcrire_m1;
  // The writer's pending changes.
  bool FInitialise_m2 = false;
  int32_t FRevision_m2 = 0;
  std::vector<int32_t> FIndexParIdent_m2;
  TypeGroupesBlocsMft FGroupesBlocsAEcrire_m2;

  int FFichier = -1;
  int64_t FTailleFichier = 0;
  // Guards the mapped section, the interdiction count of this process and a client's view
  // of the main file; taken again by the header loading of a client.
  std::recursive_mutex FSectionCritique2;
  int32_t FNoSection = -1;
  int32_t FNbBlocsSection = 0;
  uint8_t* FPtrSection = nullptr;
  int32_t FNbInterdictionsEcriture = 0;
  // The main file as a client reads it, open while this process holds interdictions.
  int FFichierLecture = -1;
  // The server's publication of its main file, while it has it open.
  std::unique_ptr<platform::TZonePartagee> FHFileMapping;

  // Shared state: the record and the events of the protocol, guarded by FAccesInfoPartage.
  std::unique_ptr<TInfoPartageMft> FInfoPartage;
  std::unique_ptr<platform::TMutexPartage> FAccesInfoPartage;
  std::unique_ptr<platform::TEvenementPartage> FEvtAutoriserEcriture;
  std::unique_ptr<platform::TEvenementPartage> FEvtAutoriserLecture;
  std::unique_ptr<platform::TEvenementPartage> FEvtLectureDemandee;
  std::unique_ptr<platform::TEvenementPartage> FEvtNouvelleCommande;
  // This process's own flags, guarded by FAccesInfoPartage too.
  bool FFermetureFileMappingEnAttente = false;
  bool FAbandonnerAttentes = false;

  TPileObjetsEmpilablesPartagee FCommandesPersistance;
  TPileObjetsEmpilables FCommandesEnCours;
  std::thread FThreadPersistance;
  std::future<void> FFinThreadPersistance;
};

}  // namespace qv
