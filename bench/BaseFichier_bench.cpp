// Writing a whole base file and reading it back: a synthetic base of 1,000,000 articles over
// 20 stored tables, in MB of base file per second, against a plain write/read loop of the
// same bytes (made durable the same way) in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
  for (auto _ : AEtat) B->Enregistrer(R);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_EcrireBase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LireBase(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  for (auto _ : AEtat) {
    std::unique_ptr<TBaseSynthetique, TLibererObjet> B(Creer<TBaseSynthetique>());
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, LNom, {GOF_LectureSeule});
    benchmark::DoNotOptimize(B->NombreZudDonnees());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(fs::file_size(LNom)));
}
BENCHMARK(BM_LireBase)->Unit(benchmark::kMillisecond)->Iterations(3);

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
  for (auto _ : AEtat) {
    const int D = ::open(LTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (size_t I = 0; I < LOctets.size(); I += 65536)
      if (::write(D, LOctets.data() + I, std::min<size_t>(65536, LOctets.size() - I)) < 0) AEtat.SkipWithError("write");
    ::fsync(D);
    ::close(D);
    ::rename(LTemp.c_str(), LCible.c_str());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(LOctets.size()));
}
BENCHMARK(BM_EcrireOctetsBruts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LireOctetsBruts(benchmark::State& AEtat) {
  const std::string LNom = FichierBase();
  std::vector<char> LTampon(65536);
  int64_t LTotal = 0;
  for (auto _ : AEtat) {
    const int D = ::open(LNom.c_str(), O_RDONLY);
    for (ssize_t N; (N = ::read(D, LTampon.data(), LTampon.size())) > 0;) LTotal += N;
    ::close(D);
  }
  AEtat.SetBytesProcessed(LTotal);
}
BENCHMARK(BM_LireOctetsBruts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
