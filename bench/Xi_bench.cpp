// Article tables with three comparison indexes (insert, lookup by key, delete of many
// articles), and the counted B-tree set against GCC's order-statistics tree on random
// insert / rank / delete, at growing sizes to show the logarithmic growth.
#include <benchmark/benchmark.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <random>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/BTreeSet.h"
#include "model/records/IndexComparaison.h"

namespace qv::bench_xi {
struct TypeFicheBench {
  uint32_t Cle = 0;
  uint32_t Groupe = 0;
  uint32_t Code = 0;
};
QV_ENREGISTREMENT(TypeFicheBench, Cle, Groupe, Code)
}  // namespace qv::bench_xi

namespace {
using namespace qv;
using bench_xi::TypeFicheBench;

std::vector<uint32_t> Aleatoires(size_t N, uint32_t AGraine) {
  std::mt19937 L(AGraine);
  std::vector<uint32_t> R(N);
  for (uint32_t& V : R) V = L();
  return R;
}

void BM_TableTroisIndex(benchmark::State& AEtat) {
  const auto N = static_cast<size_t>(AEtat.range(0));
  const std::vector<uint32_t> LCles = Aleatoires(N, 1);
  for (auto _ : AEtat) {
    std::unique_ptr<TXi<TypeFicheBench>, TLibererObjet> LXi(Creer<TXi<TypeFicheBench>>());
    auto* LUnique = Creer<TIndexComparaison<TypeFicheBench>>(LXi.get(), LXi->ComparateurChamps({"Code"}),
                                                              ProcModeIndex(true));
    Creer<TIndexComparaison_>(LXi.get(), LXi->ComparateurChamps({"Cle"}), ProcModeIndex(false));
    Creer<TIndexComparaison_>(LXi.get(), LXi->ComparateurChamps({"Groupe", "Cle"}), ProcModeIndex(false));
    for (size_t I = 0; I < N; ++I) LXi->Ajouter({LCles[I] % 1000, LCles[I] % 17, static_cast<uint32_t>(I)});
    uint64_t LSomme = 0;
    for (size_t I = 0; I < N; I += 3) LSomme += LUnique->NumeroDeCle({0, 0, static_cast<uint32_t>(I)});
    benchmark::DoNotOptimize(LSomme);
    for (uint32_t K = 1; K <= N; K += 2) LXi->SupprimerArticle(K);
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * N));
}
BENCHMARK(BM_TableTroisIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BTreeSet(benchmark::State& AEtat) {
  const auto N = static_cast<size_t>(AEtat.range(0));
  const std::vector<uint32_t> L = Aleatoires(N, 2);
  for (auto _ : AEtat) {
    std::unique_ptr<BTreeSet, TLibererObjet> A(Creer<BTreeSet>(32));
    for (uint32_t V : L) A->Add(V);
    int64_t LSomme = 0;
    for (size_t I = 0; I < N; I += 2) LSomme += A->FindNodeRef(L[I]).GetOrder();
    for (size_t I = 0; I < N; I += 2) A->Remove(L[I]);
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * N));
}
BENCHMARK(BM_BTreeSet)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

using TArbreOrdre = __gnu_pbds::tree<uint32_t, __gnu_pbds::null_type, std::less<uint32_t>, __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;

void BM_ArbreStatistiquesOrdreGcc(benchmark::State& AEtat) {
  const auto N = static_cast<size_t>(AEtat.range(0));
  const std::vector<uint32_t> L = Aleatoires(N, 2);
  for (auto _ : AEtat) {
    TArbreOrdre A;
    for (uint32_t V : L) A.insert(V);
    int64_t LSomme = 0;
    for (size_t I = 0; I < N; I += 2) LSomme += static_cast<int64_t>(A.order_of_key(L[I])) + 1;
    for (size_t I = 0; I < N; I += 2) A.erase(L[I]);
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * N));
}
BENCHMARK(BM_ArbreStatistiquesOrdreGcc)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
