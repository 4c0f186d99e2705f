// Every received call makes the session of its token current and puts the former one back
// (Debuter and Terminer of the token's annex data), with 10,000 sessions registered. Measured
// against one hash-map lookup of the token plus two pointer swaps in the same run (goal:
// within 2x); the resident memory of one open session is reported for 10,000 of them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unordered_map>
#include <vector>

#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"
#include "users/login/GestionDonneesAnnexesJetonsLogin.h"
#include "users/login/SessionsEssai_test.h"

namespace {

using namespace qv;

constexpr int KSessions = 10'000;

void BM_Sessions_DebuterTerminerAppel(benchmark::State& AEtat) {
  test::TSessionsEssai LSessions;
  LSessions.Gestion->CreerSessionApplicative();
  std::vector<TGUID> LJetons;
  for (int I = 0; I < KSessions; ++I) LJetons.push_back(LSessions.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), I + 1)->IdSession());
  auto* LGestion = Creer<TGestionDonneesAnnexesJetonsLogin>(LSessions.Interface(), true);
  TRef<IGestionDonneesAnnexes> LGarde = InterfaceDe<IGestionDonneesAnnexes>(LGestion);
  size_t I = 0;
  for (auto _ : AEtat) {
    // As a received call makes it: one transaction object per call.
    const TRef<ITransactionBackendServices> T(Creer<TTransactionBackendServicesJetonLogin>(LGestion, LJetons[I++ % LJetons.size()], true));
    T->Debuter(nullptr);
    T->Terminer(true);
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_Sessions_DebuterTerminerAppel);

void BM_Sessions_RechercheEtDeuxEchanges(benchmark::State& AEtat) {
  std::unordered_map<TGUID, void*, HachageGuid> LTable;
  std::vector<TGUID> LJetons;
  for (int I = 0; I < KSessions; ++I) {
    LJetons.push_back(TGUID::Nouveau());
    LTable.emplace(LJetons.back(), reinterpret_cast<void*>(static_cast<intptr_t>(I + 1)));
  }
  void* LCourante = nullptr;
  size_t I = 0;
  for (auto _ : AEtat) {
    void* LSauvee = LCourante;
    LCourante = LTable.find(LJetons[I++ % LJetons.size()])->second;
    benchmark::DoNotOptimize(LCourante);
    std::swap(LCourante, LSauvee);
    benchmark::DoNotOptimize(LCourante);
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_Sessions_RechercheEtDeuxEchanges);

// Bytes allocated per open session (the session, its identity, dictionaries, client
// information and the registry entry).
void BM_Sessions_MemoireParSession(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    const size_t LAvant = mallinfo2().uordblks;
    test::TSessionsEssai LSessions;
    for (int I = 0; I < KSessions; ++I) LSessions.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), I + 1);
    const size_t LApres = mallinfo2().uordblks;
    AEtat.counters["octets_par_session"] = static_cast<double>(LApres - LAvant) / KSessions;
  }
}
BENCHMARK(BM_Sessions_MemoireParSession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
