// The planning base and its file: an empty base built; a loaded one (5,000 courses, 15,000
// course-resource links, 300 resources, 3,000 students with their memberships, 400
// subjects, 500 companies with their contacts) written to its file and read back, in MB of
// base file per second, against SQLite inserting and reading the same rows in one
// transaction in the same run; and the base copied in memory, against writing and reading
// its file. Peak memory is reported, and the memory the loaded base holds
// against the size of its file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/InstanciateurBaseAuxiliaire.h"
#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_Entreprise.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace {

using namespace qv;
using essai_serveur::TBaseQVEssai;
namespace fs = std::filesystem;

double MemoireMo(const char* AChamp) {
  std::ifstream LStatut("/proc/self/status");
  const std::string LCle = std::string(AChamp) + ":";
  for (std::string L; std::getline(LStatut, L);)
    if (L.rfind(LCle, 0) == 0) return std::stod(L.substr(LCle.size())) / 1024.0;
  return 0;
}
// The kernel's high-water mark brought down to the current size (Linux 4.0 and later).
void RazPicMemoire() {
  std::ofstream LRaz("/proc/self/clear_refs");
  LRaz << "5";
}

const fs::path& Dossier() {
  static const struct TDossier {
    fs::path Chemin = fs::temp_directory_path() / ("qv_bench_baseqv_" + std::to_string(::getpid()));
    TDossier() { fs::create_directories(Chemin); }
    ~TDossier() {
      std::error_code E;
      fs::remove_all(Chemin, E);
    }
  } L;
  return L.Chemin;
}

struct TVolumes {
  size_t Cours = 5000, RelationsCours = 15000, Ressources = 300, Eleves = 3000, Matieres = 400, Entreprises = 500,
         Contacts = 1000;
};

void Remplir(TBaseQVEssai& B) {
  const TVolumes V;
  TBaseXiQV& T = B.T();
  const TRef<IChiffreur> C = B.Chiffreur();
  for (size_t I = 0; I < V.Matieres; ++I) {
    TypeMatiere L;
    T.Table<TXiMatiere>()->InitialiserArticle(L);
    L.CodeMatiere = "M" + std::to_string(I);
    L.Libelle = "Matière " + std::to_string(I);
    T.Table<TXiMatiere>()->Ajouter(L);
  }
  for (size_t I = 0; I < V.Entreprises; ++I) {
    TypeEntreprise L;
    T.Table<TXiEntreprise>()->InitialiserArticle(L);
    L.Nom = "Entreprise " + std::to_string(I);
    L.Adresse.Adresse1 = TypeChaineChiffree::Create(std::to_string(I) + " rue des Ateliers", C);
    L.Adresse.CodePostal = TypeChaineChiffree::Create("29200", C);
    L.Email = TypeChaineChiffree::Create("contact" + std::to_string(I) + "@exemple.fr", C);
    T.Table<TXiEntreprise>()->Ajouter(L);
  }
  for (size_t I = 0; I < V.Contacts; ++I) {
    TypeContact L;
    T.Table<TXiContact>()->InitialiserArticle(L);
    L.Nom = "Contact " + std::to_string(I);
    L.Email = TypeChaineChiffree::Create("c" + std::to_string(I) + "@exemple.fr", C);
    T.Table<TXiContact>()->Ajouter(L);
  }
  TXiRessource& LRessources = *T.Table<TXiRessource>();
  for (size_t I = 0; I < V.Ressources; ++I) {
    TypeRessource L;
    LRessources.InitialiserArticleDeGenre(L, static_cast<TypeGenreRessource>(I % 6));
    L.Nom = "Ressource " + std::to_string(I);
    LRessources.Ajouter(L);
  }
  // Courses point to a subject, the 60/60 ponderation and a typology.
  TypePonderation LPonderation{0, 60, 60};
  uint32_t P = T.Table<TXiPonderation>()->NumeroParDenominateurEtNumerateur(60, 60);
  if (P == 0) P = T.Table<TXiPonderation>()->Ajouter(LPonderation);
  TypeTypologieCours LTypologie{};
  LTypologie.Nom = "Banc";
  const uint32_t LNumeroTypologie = T.Table<TXiTypologieCours>()->Ajouter(LTypologie);
  for (size_t I = 0; I < V.Cours; ++I) {
    TypeCours L;
    T.Table<TXiCours>()->InitialiserArticle(L);
    L.NumeroMatiere = static_cast<uint32_t>(I % V.Matieres + 1);
    L.NumeroPonderationAvantApport = L.NumeroPonderationApresApport = L.NumeroPonderationT2 = P;
    L.NumeroTypologie = LNumeroTypologie;
    T.Table<TXiCours>()->Ajouter(L);
  }
  for (size_t I = 0; I < V.RelationsCours; ++I) {
    TypeRelationCours L;
    L.NumeroCours = static_cast<uint32_t>(I % V.Cours + 1);
    L.NumeroRessource = static_cast<uint32_t>(I % V.Ressources + 1);
    L.NumeroOrdre = static_cast<int32_t>(I / V.Cours + 1);
    T.Table<TXiRelationCours>()->Ajouter(L);
  }
  for (size_t I = 0; I < V.Eleves; ++I) {
    TypeEleve L;
    T.Table<TXiEleve>()->InitialiserArticle(L);
    L.Nom = "Eleve " + std::to_string(I);
    const uint32_t N = T.Table<TXiEleve>()->Ajouter(L);
    const uint32_t R = static_cast<uint32_t>(I % V.Ressources + 1);
    T.Table<TXiRelationRessourceEleve>()->Ajouter(
        TypeRelationRessourceEleve{0, LRessources.GenreRessource(R), R, N, {}});
  }
}

// The loaded base's file, written once per process.
const std::string& FichierBase() {
  static const std::string LNom = [] {
    const std::string N = (Dossier() / "chargee.qvb").string();
    TBaseQVEssai B;
    B.CreerBase(N);
    Remplir(B);
    B.Enregistrer();
    return N;
  }();
  return LNom;
}

void BM_BaseQVVide(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBaseQVEssai B;
    TRef<IResultat> R;
    B.B().CreerBaseVide(R, [](TZurUriz&) {}, false, false);
    benchmark::DoNotOptimize(B.B().NombreZudDonnees());
  }
}
BENCHMARK(BM_BaseQVVide)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EcrireBaseQV(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  TBaseQVEssai B;
  B.Lire(LNom);
  RazPicMemoire();
  for (auto _ : AEtat) B.Enregistrer();
  AEtat.counters["PicMo"] = MemoireMo("VmHWM");
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_EcrireBaseQV)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_LireBaseQV(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  double LDuBase = 0;
  RazPicMemoire();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const double LAvant = MemoireMo("VmRSS");
    auto B = std::make_unique<TBaseQVEssai>();
    AEtat.ResumeTiming();
    B->Lire(LNom);
    AEtat.PauseTiming();
    LDuBase = MemoireMo("VmRSS") - LAvant;
    B.reset();
    AEtat.ResumeTiming();
  }
  const double LFichierMo = static_cast<double>(fs::file_size(LNom)) / (1024.0 * 1024.0);
  AEtat.counters["PicMo"] = MemoireMo("VmHWM");
  AEtat.counters["FichierMo"] = LFichierMo;
  // The base's memory (tables and their stored forms) over the size of its file.
  AEtat.counters["MemoireSurFichier"] = LDuBase / LFichierMo;
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_LireBaseQV)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The loaded base copied into an auxiliary base in memory, as the time-grid services try a
// change on a copy: to weigh against writing its file and reading it back (the two above).
void BM_CopierBaseQV(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  auto* LInformation = Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, FRANCE);
  LInformation->Version = essai_serveur::ApplicationQV().VersionProduit;
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, LInformation->EnInterface());
  TBaseQVEssai B;
  B.Lire(LNom);
  RazPicMemoire();
  for (auto _ : AEtat) {
    TZurUrizClientServeurQV* LCopie = nullptr;
    TBaseXiQV* LBase = nullptr;
    CopierBase(B.B(), LCopie, LBase);
    AEtat.PauseTiming();
    FermerBaseCopie(LCopie);
    AEtat.ResumeTiming();
  }
  AEtat.counters["PicMo"] = MemoireMo("VmHWM");
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}
BENCHMARK(BM_CopierBaseQV)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- SQLite: the same rows, one table per kind of article, default durable mode.

struct TSqlite {
  explicit TSqlite(const std::string& ANom) {
    if (sqlite3_open(ANom.c_str(), &Base) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(Base));
  }
  ~TSqlite() { sqlite3_close(Base); }
  void Executer(const std::string& ASql) {
    if (sqlite3_exec(Base, ASql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(Base));
  }
  sqlite3* Base = nullptr;
};

struct TRequete {
  TRequete(TSqlite& ABase, const std::string& ASql) {
    if (sqlite3_prepare_v2(ABase.Base, ASql.c_str(), -1, &Requete, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(ABase.Base));
  }
  ~TRequete() { sqlite3_finalize(Requete); }
  sqlite3_stmt* Requete = nullptr;
};

// Every kind of row with its fields: the texts of subjects, companies (with their enciphered
// address and mail as blobs) and contacts, the idents of the others.
void EcrireSqlite(const std::string& ANom) {
  const TVolumes V;
  fs::remove(ANom);
  TSqlite L(ANom);
  L.Executer("CREATE TABLE Matiere(Ident INTEGER PRIMARY KEY, Code TEXT, Libelle TEXT)");
  L.Executer("CREATE TABLE Entreprise(Ident INTEGER PRIMARY KEY, Nom TEXT, Adresse1 BLOB, CodePostal BLOB, Email BLOB)");
  L.Executer("CREATE TABLE Contact(Ident INTEGER PRIMARY KEY, Nom TEXT, Email BLOB)");
  L.Executer("CREATE TABLE Article(NumTable INTEGER, Ident INTEGER, PRIMARY KEY(NumTable, Ident)) WITHOUT ROWID");
  const std::string LBlob(36, 'x');
  L.Executer("BEGIN");
  {
    TRequete M(L, "INSERT INTO Matiere VALUES(?, ?, ?)");
    for (size_t I = 0; I < V.Matieres; ++I) {
      const std::string C = "M" + std::to_string(I), T = "Matière " + std::to_string(I);
      sqlite3_bind_int(M.Requete, 1, static_cast<int>(I + 1));
      sqlite3_bind_text(M.Requete, 2, C.data(), static_cast<int>(C.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(M.Requete, 3, T.data(), static_cast<int>(T.size()), SQLITE_TRANSIENT);
      sqlite3_step(M.Requete);
      sqlite3_reset(M.Requete);
    }
    TRequete E(L, "INSERT INTO Entreprise VALUES(?, ?, ?, ?, ?)");
    for (size_t I = 0; I < V.Entreprises; ++I) {
      const std::string N = "Entreprise " + std::to_string(I);
      sqlite3_bind_int(E.Requete, 1, static_cast<int>(I + 1));
      sqlite3_bind_text(E.Requete, 2, N.data(), static_cast<int>(N.size()), SQLITE_TRANSIENT);
      for (int K = 3; K <= 5; ++K) sqlite3_bind_blob(E.Requete, K, LBlob.data(), static_cast<int>(LBlob.size()), SQLITE_STATIC);
      sqlite3_step(E.Requete);
      sqlite3_reset(E.Requete);
    }
    TRequete C(L, "INSERT INTO Contact VALUES(?, ?, ?)");
    for (size_t I = 0; I < V.Contacts; ++I) {
      const std::string N = "Contact " + std::to_string(I);
      sqlite3_bind_int(C.Requete, 1, static_cast<int>(I + 1));
      sqlite3_bind_text(C.Requete, 2, N.data(), static_cast<int>(N.size()), SQLITE_TRANSIENT);
      sqlite3_bind_blob(C.Requete, 3, LBlob.data(), static_cast<int>(LBlob.size()), SQLITE_STATIC);
      sqlite3_step(C.Requete);
      sqlite3_reset(C.Requete);
    }
    TRequete A(L, "INSERT INTO Article VALUES(?, ?)");
    const size_t LNombres[] = {V.Ressources, V.Cours, V.RelationsCours, V.Eleves, V.Eleves};
    for (size_t T = 0; T < std::size(LNombres); ++T)
      for (size_t I = 0; I < LNombres[T]; ++I) {
        sqlite3_bind_int(A.Requete, 1, static_cast<int>(T));
        sqlite3_bind_int(A.Requete, 2, static_cast<int>(I + 1));
        sqlite3_step(A.Requete);
        sqlite3_reset(A.Requete);
      }
  }
  L.Executer("COMMIT");
}

void BM_SqliteInsererBaseQV(benchmark::State& AEtat) {
  const std::string LNom = (Dossier() / "chargee.sqlite").string();
  RazPicMemoire();
  for (auto _ : AEtat) EcrireSqlite(LNom);
  AEtat.counters["PicMo"] = MemoireMo("VmHWM");
  // The bytes of our base file, so that the MB/s compare with BM_EcrireBaseQV.
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(FichierBase())));
}
BENCHMARK(BM_SqliteInsererBaseQV)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_SqliteLireBaseQV(benchmark::State& AEtat) {
  const std::string LNom = (Dossier() / "chargee.sqlite").string();
  if (!fs::exists(LNom)) EcrireSqlite(LNom);
  int64_t LLignes = 0;
  RazPicMemoire();
  for (auto _ : AEtat) {
    TSqlite L(LNom);
    for (const char* T : {"Matiere", "Entreprise", "Contact", "Article"}) {
      TRequete Q(L, std::string("SELECT * FROM ") + T);
      while (sqlite3_step(Q.Requete) == SQLITE_ROW) {
        for (int K = 0; K < sqlite3_column_count(Q.Requete); ++K) benchmark::DoNotOptimize(sqlite3_column_blob(Q.Requete, K));
        ++LLignes;
      }
    }
  }
  benchmark::DoNotOptimize(LLignes);
  AEtat.counters["PicMo"] = MemoireMo("VmHWM");
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(FichierBase())));
}
BENCHMARK(BM_SqliteLireBaseQV)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
