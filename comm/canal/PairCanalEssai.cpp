// The peer of the channel checks made from another process.
//   serveur-tube <path>          a version-14 pipe server offering the test service; "PRET"
//   serveur-tcp [<allowed block>] the same on a TCP endpoint of 127.0.0.1 (127.0.0.0/8
//                                allowed unless told otherwise); "PORT <port>"
//   client-v3 <folder>           a version-3 client of the older update service's message
//                                pipe, under the folder in place of the runtime one: one call (service {0254ACD5-…}, method 3, an Int32 7 as
//                                parameters), then "REPONSE <hex>" or "ERREUR <message>"
// The servers print "PATIENTE" when a long wait of the test service starts, and stop when
// their standard input closes (or after a minute).
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "comm/canal/CanalEssai_test.h"
#include "comm/canal/TubesServiceMiseAJour.h"
#include "comm/transport/UtilitairesSockets.h"

namespace {

using namespace qv;

bool EntreeFermee() {
  pollfd L{STDIN_FILENO, POLLIN, 0};
  if (::poll(&L, 1, 0) <= 0) return false;
  char LOctet;
  return ::read(STDIN_FILENO, &LOctet, 1) <= 0;
}

void Servir(test::TExtremiteCanal& AServeur) {
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!EntreeFermee() && std::chrono::steady_clock::now() < LFin) AServeur.Attendre([] { return EntreeFermee(); });
}

void AnnoncerPatience() {
  std::cout << "PATIENTE" << std::endl;
}

int ServeurTube(const std::string& AChemin) {
  test::TExtremiteCanal LServeur(
      InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheServeurTubesNommes>(AChemin, 0x40080003, 0, 255, 65536, 65536, 50, "")),
      test::KFonctionsServeurCanal, KVersionProtocoleCanal, 0, nullptr, AnnoncerPatience);
  LServeur.Connecteur->Activer(true);
  std::cout << "PRET" << std::endl;
  Servir(LServeur);
  return 0;
}

int ServeurTcp(const std::string& ABloc) {
  TRef<IFiltreSocketsParAdresseIp> LFiltre(new TFiltreSocketsParAdresseIp(AF_INET));
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString(ABloc)});
  auto* LPoint = Creer<TPointDAttacheServeurSockets>(ChaineVersAdresseIP(AF_INET, "127.0.0.1:0"), TRef<IFiltreSockets>(LFiltre.Get()), 64);
  test::TExtremiteCanal LServeur(InterfaceDe<IPointDAttacheCanauxCommunication>(LPoint), test::KFonctionsServeurCanal,
                                 KVersionProtocoleCanal, 0, nullptr, AnnoncerPatience);
  LServeur.Connecteur->Activer(true);
  const sockaddr_storage LAdresse = LPoint->AdresseEcoute();
  std::cout << "PORT " << ntohs(reinterpret_cast<const sockaddr_in&>(LAdresse).sin_port) << std::endl;
  Servir(LServeur);
  return 0;
}

int ClientV3(const std::string& ADossier) {
  test::TExtremiteCanal LClient(CreerPointDAttacheServiceMiseAJour(true, ADossier), test::KFonctionsClientCanal, KVersionProtocoleCanalV3,
                                5000);
  LClient.Connecteur->Activer(true);
  // The older service's image, made by the channel itself.
  if (!LClient.Attendre([&] { return !LClient.Interlocuteur->GetInterlocuteursAccessibles().empty(); })) {
    std::cout << "ERREUR pas d'image" << std::endl;
    return 1;
  }
  const TGUID LService = LClient.Interlocuteur->GetInterlocuteursAccessibles()[0]->GetIdInterlocuteurOrig();
  TRef<IInvocateurService> LInvocateur;
  LClient.Interlocuteur->GetFabriqueInvocateurs()->Creer(LInvocateur, LClient.Interlocuteur.Get(), LService, 0, 0);
  const TypeOctets LParametres{7, 0, 0, 0};
  TypeOctets LReponse;
  try {
    LInvocateur->Invoquer(LReponse, IServiceEssaiCanal::IID, 3, LParametres, static_cast<int32_t>(AUT_SansDonneesAnnexes | AUT_ChiffrementFixe),
                          false);
  } catch (const std::exception& E) {
    std::cout << "ERREUR " << E.what() << std::endl;
    return 1;
  }
  std::string LHex;
  for (const uint8_t O : LReponse) {
    char L[3];
    std::snprintf(L, sizeof(L), "%02x", O);
    LHex += L;
  }
  std::cout << "REPONSE " << LHex << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string LMode = argc > 1 ? argv[1] : "";
    if (LMode == "serveur-tube" && argc == 3) return ServeurTube(argv[2]);
    if (LMode == "serveur-tcp") return ServeurTcp(argc > 2 ? argv[2] : "127.0.0.0/8");
    if (LMode == "client-v3" && argc == 3) return ClientV3(argv[2]);
    std::cerr << "usage: serveur-tube <chemin> | serveur-tcp [bloc] | client-v3 <dossier>" << std::endl;
    return 2;
  } catch (const std::exception& E) {
    std::cerr << E.what() << std::endl;
    return 1;
  }
}
