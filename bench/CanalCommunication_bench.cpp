// A no-op remote call (Compter of an empty byte array, answered under the channel key) over
// an enciphered channel of the communication service, on a Unix socket and on the TCP
// endpoint, against the same call over the TCP client/server stack of the data server, in
// the same run. Goal: the channel at most twice the TCP stack's time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "comm/canal/CanalEssai_test.h"
#include "comm/reseau/ReseauEssai_test.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/FichiersEssai_test.h"

namespace {

using namespace qv;

void AppelsCanal(benchmark::State& AEtat, TRef<IPointDAttacheCanauxCommunication> AServeur,
                 const std::function<TRef<IPointDAttacheCanauxCommunication>()>& AClient) {
  const TRef<IAttente> LAttente(Creer<TAttenteBloquante>(true));
  test::TExtremiteCanal LServeur(std::move(AServeur), test::KFonctionsServeurCanal, KVersionProtocoleCanal, 0, LAttente);
  LServeur.Connecteur->Activer(true);
  test::TExtremiteCanal LClient(AClient(), test::KFonctionsClientCanal, KVersionProtocoleCanal, 0, LAttente);
  LClient.Connecteur->Activer(true);
  const TRef<IInterlocuteur> LImage = LClient.AttendreImage(test::KFonctionsServeurCanal);
  if (!LImage) return AEtat.SkipWithError("pas d'image du serveur");
  const TRef<IServiceEssaiCanal> LService = test::ServiceDistant<IServiceEssaiCanal>(LClient.Interlocuteur.Get(), test::KFonctionsServeurCanal);
  TSortie<TypeOctets> LCle;
  LService->OuvrirSession(LCle);
  DefinirCleCanalServeur(LImage.Get(), LCle.Valeur);
  const TypeOctets LVide;
  for (auto _ : AEtat) benchmark::DoNotOptimize(LService->Compter(LVide));
}

void BM_AppelVide_CanalTube(benchmark::State& AEtat) {
  test::TDossierTemporaireEssai LDossier;
  const std::string LChemin = (LDossier / "canal").string();
  AppelsCanal(AEtat,
              InterfaceDe<IPointDAttacheCanauxCommunication>(
                  Creer<TPointDAttacheServeurTubesNommes>(LChemin, 0x40080003, 0, 255, 65536, 65536, 50, "")),
              [&] { return InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(LChemin, 0xC0000000, 0)); });
}
BENCHMARK(BM_AppelVide_CanalTube)->UseRealTime();

void BM_AppelVide_CanalTcp(benchmark::State& AEtat) {
  TRef<IFiltreSocketsParAdresseIp> LFiltre(new TFiltreSocketsParAdresseIp(AF_INET));
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("127.0.0.0/8")});
  auto* LPoint = Creer<TPointDAttacheServeurSockets>(ChaineVersAdresseIP(AF_INET, "127.0.0.1:0"), TRef<IFiltreSockets>(LFiltre.Get()), 64);
  const TRef<IPointDAttacheCanauxCommunication> LServeur(InterfaceDe<IPointDAttacheCanauxCommunication>(LPoint));
  AppelsCanal(AEtat, LServeur, [&] {
    // The port is bound once the server's service has started.
    return InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(LPoint->AdresseEcoute()));
  });
}
BENCHMARK(BM_AppelVide_CanalTcp)->UseRealTime();

void BM_AppelVide_PileTcp(benchmark::State& AEtat) {
  platform::TBouclePrincipale LBoucle;
  test::TServeurReseauEssai LServeur(LBoucle);
  test::TClientReseauEssai LClient(LBoucle, LServeur.Port());
  if (!LClient.AttendreImage()) return AEtat.SkipWithError("pas d'image du serveur");
  LClient.DefinirCle(TypeOctets(16, 0x42));
  const TRef<IServiceEssaiReseau> LService = LClient.Service();
  const TypeOctets LVide;
  for (auto _ : AEtat) benchmark::DoNotOptimize(LService->Compter(LVide));
}
BENCHMARK(BM_AppelVide_PileTcp)->UseRealTime();

}  // namespace
