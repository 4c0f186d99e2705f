// Registering a client's callback with the exclusive-mode state recomputes the server-wide
// state: one walk of the clients with one session lookup each. Measured against one walk of
// a THashMap of the same size with one lookup per entry (goal: within 3x).
#include <benchmark/benchmark.h>

#include "app/server/GestionEtatModeExclusif.h"
#include "core/base/HashMap.h"
#include "users/login/SessionsEssai_test.h"

namespace {

using namespace qv;

void BM_ModeExclusif_EnregistrerClient(benchmark::State& AEtat) {
  const int64_t N = AEtat.range(0);
  TGestionnaireInvocateursMultiples LEvenements(geiAbandonner);
  test::TSessionsEssai LSessions;
  TRef<TGestionEtatModeExclusifServeur> LEtat(Creer<TGestionEtatModeExclusifServeur>(
      LEvenements, std::vector<TAbonneChangementModeExclusif*>{}, nullptr, LSessions.Interface(), LSessions.Notifieur));
  TGUID LDerniere, LInterlocuteur;
  for (int64_t I = 0; I < N; ++I) {
    LDerniere = TGUID::Nouveau();
    LInterlocuteur = TGUID::Nouveau();
    LSessions.Ouvrir(LDerniere, LInterlocuteur, 0);
    LEtat->EnregistrerClient(LDerniere, LInterlocuteur, nullptr);
  }
  for (auto _ : AEtat) LEtat->EnregistrerClient(LDerniere, LInterlocuteur, nullptr);
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_ModeExclusif_EnregistrerClient)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ModeExclusif_ParcoursHashMap(benchmark::State& AEtat) {
  const int64_t N = AEtat.range(0);
  THashMap<TGUID, int32_t> LTable;
  for (int64_t I = 0; I < N; ++I) LTable.Add(TGUID::Nouveau(), static_cast<int32_t>(I));
  for (auto _ : AEtat) {
    int64_t LSomme = 0;
    for (const TGUID& LCle : LTable.Keys()) LSomme += LTable.GetValueOrDefault(LCle);
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}
BENCHMARK(BM_ModeExclusif_ParcoursHashMap)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
