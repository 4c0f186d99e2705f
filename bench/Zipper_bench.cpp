// Zip archives of many small files (20,000 entries of 1 KiB) written by AjouterFlux (which
// rewrites the directory after each entry), by AjouterFichier and by the zip command; the
// name lookup against a linear scan; and our deflate against Python's zlib at the same
// level and window on the same bytes (goal: within 1.1x).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/base/FluxFichier.h"
#include "core/base/Zipper.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;

constexpr int KEntrees = 20000;
constexpr size_t KTailleEntree = 1024;

// Text-like bytes: compressible, but not trivially.
std::string Donnees(size_t ATaille, uint32_t AGraine) {
  std::mt19937 LAlea(AGraine);
  static const char* KMots[] = {"planning ", "salle ", "groupe ", "cours ", "enseignant ", "semaine ", "2026 ", "\n"};
  std::string L;
  while (L.size() < ATaille) L += KMots[LAlea() % 8];
  L.resize(ATaille);
  return L;
}

struct TDossier {
  TDossier() {
    char LModele[] = "/tmp/qv_bench_zip_XXXXXX";
    Chemin = ::mkdtemp(LModele);
  }
  ~TDossier() { fs::remove_all(Chemin); }
  fs::path Chemin;
};

// The 20,000 source files, written once.
const TDossier& Sources() {
  static TDossier LDossier;
  static bool LFait = false;
  if (!LFait) {
    for (int I = 0; I < KEntrees; ++I)
      std::ofstream(LDossier.Chemin / ("f" + std::to_string(I) + ".txt"), std::ios::binary) << Donnees(KTailleEntree, static_cast<uint32_t>(I));
    LFait = true;
  }
  return LDossier;
}

void BM_Zip_AjouterFlux(benchmark::State& AEtat) {
  const std::string LDonnees = Donnees(KTailleEntree, 1);
  for (auto _ : AEtat) {
    TFluxMemoire LArchive;
    TRef<IZipper> Z = InterfaceDe<IZipper>(Creer<TVXZipper>());
    Z->OuvrirSurFluxNomme(LArchive, "");
    for (int I = 0; I < KEntrees; ++I) {
      TFluxMemoire L(LDonnees);
      Z->AjouterFlux("f" + std::to_string(I) + ".txt", L);
    }
    Z->Fermer();
    benchmark::DoNotOptimize(LArchive.Taille());
  }
}
BENCHMARK(BM_Zip_AjouterFlux)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Zip_AjouterFichier(benchmark::State& AEtat) {
  const TDossier& LSources = Sources();
  TDossier LSortie;
  for (auto _ : AEtat) {
    fs::remove(LSortie.Chemin / "a.zip");
    TRef<IZipper> Z = InterfaceDe<IZipper>(Creer<TVXZipper>());
    Z->Ouvrir((LSortie.Chemin / "a.zip").string());
    for (int I = 0; I < KEntrees; ++I) Z->AjouterFichier((LSources.Chemin / ("f" + std::to_string(I) + ".txt")).string(), "");
    Z->Fermer();
  }
}
BENCHMARK(BM_Zip_AjouterFichier)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Zip_CommandeZip(benchmark::State& AEtat) {
  const TDossier& LSources = Sources();
  TDossier LSortie;
  const std::string LCommande = "cd " + LSources.Chemin.string() + " && zip -q -6 " + (LSortie.Chemin / "a.zip").string() + " -r .";
  for (auto _ : AEtat) {
    fs::remove(LSortie.Chemin / "a.zip");
    if (std::system(LCommande.c_str()) != 0) AEtat.SkipWithError("zip failed");
  }
}
BENCHMARK(BM_Zip_CommandeZip)->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<std::string> Noms() {
  std::vector<std::string> L;
  for (int I = 0; I < KEntrees; ++I) L.push_back("Dossier/Sous/f" + std::to_string(I) + ".txt");
  return L;
}

void BM_Zip_NumeroDe(benchmark::State& AEtat) {
  TFluxMemoire LArchive;
  std::unique_ptr<TVXZipFile, TLibererObjet> Z(Creer<TVXZipFile>());
  Z->OuvrirFlux(LArchive, TypeModeZip::Ecriture);
  TFluxMemoire LVide;
  const std::vector<std::string> LNoms = Noms();
  for (const std::string& N : LNoms) {
    LVide.SetPosition(0);
    Z->Ajouter(N, LVide, 0, 0);
  }
  size_t I = 0;
  for (auto _ : AEtat) benchmark::DoNotOptimize(Z->NumeroDe(LNoms[(I += 7919) % LNoms.size()]));
}
BENCHMARK(BM_Zip_NumeroDe);

void BM_Zip_ParcoursLineaire(benchmark::State& AEtat) {
  const std::vector<std::string> LNoms = Noms();
  size_t I = 0;
  for (auto _ : AEtat) {
    const std::string& LCherche = LNoms[(I += 7919) % LNoms.size()];
    benchmark::DoNotOptimize(std::find(LNoms.begin(), LNoms.end(), LCherche) - LNoms.begin());
  }
}
BENCHMARK(BM_Zip_ParcoursLineaire);

constexpr size_t KTailleDeflate = 32u << 20;

void BM_Zip_Deflate(benchmark::State& AEtat) {
  const std::string LDonnees = Donnees(KTailleDeflate, 7);
  for (auto _ : AEtat) {
    TFluxMemoire LArchive;
    std::unique_ptr<TVXZipFile, TLibererObjet> Z(Creer<TVXZipFile>());
    Z->OuvrirFlux(LArchive, TypeModeZip::Ecriture);
    TFluxMemoire LSource(LDonnees);
    Z->Ajouter("d", LSource, 0, 0);
    benchmark::DoNotOptimize(LArchive.Taille());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * KTailleDeflate));
}
BENCHMARK(BM_Zip_Deflate)->Unit(benchmark::kMillisecond);

// Python times its own compression of the same bytes (CRC included, as ours) and prints it.
void BM_Zip_DeflatePython(benchmark::State& AEtat) {
  TDossier LDossier;
  const fs::path LFichier = LDossier.Chemin / "d";
  std::ofstream(LFichier, std::ios::binary) << Donnees(KTailleDeflate, 7);
  const std::string LCommande =
      "python3 -c 'import sys, time, zlib\n"
      "d = open(sys.argv[1], \"rb\").read()\n"
      "t = time.perf_counter()\n"
      "c = zlib.compressobj(6, zlib.DEFLATED, -15)\n"
      "for i in range(0, len(d), 16384): c.compress(d[i:i + 16384])\n"
      "c.flush(); zlib.crc32(d)\n"
      "print(time.perf_counter() - t)' " + LFichier.string();
  for (auto _ : AEtat) {
    FILE* P = ::popen(LCommande.c_str(), "r");
    double LSecondes = 0;
    if (!P || std::fscanf(P, "%lf", &LSecondes) != 1) AEtat.SkipWithError("python3 failed");
    if (P) ::pclose(P);
    AEtat.SetIterationTime(LSecondes);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * KTailleDeflate));
}
BENCHMARK(BM_Zip_DeflatePython)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
