// Writing a whole base file and reading it back: a synthetic base of 1,000,000 articles over
// 20 stored tables, in MB of base file per second, against a plain write/read loop of the
// same bytes (made durable the same way) and against SQLite inserting and reading the same
// rows in one transaction, in the same run. Every benchmark reports its peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUriz.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;

constexpr int KTables = 20;
constexpr int KArticles = 1'000'000;

struct TArticle {
  int32_t Numero;
  std::string Libelle;
  double Duree;
};

class TTableSynthetique : public TDonneeFichierBase {
public:
  explicit TTableSynthetique(int ANumero) : FNom("Table" + std::to_string(ANumero)) {}
  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TTableSynthetique"; }
  void EcrireContenu(IFormatter& F) override {
    F.EcrireInteger(static_cast<int32_t>(FArticles.size()));
    for (const TArticle& A : FArticles) {
      F.EcrireInteger(A.Numero);
      F.EcrireString(A.Libelle);
      F.EcrireDouble(A.Duree);
    }
  }
  TRef<IResultat> LireContenu(IFormatter& F, int64_t ATaille) override {
    const int32_t N = F.LireInteger();
    if (N < 0 || N > ATaille) throw EExceptionLectureStream();
    FArticles.resize(static_cast<size_t>(N));
    for (TArticle& A : FArticles) {
      A.Numero = F.LireInteger();
      A.Libelle = F.LireString();
      A.Duree = F.LireDouble();
    }
    return nullptr;
  }
  std::vector<TArticle> FArticles;

private:
  std::string FNom;
};

class TBaseSynthetique : public TZurUriz {
public:
  TBaseSynthetique() : TZurUriz(1, nullptr, 0, Application(), ".qvb", ListeZudFormatterClassQV()) {}
  void Remplir() {
    for (int T = 0; T < KTables; ++T) {
      auto& L = static_cast<TTableSynthetique*>(Chercher("Table" + std::to_string(T)))->FArticles;
      L.reserve(KArticles / KTables);
      for (int I = 0; I < KArticles / KTables; ++I)
        L.push_back({I, "Cours " + std::to_string(T) + "." + std::to_string(I), I * 0.25});
    }
  }

protected:
  void DeclarerZudDonnees() override {
    for (int T = 0; T < KTables; ++T) AjouterZudDonnee(std::make_unique<TTableSynthetique>(T));
  }

private:
  static TypeApplicationZurUriz Application() {
    TypeApplicationZurUriz L;
    L.VersionProduit.Numeros = {2024, 3, 1, 0};
    L.Produit = PVX_QV;
    L.Genre = DIZ_ServeurDonnees;
    return L;
  }
};

// Peak resident memory of the process over one benchmark: the kernel's high-water mark is
// brought down to the current size first (Linux 4.0 and later), so earlier benchmarks do not count.
class TPicMemoire {
public:
  TPicMemoire() {
    std::ofstream LRaz("/proc/self/clear_refs");
    LRaz << "5";
  }
  // In MB, read from VmHWM.
  static double Mo() {
    std::ifstream LStatut("/proc/self/status");
    for (std::string L; std::getline(LStatut, L);)
      if (L.rfind("VmHWM:", 0) == 0) return std::stod(L.substr(6)) / 1024.0;
    return 0;
  }
  void Rapporter(benchmark::State& AEtat) const { AEtat.counters["PicMo"] = Mo(); }
};

// Removed when the process ends.
struct TDossierBench {
  TDossierBench() { fs::create_directories(Chemin); }
  ~TDossierBench() {
    std::error_code E;
    fs::remove_all(Chemin, E);
  }
  fs::path Chemin = fs::temp_directory_path() / ("qv_bench_base_" + std::to_string(::getpid()));
};

const fs::path& Dossier() {
  static const TDossierBench L;
  return L.Chemin;
}

// One base file, written once per process, shared by the benchmarks.
const std::string& FichierBase() {
  static const std::string LNom = [] {
    const std::string N = (Dossier() / "synthetique.qvb").string();
    std::unique_ptr<TBaseSynthetique, TLibererObjet> B(Creer<TBaseSynthetique>());
    TRef<IResultat> R;
    B->CreerBaseVide(R, [&](TZurUriz&) { B->Remplir(); }, true, false);
    B->CreerFichiers(R, N);
    return N;
  }();
  return LNom;
}

void BM_EcrireBase(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  std::unique_ptr<TBaseSynthetique, TLibererObjet> B(Creer<TBaseSynthetique>());
  TRef<IResultat> R;
  B->LireBaseDepuisFichiers(R, LNom, {GOF_LectureEcriture});
  const TPicMemoire LPic;
  for (auto _ : AEtat) B->Enregistrer(R);
  LPic.Rapporter(AEtat);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_EcrireBase)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LireBase(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  const TPicMemoire LPic;
  for (auto _ : AEtat) {
    std::unique_ptr<TBaseSynthetique, TLibererObjet> B(Creer<TBaseSynthetique>());
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, LNom, {GOF_LectureSeule});
    benchmark::DoNotOptimize(B->NombreZudDonnees());
  }
  LPic.Rapporter(AEtat);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_LireBase)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same bytes with plain system calls: temporary file, write loop, fsync, rename.
void BM_EcrireOctetsBruts(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  std::vector<char> LOctets(fs::file_size(LNom));
  {
    const int D = ::open(LNom.c_str(), O_RDONLY);
    size_t LLu = 0;
    while (LLu < LOctets.size()) {
      const ssize_t N = ::read(D, LOctets.data() + LLu, LOctets.size() - LLu);
      if (N <= 0) break;
      LLu += static_cast<size_t>(N);
    }
    ::close(D);
  }
  const std::string LCible = (Dossier() / "brut.bin").string();
  const std::string LTemp = LCible + ".tmp";
  const TPicMemoire LPic;
  for (auto _ : AEtat) {
    const int D = ::open(LTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (size_t I = 0; I < LOctets.size(); I += 65536)
      if (::write(D, LOctets.data() + I, std::min<size_t>(65536, LOctets.size() - I)) < 0) AEtat.SkipWithError("write");
    ::fsync(D);
    ::close(D);
    ::rename(LTemp.c_str(), LCible.c_str());
  }
  LPic.Rapporter(AEtat);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(LOctets.size()));
}
BENCHMARK(BM_EcrireOctetsBruts)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LireOctetsBruts(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  std::vector<char> LTampon(65536);
  int64_t LTotal = 0;
  const TPicMemoire LPic;
  for (auto _ : AEtat) {
    const int D = ::open(LNom.c_str(), O_RDONLY);
    for (ssize_t N; (N = ::read(D, LTampon.data(), LTampon.size())) > 0;) LTotal += N;
    ::close(D);
  }
  LPic.Rapporter(AEtat);
  AEtat.SetBytesProcessed(LTotal);
}
BENCHMARK(BM_LireOctetsBruts)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// ---- SQLite: the same rows, one table keyed by (table, number), in its default durable
// mode (rollback journal, full synchronisation). MB/s count the bytes of our base file, so
// the figures compare with the benchmarks above; the database's own size is a counter.

struct TSqlite {
  explicit TSqlite(const std::string& ANom) {
    if (sqlite3_open(ANom.c_str(), &Base) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(Base));
  }
  ~TSqlite() { sqlite3_close(Base); }
  void Executer(const char* ASql) {
    if (sqlite3_exec(Base, ASql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(Base));
  }
  sqlite3* Base = nullptr;
};

struct TRequete {
  TRequete(TSqlite& ABase, const char* ASql) {
    if (sqlite3_prepare_v2(ABase.Base, ASql, -1, &Requete, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(ABase.Base));
  }
  ~TRequete() { sqlite3_finalize(Requete); }
  sqlite3_stmt* Requete = nullptr;
};

// The articles of the synthetic base, table by table, as the base holds them.
const std::vector<std::vector<TArticle>>& ArticlesSynthetiques() {
  static const std::vector<std::vector<TArticle>> L = [] {
    std::unique_ptr<TBaseSynthetique, TLibererObjet> B(Creer<TBaseSynthetique>());
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, FichierBase(), {GOF_LectureSeule});
    std::vector<std::vector<TArticle>> LTables;
    for (int T = 0; T < KTables; ++T)
      LTables.push_back(static_cast<TTableSynthetique*>(B->Chercher("Table" + std::to_string(T)))->FArticles);
    return LTables;
  }();
  return L;
}

void EcrireSqlite(const std::string& ANom, const std::vector<std::vector<TArticle>>& ATables) {
  fs::remove(ANom);
  TSqlite LBase(ANom);
  LBase.Executer("CREATE TABLE Article(NumTable INTEGER, Numero INTEGER, Libelle TEXT, Duree REAL,"
                 " PRIMARY KEY(NumTable, Numero)) WITHOUT ROWID");
  LBase.Executer("BEGIN");
  {
    TRequete LInsertion(LBase, "INSERT INTO Article VALUES(?, ?, ?, ?)");
    sqlite3_stmt* Q = LInsertion.Requete;
    for (size_t T = 0; T < ATables.size(); ++T)
      for (const TArticle& A : ATables[T]) {
        sqlite3_bind_int(Q, 1, static_cast<int>(T));
        sqlite3_bind_int(Q, 2, A.Numero);
        sqlite3_bind_text(Q, 3, A.Libelle.data(), static_cast<int>(A.Libelle.size()), SQLITE_STATIC);
        sqlite3_bind_double(Q, 4, A.Duree);
        if (sqlite3_step(Q) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(LBase.Base));
        sqlite3_reset(Q);
      }
  }
  LBase.Executer("COMMIT");
}

const std::string& FichierSqlite() {
  static const std::string LNom = [] {
    const std::string N = (Dossier() / "synthetique.sqlite").string();
    EcrireSqlite(N, ArticlesSynthetiques());
    return N;
  }();
  return LNom;
}

void BM_EcrireSqlite(benchmark::State& AEtat) {
  const auto& LTables = ArticlesSynthetiques();
  const std::string LNom = (Dossier() / "ecriture.sqlite").string();
  const TPicMemoire LPic;
  for (auto _ : AEtat) EcrireSqlite(LNom, LTables);
  LPic.Rapporter(AEtat);
  AEtat.counters["FichierMo"] = static_cast<double>(fs::file_size(LNom)) / 1e6;
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(FichierBase())));
}
BENCHMARK(BM_EcrireSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The rows of the database, back into the tables' articles; false on a row of no table.
bool LireSqlite(const std::string& ANom, std::vector<std::vector<TArticle>>& ATables) {
  TSqlite LBase(ANom);
  TRequete LSelection(LBase, "SELECT NumTable, Numero, Libelle, Duree FROM Article");
  sqlite3_stmt* Q = LSelection.Requete;
  while (sqlite3_step(Q) == SQLITE_ROW) {
    const int T = sqlite3_column_int(Q, 0);
    if (T < 0 || T >= static_cast<int>(ATables.size())) return false;
    const auto* LTexte = reinterpret_cast<const char*>(sqlite3_column_text(Q, 2));
    ATables[static_cast<size_t>(T)].push_back(
        {sqlite3_column_int(Q, 1), std::string(LTexte, static_cast<size_t>(sqlite3_column_bytes(Q, 2))),
         sqlite3_column_double(Q, 3)});
  }
  return true;
}

void BM_LireSqlite(benchmark::State& AEtat) {
  const std::string LNom = FichierSqlite();
  const TPicMemoire LPic;
  for (auto _ : AEtat) {
    std::vector<std::vector<TArticle>> LTables(KTables);
    if (!LireSqlite(LNom, LTables)) {
      AEtat.SkipWithError("row of no table");
      break;
    }
    benchmark::DoNotOptimize(LTables.data());
  }
  LPic.Rapporter(AEtat);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(FichierBase())));
}
BENCHMARK(BM_LireSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
