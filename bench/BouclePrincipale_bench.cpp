// A worker's round trip through the main loop (post a call, the loop runs it and answers)
// against the same ping-pong on a bare io_context; posted handlers run by the loop's turns
// against a bare io_context; and the time base against the clock call it wraps.
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <thread>

#include "core/base/BaseDeTemps.h"
#include "platform/BouclePrincipale.h"

namespace {

// The caller waits for the answer as a worker on its wait object would, spinning briefly.
void AttendreReponse(const std::atomic<uint64_t>& AReponse, uint64_t AAttendue) {
  while (AReponse.load(std::memory_order_acquire) != AAttendue) std::this_thread::yield();
}

void BM_AllerRetourBouclePrincipale(benchmark::State& AEtat) {
  qv::platform::TBouclePrincipale LBoucle;
  std::thread LPrincipal([&] { LBoucle.Executer({}); });
  std::atomic<uint64_t> LReponse = 0;
  uint64_t N = 0;
  for (auto _ : AEtat) {
    ++N;
    LBoucle.Poster([&LReponse, N] { LReponse.store(N, std::memory_order_release); });
    AttendreReponse(LReponse, N);
  }
  LBoucle.Quitter();
  LPrincipal.join();
}
BENCHMARK(BM_AllerRetourBouclePrincipale)->UseRealTime();

void BM_AllerRetourIoContextNu(benchmark::State& AEtat) {
  boost::asio::io_context LContexte{1};
  auto LGarde = boost::asio::make_work_guard(LContexte);
  std::thread LPrincipal([&] { LContexte.run(); });
  std::atomic<uint64_t> LReponse = 0;
  uint64_t N = 0;
  for (auto _ : AEtat) {
    ++N;
    boost::asio::post(LContexte, [&LReponse, N] { LReponse.store(N, std::memory_order_release); });
    AttendreReponse(LReponse, N);
  }
  LGarde.reset();
  LContexte.stop();
  LPrincipal.join();
}
BENCHMARK(BM_AllerRetourIoContextNu)->UseRealTime();

// Handlers posted by batches of 1,000 and run by the loop's turns, against the same batch run
// by a bare io_context.
constexpr int KLot = 1000;

void BM_HandlersPostesBouclePrincipale(benchmark::State& AEtat) {
  qv::platform::TBouclePrincipale LBoucle;
  uint64_t N = 0;
  for (auto _ : AEtat) {
    for (int I = 0; I < KLot; ++I) LBoucle.Poster([&N] { ++N; });
    const uint64_t LAttendu = N + KLot;
    while (N != LAttendu) LBoucle.TraiterUnTour({});
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(N));
}
BENCHMARK(BM_HandlersPostesBouclePrincipale);

void BM_HandlersPostesIoContextNu(benchmark::State& AEtat) {
  boost::asio::io_context LContexte{1};
  uint64_t N = 0;
  for (auto _ : AEtat) {
    for (int I = 0; I < KLot; ++I) boost::asio::post(LContexte, [&N] { ++N; });
    LContexte.restart();
    LContexte.run();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(N));
}
BENCHMARK(BM_HandlersPostesIoContextNu);

void BM_TickCountCourant(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(qv::TickCountCourant());
}
BENCHMARK(BM_TickCountCourant);

void BM_ClockGettime(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    timespec T{};
    ::clock_gettime(CLOCK_MONOTONIC, &T);
    benchmark::DoNotOptimize(T);
  }
}
BENCHMARK(BM_ClockGettime);

}  // namespace
