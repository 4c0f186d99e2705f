// The TCP protocol's costs against what it is built on: a 64-byte network order going back
// and forth on loopback through two communications on the main loop, against the same bytes
// through bare readiness waits on the same loop; a 1 MiB compressed order framed and
// decoded, against zlib compressing and inflating the same bytes alone; and the server's
// connections: what 10,000 idle ones cost and one activity check over them, and accepting
// against a bare Asio acceptor.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>

#include "comm/tcp/CommunicationTcpEssai_test.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/TrameTcp.h"
#include "platform/BouclePrincipale.h"

namespace {

using namespace qv;

void SansDelai(int ADescripteur) {
  int L = 1;
  ::setsockopt(ADescripteur, IPPROTO_TCP, TCP_NODELAY, &L, sizeof(L));
}

void BM_OrdreReseau64_AllerRetour(benchmark::State& AEtat) {
  platform::TBouclePrincipale LBoucle;
  test::TCommunicationEssai LClient(LBoucle, nullptr, false), LServeur(LBoucle, nullptr, true);
  LClient.Activer();
  LServeur.Activer();
  const auto [LA, LB] = test::PaireTcp();
  SansDelai(LA);
  SansDelai(LB);
  LClient.Brancher(LA);
  LServeur.Brancher(LB);
  LServeur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&, int32_t, int32_t, TypeOctetsTcp& AParametre) {
    LServeur.EnvoyerOrdreReseau(1, 0, AParametre);
  };
  bool LRevenu = false;
  LClient.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&, int32_t, int32_t, TypeOctetsTcp&) { LRevenu = true; };
  const auto LToujours = [](bool, bool) { return false; };
  for (auto _ : AEtat) {
    TypeOctetsTcp LParametre(64, 0x5A);
    LRevenu = false;
    LClient.EnvoyerOrdreReseau(1, 0, LParametre);
    while (!LRevenu) LBoucle.TraiterUnTour(LToujours);
  }
}
BENCHMARK(BM_OrdreReseau64_AllerRetour);

// The same frame (13 + 21 + 14 + 64 bytes) each way on the same loop, with the same readiness
// waits and non-blocking calls but no protocol: what the transport itself costs.
void BM_Brut64_AllerRetour(benchmark::State& AEtat) {
  platform::TBouclePrincipale LBoucle;
  auto& LContexte = *static_cast<boost::asio::io_context*>(LBoucle.Contexte());
  const auto [LA, LB] = test::PaireTcp();
  SansDelai(LA);
  SansDelai(LB);
  boost::asio::ip::tcp::socket LSocketA(LContexte, boost::asio::ip::tcp::v4(), LA), LSocketB(LContexte, boost::asio::ip::tcp::v4(), LB);
  LSocketA.non_blocking(true);
  LSocketB.non_blocking(true);
  TypePiecesOrdre LPieces = PiecesOrdreReseau(1, 0, TypeOctetsTcp(64, 0x5A));
  const TypeOctetsTcp LTrame = ConstruireTrameOrdre(1, CM_ENVOYER_OrdreReseau, LPieces);
  std::vector<uint8_t> LRecu(LTrame.size());
  size_t LRecuA = 0, LRecuB = 0;
  // Each end reads what is there; once a whole frame is in, B echoes it and A is done.
  std::function<void(boost::asio::ip::tcp::socket&, size_t&, bool)> LAttendre = [&](boost::asio::ip::tcp::socket& S, size_t& ARecu, bool AEcho) {
    S.async_wait(boost::asio::socket_base::wait_read, [&, AEcho](const boost::system::error_code& E) {
      if (E) return;
      const ssize_t N = ::recv(S.native_handle(), LRecu.data() + ARecu, LRecu.size() - ARecu, MSG_DONTWAIT);
      if (N > 0) ARecu += static_cast<size_t>(N);
      if (AEcho && ARecu == LRecu.size()) {
        ::send(S.native_handle(), LRecu.data(), LRecu.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ARecu = 0;
      }
      LAttendre(S, ARecu, AEcho);
    });
  };
  LAttendre(LSocketB, LRecuB, true);
  LAttendre(LSocketA, LRecuA, false);
  const auto LToujours = [](bool, bool) { return false; };
  for (auto _ : AEtat) {
    LRecuA = 0;
    ::send(LA, LTrame.data(), LTrame.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    while (LRecuA < LRecu.size()) LBoucle.TraiterUnTour(LToujours);
  }
  LSocketA.close();
  LSocketB.close();
  LBoucle.TraiterUnTour([](bool, bool) { return true; });
}
BENCHMARK(BM_Brut64_AllerRetour);

// Words drawn from a small vocabulary: compresses about as well as the orders' serialised data.
TypeOctetsTcp DonneesCompressibles(size_t ATaille) {
  static const char* KMots[] = {"cours ", "salle ", "semaine ", "professeur ", "groupe ", "12 ", "lundi ", "<Xi/> "};
  std::mt19937 LAlea(5);
  TypeOctetsTcp L;
  while (L.size() < ATaille) {
    const std::string LMot = KMots[LAlea() % 8];
    L.insert(L.end(), LMot.begin(), LMot.end());
  }
  L.resize(ATaille);
  return L;
}

void BM_Ordre1Mio_CodeEtDecode(benchmark::State& AEtat) {
  const TypeOctetsTcp LDonnees = DonneesCompressibles(1 << 20);
  TypeOrdreTcp LOrdre;
  for (auto _ : AEtat) {
    TypePiecesOrdre LPieces{LDonnees};
    const TypeOctetsTcp LTrame = ConstruireTrameOrdre(1, 0x42, LPieces);
    TBufferDynamique LBuffer;
    LBuffer.Put(LTrame.data(), static_cast<uint32_t>(LTrame.size()));
    DecoderEnteteTrame(LBuffer, LOrdre, "bench");
    benchmark::DoNotOptimize(LOrdre.Octets.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) << 20);
}
BENCHMARK(BM_Ordre1Mio_CodeEtDecode)->Unit(benchmark::kMillisecond);

void BM_Zlib1Mio_CompresseEtDecompresse(benchmark::State& AEtat) {
  const TypeOctetsTcp LDonnees = DonneesCompressibles(1 << 20);
  for (auto _ : AEtat) {
    uLongf LTailleCompresse = compressBound(LDonnees.size());
    std::vector<uint8_t> LCompresse(LTailleCompresse);
    compress2(LCompresse.data(), &LTailleCompresse, LDonnees.data(), LDonnees.size(), Z_DEFAULT_COMPRESSION);
    uLongf LTaille = LDonnees.size();
    std::vector<uint8_t> LSortie(LTaille);
    uncompress(LSortie.data(), &LTaille, LCompresse.data(), LTailleCompresse);
    benchmark::DoNotOptimize(LSortie.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) << 20);
}
BENCHMARK(BM_Zlib1Mio_CompresseEtDecompresse)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- the server's connections

namespace {

// The client ends live in a child process, so that the server's process holds only its own
// descriptors and its memory is the server's alone. The child is made once, before the
// server, and connects on demand: a child forked for each round would share the server's
// pages, and the copies on write would be counted against the server.
class TClientsEnfant {
public:
  TClientsEnfant() {
    int LOrdres[2], LReponses[2];
    if (::pipe(LOrdres) != 0 || ::pipe(LReponses) != 0) std::abort();
    FPid = ::fork();
    if (FPid == 0) {
      ::close(LOrdres[1]);
      ::close(LReponses[0]);
      Servir(LOrdres[0], LReponses[1]);
      ::_exit(0);
    }
    ::close(LOrdres[0]);
    ::close(LReponses[1]);
    FOrdres = LOrdres[1];
    FReponses = LReponses[0];
  }
  ~TClientsEnfant() {
    ::close(FOrdres);
    ::waitpid(FPid, nullptr, 0);
    ::close(FReponses);
  }
  // Starts connecting ANombre sockets to 127.0.0.1:APort; Prets() answers once all are.
  void Connecter(uint16_t APort, int32_t ANombre) {
    const int32_t L[2] = {APort, ANombre};
    (void)::write(FOrdres, L, sizeof(L));
  }
  bool Prets(int ADelaiMs = 0) {
    pollfd L{FReponses, POLLIN, 0};
    if (::poll(&L, 1, ADelaiMs) != 1) return false;
    char LOctet;
    return ::read(FReponses, &LOctet, 1) == 1;
  }
  // Closes every socket it connected.
  void Fermer() { Connecter(0, 0); }

private:
  static void Servir(int AOrdres, int AReponses) {
    std::vector<int> LSockets;
    int32_t L[2];
    while (::read(AOrdres, L, sizeof(L)) == sizeof(L)) {
      if (L[1] == 0) {
        for (int D : LSockets) ::close(D);
        LSockets.clear();
        continue;
      }
      for (int32_t I = 0; I < L[1]; ++I) LSockets.push_back(test::ConnecterBouclage(static_cast<uint16_t>(L[0])));
      const char LPret = 1;
      (void)::write(AReponses, &LPret, 1);
    }
  }

  pid_t FPid = -1;
  int FOrdres = -1;
  int FReponses = -1;
};

void LeverLimiteDescripteurs() {
  rlimit L{};
  ::getrlimit(RLIMIT_NOFILE, &L);
  L.rlim_cur = L.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &L);
}

int64_t OctetsTas() { return static_cast<int64_t>(::mallinfo2().uordblks); }

int64_t OctetsResidents() {
  long LPages = 0, LResidentes = 0;
  std::FILE* F = std::fopen("/proc/self/statm", "r");
  if (F && std::fscanf(F, "%ld %ld", &LPages, &LResidentes) != 2) LResidentes = 0;
  if (F) std::fclose(F);
  return static_cast<int64_t>(LResidentes) * ::sysconf(_SC_PAGESIZE);
}

constexpr int KConnexionsInactives = 10'000;

// 10,000 connections that send nothing: the memory each costs the server (goal: below 4 KiB),
// and one activity check over all of them (goal: below 5 ms).
void BM_ServeurTcp_ControleActivite10000Inactifs(benchmark::State& AEtat) {
  LeverLimiteDescripteurs();
  TClientsEnfant LClients;
  platform::TBouclePrincipale LBoucle;
  TCommunicationTcpServeur LServeur(LBoucle, nullptr);
  LServeur.SetAdresseLocal("127.0.0.1");
  LServeur.SurCommunicationPrete = [&](int32_t AIdentLocal, int32_t AIdent, int32_t, int32_t) {
    LServeur.EnvoyerIdentConnexion(AIdent, AIdentLocal, AIdent, AIdent, AIdent);
  };
  LServeur.Activer();
  const int64_t LTasAvant = OctetsTas(), LResidentAvant = OctetsResidents();
  {
    LClients.Connecter(LServeur.PortServeur(), KConnexionsInactives);
    const auto LToujours = [](bool, bool) { return true; };
    while (LServeur.TableClientConnecte()->NombreArticles() < static_cast<uint32_t>(KConnexionsInactives)) LBoucle.TraiterUnTour(LToujours);
    for (int I = 0; I < 1000; ++I) LBoucle.TraiterUnTour(LToujours);
    AEtat.counters["tas_par_connexion"] = static_cast<double>(OctetsTas() - LTasAvant) / KConnexionsInactives;
    AEtat.counters["residents_par_connexion"] = static_cast<double>(OctetsResidents() - LResidentAvant) / KConnexionsInactives;
    // At most 17 checks: none reaches a heartbeat yet.
    for (auto _ : AEtat) LServeur.ControlerActiviteClients();
    LServeur.Desactiver(MDA_Aucun);
  }
}
BENCHMARK(BM_ServeurTcp_ControleActivite10000Inactifs)->Iterations(15)->Unit(benchmark::kMillisecond);

constexpr int KConnexionsAcceptees = 1000;

// Accepting 1,000 connections waiting in the backlog, entries, identifiers and events
// included, against a bare Asio acceptor on the same loop (goal: at least 0.7 times its rate).
void BM_ServeurTcp_Accepter1000(benchmark::State& AEtat) {
  LeverLimiteDescripteurs();
  TClientsEnfant LClients;
  platform::TBouclePrincipale LBoucle;
  TCommunicationTcpServeur LServeur(LBoucle, nullptr);
  LServeur.SetAdresseLocal("127.0.0.1");
  LServeur.Activer();
  const auto LToujours = [](bool, bool) { return true; };
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    LClients.Connecter(LServeur.PortServeur(), KConnexionsAcceptees);
    while (!LClients.Prets(10)) {
    }
    AEtat.ResumeTiming();
    while (LServeur.TableClientConnecte()->NombreArticles() < static_cast<uint32_t>(KConnexionsAcceptees)) LBoucle.TraiterUnTour(LToujours);
    AEtat.PauseTiming();
    LClients.Fermer();
    while (LServeur.TableClientConnecte()->NombreArticles() > 0) LBoucle.TraiterUnTour(LToujours);
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KConnexionsAcceptees);
}
BENCHMARK(BM_ServeurTcp_Accepter1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AsioBrut_Accepter1000(benchmark::State& AEtat) {
  LeverLimiteDescripteurs();
  TClientsEnfant LClients;
  platform::TBouclePrincipale LBoucle;
  auto& LContexte = *static_cast<boost::asio::io_context*>(LBoucle.Contexte());
  boost::asio::ip::tcp::acceptor LAccepteur(LContexte, {boost::asio::ip::address_v4::loopback(), 0});
  std::vector<boost::asio::ip::tcp::socket> LSockets;
  std::function<void()> LAccepter = [&] {
    LAccepteur.async_accept([&](const boost::system::error_code& E, boost::asio::ip::tcp::socket S) {
      if (E) return;
      LSockets.push_back(std::move(S));
      LAccepter();
    });
  };
  LAccepter();
  const auto LToujours = [](bool, bool) { return true; };
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    LClients.Connecter(LAccepteur.local_endpoint().port(), KConnexionsAcceptees);
    while (!LClients.Prets(10)) {
    }
    AEtat.ResumeTiming();
    while (LSockets.size() < static_cast<size_t>(KConnexionsAcceptees)) LBoucle.TraiterUnTour(LToujours);
    AEtat.PauseTiming();
    LClients.Fermer();
    LSockets.clear();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KConnexionsAcceptees);
  LAccepteur.close();
  LBoucle.TraiterUnTour(LToujours);
}
BENCHMARK(BM_AsioBrut_Accepter1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
