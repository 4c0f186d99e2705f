// The communication service's costs against what it is built on: a message going back and
// forth over a Unix socket through a client and a server service (the main thread hands
// each message to a communication thread and takes the echo back from one: two thread hops a
// side), against the same framed bytes going back and forth between two threads over a bare
// socket pair.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "comm/transport/CommunicationEssai_test.h"

namespace {

using namespace qv;

bool EchangerTout(int ADescripteur, uint8_t* AOctets, size_t ATaille, bool AEcrire) {
  for (size_t LFait = 0; LFait < ATaille;) {
    const ssize_t N = AEcrire ? ::send(ADescripteur, AOctets + LFait, ATaille - LFait, MSG_NOSIGNAL)
                              : ::recv(ADescripteur, AOctets + LFait, ATaille - LFait, 0);
    if (N <= 0) return false;
    LFait += static_cast<size_t>(N);
  }
  return true;
}

void BM_SocketBrute_AllerRetour(benchmark::State& AEtat) {
  const size_t LTaille = static_cast<size_t>(AEtat.range(0)) + KTailleEnTeteMessage;
  int LPaire[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, LPaire) != 0) return AEtat.SkipWithError("socketpair");
  std::thread LEcho([&] {
    TypeOctets L(LTaille);
    while (EchangerTout(LPaire[1], L.data(), L.size(), false) && EchangerTout(LPaire[1], L.data(), L.size(), true)) {
    }
  });
  TypeOctets LMessage(LTaille, 0x5A);
  for (auto _ : AEtat) {
    EchangerTout(LPaire[0], LMessage.data(), LMessage.size(), true);
    EchangerTout(LPaire[0], LMessage.data(), LMessage.size(), false);
  }
  ::shutdown(LPaire[0], SHUT_RDWR);
  LEcho.join();
  ::close(LPaire[0]);
  ::close(LPaire[1]);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LTaille) * 2);
}
BENCHMARK(BM_SocketBrute_AllerRetour)->Arg(64)->Arg(65536)->UseRealTime();

// The server's subscriber sends every message back on its channel.
class TEcho : public test::TAbonneJournal {
public:
  void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) override { Service->DemanderEnvoiDonnees(ACanal, ADonnees, 0); }
  IServiceCommunication* Service = nullptr;
};

// The client's subscriber counts what comes back.
class TRetour : public test::TAbonneJournal {
public:
  void TraiterReceptionDonnees(TypeCanal, TypeOctets&) override { ++Recus; }
  int64_t Recus = 0;
};

// A service registered for the idle passes, its subscriber, and its stop at the end.
struct TServiceBanc {
  TRef<IServiceCommunication> Service;
  TServiceBanc(TRef<IPointDAttacheCanauxCommunication> APoint, const TRef<IAttente>& AAttente, IAbonneServiceCommunication* AAbonne)
      : Service(CreerServiceCommunication(std::move(APoint), AAttente, true)) {
    Service->GetInvocateur()->Abonner(TRef<IAbonneServiceCommunication>(AAbonne));
    TServicesApplication::Ajouter(Service.Get(), dsiIdle, psiIndifferent, false);
    Service->SetActif(true);
  }
  ~TServiceBanc() {
    Service->SetActif(false);
    TServicesApplication::Enlever(Service.Get());
  }
};

void BM_ServicesCommunication_AllerRetour(benchmark::State& AEtat) {
  test::TDossierTemporaireEssai LDossier;
  const std::string LChemin = (LDossier / "echo").string();
  const TRef<IAttente> LAttente = InterfaceDe<IAttente>(Creer<TAttenteBloquante>(true));
  const TRef<TEcho> LEcho(Creer<TEcho>());
  const TRef<TRetour> LRetour(Creer<TRetour>());
  TServiceBanc LServeur(InterfaceDe<IPointDAttacheCanauxCommunication>(
                            Creer<TPointDAttacheServeurTubesNommes>(LChemin, 0x40080003, 0, 255, 65536, 65536, 50, "")),
                        LAttente, LEcho.Get());
  LEcho->Service = LServeur.Service.Get();
  TServiceBanc LClient(InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(LChemin, 0xC0000000, 0)),
                       LAttente, LRetour.Get());
  const auto LAttendre = [&](const std::function<bool()>& APredicat) {
    const TRef<IConditionFinDAttente> LCondition(Creer<test::TConditionPredicat>(APredicat));
    LAttente->Attendre(LCondition.Get(), 1000);
  };
  LAttendre([&] { return !LRetour->Canaux.empty(); });
  if (LRetour->Canaux.empty()) return AEtat.SkipWithError("pas de canal");
  const TypeCanal LCanal = LRetour->Canaux[0];
  const TypeOctets LMessage(static_cast<size_t>(AEtat.range(0)), 0x5A);
  for (auto _ : AEtat) {
    const int64_t LAttendu = LRetour->Recus + 1;
    TypeOctets L = LMessage;
    LClient.Service->DemanderEnvoiDonnees(LCanal, L, 0);
    LAttendre([&] { return LRetour->Recus >= LAttendu; });
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LMessage.size() + KTailleEnTeteMessage) * 2);
}
BENCHMARK(BM_ServicesCommunication_AllerRetour)->Arg(64)->Arg(65536)->UseRealTime();

}  // namespace
