// The TCP protocol's costs against what it is built on: a 64-byte network order going back
// and forth on loopback through two communications on the main loop, against the same bytes
// through bare readiness waits on the same loop; and a 1 MiB compressed order framed and
// decoded, against zlib compressing and inflating the same bytes alone.
#include <benchmark/benchmark.h>
#include <netinet/tcp.h>
#include <zlib.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <random>

#include "comm/tcp/CommunicationTcpEssai_test.h"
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
