// Flow transfers: a 50 MB flow downloaded over loopback through the transfer service, in
// packets of 1 MiB asked by the client (each a synchronous call through both network
// interlocutors, enciphered, framed and routed), against a raw TCP copy of the same bytes on
// the same machine in the same run.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "comm/reseau/ReseauEssai_test.h"
#include "comm/transfert/ServiceGestionTransfertFlux.h"
#include "comm/transfert/TransfertEssai_test.h"

namespace {

using namespace qv;

constexpr int64_t KTailleFlux = 50'000'000;
constexpr int64_t KPaquet = 1024 * 1024;

const std::vector<uint8_t>& Source() {
  static const std::vector<uint8_t> L = [] {
    std::vector<uint8_t> V(static_cast<size_t>(KTailleFlux));
    uint64_t X = 88172645463325252ull;
    for (uint8_t& O : V) {
      X ^= X << 13;
      X ^= X >> 7;
      X ^= X << 17;
      O = static_cast<uint8_t>(X);
    }
    return V;
  }();
  return L;
}

void BM_TelechargementFlux50Mo_Service(benchmark::State& AEtat) {
  platform::TBouclePrincipale LBoucle;
  test::TServeurReseauEssai LServeur(LBoucle);
  auto* LFlux = Creer<test::TGestionFluxEssai>(0);
  TRef<IGestionFlux> LGardeFlux(LFlux);
  LFlux->Source = Source();
  TRef<IGestionDeconnexions> LDeconnexions = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>());
  TRef<IGestionnaireTransfertFluxServeur> LGestionnaire = InterfaceDe<IGestionnaireTransfertFluxServeur>(
      Creer<TGestionnaireTransfertFluxServeur>(TRef<IInterlocuteur>(LServeur.Interlocuteur.Get()), LDeconnexions, nullptr, nullptr, nullptr,
                                               nullptr));
  LGestionnaire->AjouterGestionFlux(LGardeFlux);
  Creer<TServiceGestionTransfertFlux>(&LServeur.Interlocuteur->GetListeProxies(), LGestionnaire, LServeur.Interlocuteur.Get());
  {
    test::TClientReseauEssai LClient(LBoucle, LServeur.Port());
    LClient.Service();
    LClient.DefinirCle(TypeOctets(16, 7));
    TRef<IInterface> L;
    LClient.Image->GetListeProxies().TryGetServiceDeGuid(IServiceGestionTransfertFlux::IID, L);
    TRef<IServiceGestionTransfertFlux> LService(static_cast<IServiceGestionTransfertFlux*>(L.Get()));
    std::unique_ptr<TInfosFlux, TLibererObjet> LDemande(Creer<TInfosFlux>(false));
    LDemande->FFluxBrut = true;
    TSortie<uint32_t> LNumero;
    TSortie<int64_t> LTaille;
    TSortie<TInfosFlux*> LProduit;
    LService->DemanderInfosFlux(LDemande.get(), nullptr, LNumero, LTaille, LProduit);
    std::unique_ptr<TInfosFlux, TLibererObjet> LGardeProduit(LProduit.Valeur);
    for (auto _ : AEtat) {
      int64_t LRecus = 0;
      for (int64_t P = 0; P < LTaille.Valeur; P += KPaquet) LRecus += static_cast<int64_t>(LService->DemanderFlux(LNumero.Valeur, P, KPaquet).size());
      if (LRecus != KTailleFlux) AEtat.SkipWithError("flux incomplet");
    }
    LService->SignalerTransfertFluxTermine(LNumero.Valeur, false);
  }
  LServeur.Interlocuteur->GetListeProxies().Vider();
  LGestionnaire = nullptr;
  LDeconnexions->Arreter();
  TSingletonTachesPlanifiees::Finaliser();
  AEtat.SetBytesProcessed(AEtat.iterations() * KTailleFlux);
}
BENCHMARK(BM_TelechargementFlux50Mo_Service)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same bytes written by one thread on a loopback TCP connection and read by another in
// reads of 1 MiB.
void BM_TelechargementFlux50Mo_CopieTcpBrute(benchmark::State& AEtat) {
  const int LEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LLongueur = sizeof(LAdresse);
  ::bind(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  ::listen(LEcoute, 1);
  ::getsockname(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
  const int LClient = ::socket(AF_INET, SOCK_STREAM, 0);
  ::connect(LClient, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  const int LServeur = ::accept(LEcoute, nullptr, nullptr);
  const std::vector<uint8_t>& LSource = Source();
  std::vector<uint8_t> LTampon(static_cast<size_t>(KPaquet));
  for (auto _ : AEtat) {
    std::thread LEcrivain([&] {
      for (int64_t P = 0; P < KTailleFlux;) {
        const ssize_t N = ::write(LServeur, LSource.data() + P, static_cast<size_t>(KTailleFlux - P));
        if (N <= 0) break;
        P += N;
      }
    });
    std::vector<uint8_t> LRecu;
    LRecu.reserve(static_cast<size_t>(KTailleFlux));
    for (int64_t LRecus = 0; LRecus < KTailleFlux;) {
      const ssize_t N = ::read(LClient, LTampon.data(), LTampon.size());
      if (N <= 0) break;
      LRecu.insert(LRecu.end(), LTampon.begin(), LTampon.begin() + N);
      LRecus += N;
    }
    LEcrivain.join();
    benchmark::DoNotOptimize(LRecu.data());
  }
  ::close(LServeur);
  ::close(LClient);
  ::close(LEcoute);
  AEtat.SetBytesProcessed(AEtat.iterations() * KTailleFlux);
}
BENCHMARK(BM_TelechargementFlux50Mo_CopieTcpBrute)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
