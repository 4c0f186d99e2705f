// The connection buffer: framed messages (a 4-byte length, then the payload) appended and
// read back with the reader protocol, against a std::deque<uint8_t> byte queue; and sending
// 100 MB through a socket pair in the buffer's 1,024-byte pieces against 64 KiB sends.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include "core/base/BufferDynamique.h"

namespace {

using namespace qv;

void BM_BufferDynamique_Trames(benchmark::State& AEtat) {
  const uint32_t LTaille = static_cast<uint32_t>(AEtat.range(0));
  std::vector<uint8_t> LMessage(LTaille, 0x5A);
  std::vector<uint8_t> LLu(LTaille);
  TBufferDynamique LBuffer;
  for (auto _ : AEtat) {
    LBuffer.Put(&LTaille, sizeof(LTaille));
    LBuffer.Put(LMessage.data(), LTaille);
    uint32_t LLongueur = 0;
    LBuffer.Sauver();
    if (!LBuffer.Get(&LLongueur, sizeof(LLongueur)) || !LBuffer.Get(LLu.data(), LLongueur)) {
      LBuffer.Restaurer();
    } else {
      LBuffer.ReInitSauvegarde();
    }
    benchmark::DoNotOptimize(LLu.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) * LTaille);
}
BENCHMARK(BM_BufferDynamique_Trames)->RangeMultiplier(4)->Range(1024, 65536);

void BM_Deque_Trames(benchmark::State& AEtat) {
  const uint32_t LTaille = static_cast<uint32_t>(AEtat.range(0));
  std::vector<uint8_t> LMessage(LTaille, 0x5A);
  std::vector<uint8_t> LLu(LTaille);
  std::deque<uint8_t> LFile;
  for (auto _ : AEtat) {
    const auto* LEntete = reinterpret_cast<const uint8_t*>(&LTaille);
    LFile.insert(LFile.end(), LEntete, LEntete + sizeof(LTaille));
    LFile.insert(LFile.end(), LMessage.begin(), LMessage.end());
    uint32_t LLongueur = 0;
    std::copy_n(LFile.begin(), sizeof(LLongueur), reinterpret_cast<uint8_t*>(&LLongueur));
    std::copy_n(LFile.begin() + sizeof(LLongueur), LLongueur, LLu.begin());
    LFile.erase(LFile.begin(), LFile.begin() + sizeof(LLongueur) + LLongueur);
    benchmark::DoNotOptimize(LLu.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) * LTaille);
}
BENCHMARK(BM_Deque_Trames)->RangeMultiplier(4)->Range(1024, 65536);

constexpr size_t KVolume = 100u << 20;

// A reader thread drains the pair while the sender waits for room between attempts.
template <class TEnvoi>
void EnvoyerSurPaire(benchmark::State& AEtat, TEnvoi AEnvoyer) {
  for (auto _ : AEtat) {
    int LPaire[2];
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, LPaire);
    std::thread LLecteur([&] {
      std::vector<uint8_t> LTampon(1 << 16);
      size_t LRecu = 0;
      while (LRecu < KVolume) {
        pollfd LAttente{LPaire[1], POLLIN, 0};
        ::poll(&LAttente, 1, 1000);
        const ssize_t L = ::recv(LPaire[1], LTampon.data(), LTampon.size(), 0);
        if (L > 0) LRecu += static_cast<size_t>(L);
      }
    });
    AEnvoyer(LPaire[0]);
    LLecteur.join();
    ::close(LPaire[0]);
    ::close(LPaire[1]);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) * static_cast<int64_t>(KVolume));
}

void AttendreEcriture(int ADescripteur) {
  pollfd LAttente{ADescripteur, POLLOUT, 0};
  ::poll(&LAttente, 1, 1000);
}

void BM_BufferDynamique_EcrireSocket100Mo(benchmark::State& AEtat) {
  std::vector<uint8_t> LBloc(1 << 20, 0x33);
  EnvoyerSurPaire(AEtat, [&](int ADescripteur) {
    TBufferDynamique LBuffer;
    for (size_t I = 0; I < KVolume / LBloc.size(); ++I) LBuffer.Put(LBloc.data(), static_cast<uint32_t>(LBloc.size()));
    TSocketDescripteur LSocket(ADescripteur);
    while (!LBuffer.EstVide()) {
      LBuffer.EcrireSocket(LSocket);
      if (!LBuffer.EstVide()) AttendreEcriture(ADescripteur);
    }
  });
}
BENCHMARK(BM_BufferDynamique_EcrireSocket100Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Envoi64Kio_100Mo(benchmark::State& AEtat) {
  std::vector<uint8_t> LDonnees(KVolume, 0x33);
  EnvoyerSurPaire(AEtat, [&](int ADescripteur) {
    size_t LEnvoye = 0;
    while (LEnvoye < KVolume) {
      const size_t LPiece = std::min<size_t>(65536, KVolume - LEnvoye);
      const ssize_t L = ::send(ADescripteur, LDonnees.data() + LEnvoye, LPiece, MSG_NOSIGNAL);
      if (L > 0) {
        LEnvoye += static_cast<size_t>(L);
      } else {
        AttendreEcriture(ADescripteur);
      }
    }
  });
}
BENCHMARK(BM_Envoi64Kio_100Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
