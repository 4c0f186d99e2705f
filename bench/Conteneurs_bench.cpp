// The system's containers against their standard equivalents on the same data: appends
// and searches of TypeListe against std::vector, the set algebra of TypeEnsemble against
// std::set_union-style merges of sorted vectors, THashMap lookups against
// std::unordered_map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/HashMap.h"
#include "core/base/Liste.h"

namespace {

using namespace qv;

std::vector<uint32_t> Valeurs(size_t N, uint32_t AGraine, uint32_t AMax) {
  std::mt19937 LAlea(AGraine);
  std::vector<uint32_t> R(N);
  for (uint32_t& V : R) V = LAlea() % AMax;
  return R;
}

std::vector<uint32_t> Triees(std::vector<uint32_t> A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
  return A;
}

void BM_Liste_Append(benchmark::State& AEtat) {
  const auto LValeurs = Valeurs(static_cast<size_t>(AEtat.range(0)), 1, 1u << 30);
  for (auto _ : AEtat) {
    TypeListe<uint32_t> L;
    for (uint32_t V : LValeurs) L.Append(V);
    benchmark::DoNotOptimize(L.Count());
  }
}
void BM_Vector_PushBack(benchmark::State& AEtat) {
  const auto LValeurs = Valeurs(static_cast<size_t>(AEtat.range(0)), 1, 1u << 30);
  for (auto _ : AEtat) {
    std::vector<uint32_t> L;
    for (uint32_t V : LValeurs) L.push_back(V);
    benchmark::DoNotOptimize(L.size());
  }
}

// Sorted lists search by bisection; the vector by std::lower_bound.
void BM_Liste_IndexOfTriee(benchmark::State& AEtat) {
  const auto LTriees = Triees(Valeurs(static_cast<size_t>(AEtat.range(0)), 2, 1u << 20));
  TypeListe<uint32_t> L{std::span<const uint32_t>(LTriees)};
  const auto LCherches = Valeurs(1024, 3, 1u << 20);
  for (auto _ : AEtat)
    for (uint32_t V : LCherches) benchmark::DoNotOptimize(L.IndexOf(V));
}
void BM_Vector_LowerBound(benchmark::State& AEtat) {
  const auto LTriees = Triees(Valeurs(static_cast<size_t>(AEtat.range(0)), 2, 1u << 20));
  const auto LCherches = Valeurs(1024, 3, 1u << 20);
  for (auto _ : AEtat)
    for (uint32_t V : LCherches) {
      const auto P = std::lower_bound(LTriees.begin(), LTriees.end(), V);
      benchmark::DoNotOptimize(P != LTriees.end() && *P == V ? P - LTriees.begin() : -1);
    }
}

enum TypeOperation { opUnion, opIntersection, opDifference };

void BM_Ensemble_Operation(benchmark::State& AEtat) {
  const auto N = static_cast<size_t>(AEtat.range(0));
  const TypeEnsemble<uint32_t> A(std::span<const uint32_t>(Valeurs(N, 4, static_cast<uint32_t>(2 * N))));
  const TypeEnsemble<uint32_t> B(std::span<const uint32_t>(Valeurs(N, 5, static_cast<uint32_t>(2 * N))));
  const auto LOperation = static_cast<TypeOperation>(AEtat.range(1));
  for (auto _ : AEtat) {
    const TypeEnsemble<uint32_t> R = LOperation == opUnion ? A + B : LOperation == opIntersection ? A * B : A - B;
    benchmark::DoNotOptimize(R.Count());
  }
}
void BM_Std_Operation(benchmark::State& AEtat) {
  const auto N = static_cast<size_t>(AEtat.range(0));
  const auto A = Triees(Valeurs(N, 4, static_cast<uint32_t>(2 * N)));
  const auto B = Triees(Valeurs(N, 5, static_cast<uint32_t>(2 * N)));
  const auto LOperation = static_cast<TypeOperation>(AEtat.range(1));
  for (auto _ : AEtat) {
    std::vector<uint32_t> R;
    R.reserve(LOperation == opUnion ? A.size() + B.size() : A.size());
    if (LOperation == opUnion)
      std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(R));
    else if (LOperation == opIntersection)
      std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(R));
    else
      std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(R));
    benchmark::DoNotOptimize(R.size());
  }
}

void BM_HashMap_Lookup(benchmark::State& AEtat) {
  const auto LCles = Valeurs(static_cast<size_t>(AEtat.range(0)), 6, 1u << 30);
  THashMap<uint32_t, uint32_t> M;
  for (uint32_t K : LCles) M.AddOrSetValue(K, K);
  const auto LCherchees = Valeurs(1024, 7, 1u << 30);
  for (auto _ : AEtat) {
    for (size_t I = 0; I < LCherchees.size(); ++I) {
      benchmark::DoNotOptimize(M.GetValueOrDefault(LCles[I % LCles.size()]));
      benchmark::DoNotOptimize(M.ContainsKey(LCherchees[I]));
    }
  }
}
void BM_UnorderedMap_Lookup(benchmark::State& AEtat) {
  const auto LCles = Valeurs(static_cast<size_t>(AEtat.range(0)), 6, 1u << 30);
  std::unordered_map<uint32_t, uint32_t> M;
  for (uint32_t K : LCles) M[K] = K;
  const auto LCherchees = Valeurs(1024, 7, 1u << 30);
  for (auto _ : AEtat) {
    for (size_t I = 0; I < LCherchees.size(); ++I) {
      const auto P = M.find(LCles[I % LCles.size()]);
      benchmark::DoNotOptimize(P != M.end() ? P->second : 0);
      benchmark::DoNotOptimize(M.count(LCherchees[I]) != 0);
    }
  }
}

BENCHMARK(BM_Liste_Append)->Arg(1000)->Arg(100000);
BENCHMARK(BM_Vector_PushBack)->Arg(1000)->Arg(100000);
BENCHMARK(BM_Liste_IndexOfTriee)->Arg(100000);
BENCHMARK(BM_Vector_LowerBound)->Arg(100000);
BENCHMARK(BM_Ensemble_Operation)->ArgsProduct({{1000, 100000}, {opUnion, opIntersection, opDifference}});
BENCHMARK(BM_Std_Operation)->ArgsProduct({{1000, 100000}, {opUnion, opIntersection, opDifference}});
BENCHMARK(BM_HashMap_Lookup)->Arg(1000)->Arg(100000);
BENCHMARK(BM_UnorderedMap_Lookup)->Arg(1000)->Arg(100000);

}  // namespace
