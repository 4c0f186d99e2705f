// Hand-over of objects from a producer thread to the consuming thread: the intrusive queue
// with its two-queue hand-over against a mutex-guarded std::deque of pointers.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "core/base/PileObjetsEmpilables.h"

namespace {

using namespace qv;

class TEvenement : public TObjetEmpilable {
public:
  explicit TEvenement(int64_t AValeur) : Valeur(AValeur) {}
  int64_t Valeur;
};

// The consumer sleeps until woken; producers wake it only when the queue was empty.
struct TReveil {
  std::mutex Mutex;
  std::condition_variable Condition;
  bool Signal = false;
  void Reveiller() {
    {
      std::lock_guard L(Mutex);
      Signal = true;
    }
    Condition.notify_one();
  }
  void Attendre() {
    std::unique_lock L(Mutex);
    Condition.wait(L, [&] { return Signal; });
    Signal = false;
  }
};

void BM_PileObjetsEmpilables(benchmark::State& AEtat) {
  const int64_t N = AEtat.range(0);
  for (auto _ : AEtat) {
    TPileObjetsEmpilablesPartagee LPartagee;
    TReveil LReveil;
    std::thread LProducteur([&] {
      for (int64_t I = 0; I < N; ++I)
        if (LPartagee.Empiler(Creer<TEvenement>(I))) LReveil.Reveiller();
    });
    TPileObjetsEmpilables LPrivee;
    int64_t LRecus = 0;
    int64_t LSomme = 0;
    while (LRecus < N) {
      LPartagee.TransfererVers(LPrivee);
      if (LPrivee.EstVide()) {
        LReveil.Attendre();
        continue;
      }
      TObjetEmpilable* LObjet;
      while (LPrivee.TryDepiler(LObjet)) {
        LSomme += static_cast<TEvenement*>(LObjet)->Valeur;
        TObjet::Liberer(LObjet);
        ++LRecus;
      }
    }
    LProducteur.join();
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_MutexDeque(benchmark::State& AEtat) {
  struct TEvenementSimple {
    int64_t Valeur;
  };
  const int64_t N = AEtat.range(0);
  for (auto _ : AEtat) {
    std::mutex LMutex;
    std::deque<TEvenementSimple*> LFile;
    TReveil LReveil;
    std::thread LProducteur([&] {
      for (int64_t I = 0; I < N; ++I) {
        bool LEtaitVide;
        {
          std::lock_guard L(LMutex);
          LEtaitVide = LFile.empty();
          LFile.push_back(new TEvenementSimple{I});
        }
        if (LEtaitVide) LReveil.Reveiller();
      }
    });
    int64_t LRecus = 0;
    int64_t LSomme = 0;
    while (LRecus < N) {
      std::deque<TEvenementSimple*> LPrivee;
      {
        std::lock_guard L(LMutex);
        LPrivee.swap(LFile);
      }
      if (LPrivee.empty()) {
        LReveil.Attendre();
        continue;
      }
      for (TEvenementSimple* E : LPrivee) {
        LSomme += E->Valeur;
        delete E;
        ++LRecus;
      }
    }
    LProducteur.join();
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

BENCHMARK(BM_PileObjetsEmpilables)->Arg(1 << 20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MutexDeque)->Arg(1 << 20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
