// The lookup of a user by enciphered login among 20,000 users (the login index compares
// scrambled logins, ignoring case and accents) against a hash map of the folded clear logins,
// in the same run: median and 99th percentile of single lookups, in nanoseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Chaines.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace {

using namespace qv;

constexpr int KNombreUtilisateurs = 20000;

std::string LoginNumero(int I) { return "Élève.Numéro" + std::to_string(I * 7919 % 100003); }

struct TMesures {
  std::vector<double> FDurees;
  void Noter(std::chrono::steady_clock::duration A) {
    FDurees.push_back(static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(A).count()));
  }
  void Publier(benchmark::State& AEtat) {
    std::sort(FDurees.begin(), FDurees.end());
    if (FDurees.empty()) return;
    AEtat.counters["p50_ns"] = FDurees[FDurees.size() / 2];
    AEtat.counters["p99_ns"] = FDurees[FDurees.size() * 99 / 100];
  }
};

std::string Replier(const std::string& A) { return NormaliserPourComparaison(A, NORM_IGNORECASE | NORM_IGNORENONSPACE, false); }

void BM_NumeroParLogin(benchmark::State& AEtat) {
  std::unique_ptr<TBaseXiUTI, TLibererObjet> LBase(Creer<TBaseXiUTI>());
  TXiUtilisateur& U = *LBase->Utilisateurs();
  for (int I = 0; I < KNombreUtilisateurs; ++I) {
    TypeUtilisateur L;
    U.InitialiserArticle(L);
    L.SecretAuthentification.Login = TypeLoginChiffre::Create(LoginNumero(I));
    U.AjouterArticleAvecNouvelIdent(&L);
  }
  std::vector<TypeLoginChiffre> LCherches;
  for (int I = 0; I < 1000; ++I) LCherches.push_back(TypeLoginChiffre::Create(LoginNumero(I * 17 % KNombreUtilisateurs)));
  TMesures LMesures;
  size_t I = 0;
  for (auto _ : AEtat) {
    const auto LDebut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(U.NumeroParLogin(LCherches[I++ % LCherches.size()]));
    LMesures.Noter(std::chrono::steady_clock::now() - LDebut);
  }
  LMesures.Publier(AEtat);
}
BENCHMARK(BM_NumeroParLogin);

void BM_TableHachageLoginsReplies(benchmark::State& AEtat) {
  std::unordered_map<std::string, uint32_t> LTable;
  for (int I = 0; I < KNombreUtilisateurs; ++I) LTable.emplace(Replier(LoginNumero(I)), static_cast<uint32_t>(I + 1));
  std::vector<std::string> LCherches;
  for (int I = 0; I < 1000; ++I) LCherches.push_back(LoginNumero(I * 17 % KNombreUtilisateurs));
  TMesures LMesures;
  size_t I = 0;
  for (auto _ : AEtat) {
    const auto LDebut = std::chrono::steady_clock::now();
    const auto L = LTable.find(Replier(LCherches[I++ % LCherches.size()]));
    benchmark::DoNotOptimize(L == LTable.end() ? 0u : L->second);
    LMesures.Noter(std::chrono::steady_clock::now() - LDebut);
  }
  LMesures.Publier(AEtat);
}
BENCHMARK(BM_TableHachageLoginsReplies);

}  // namespace
