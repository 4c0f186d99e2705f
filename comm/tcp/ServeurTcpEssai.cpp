// A TCP server for the checks made from another process: it listens on an ephemeral loopback
// port, answers every connection that gets an identifier as the data server does (the
// identifier sent at once), and prints what happens, one line each:
//   PORT <port>
//   CREATION <connection>            SUPPRESSION <connection>|<connection>|…
//   FORMAT <connection> <reason>
// where a connection is "#n" when its description carries its identifier, else the
// description itself. It stops when its standard input closes, or after a minute. With the
// arguments "blacklistage <folder>" the black-listing service guards it at level 3, its
// journals under <folder>; on stopping it writes the connection log and prints
//   LOG <path>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/BlackListageServeurTCP.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "core/base/Horodatage.h"
#include "platform/BouclePrincipale.h"
#include "platform/MinuterieBoucle.h"

namespace {

using namespace qv;

std::string Connexion(const std::string& ANomCanal) {
  const std::string KCle = "\"cnxid\":\"";
  const auto P = ANomCanal.find(KCle);
  if (P == std::string::npos) return ANomCanal;
  const auto LDebut = P + KCle.size();
  return ANomCanal.substr(LDebut, ANomCanal.find('"', LDebut) - LDebut);
}

struct TTemoin {
  void SurMauvaisFormat(std::string ANomCanal, std::string ARaison) {
    std::cout << "FORMAT " << Connexion(ANomCanal) << ' ' << ARaison << std::endl;
  }
};

bool EntreeFermee() {
  pollfd L{STDIN_FILENO, POLLIN, 0};
  if (::poll(&L, 1, 0) <= 0) return false;
  char LOctet;
  return ::read(STDIN_FILENO, &LOctet, 1) <= 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::TBouclePrincipale LBoucle;
  TGestionnaireInvocateursMultiples LGestionnaire(geiAbandonner);
  TTemoin LTemoin;
  LGestionnaire.GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(
      TEvenementMauvaisFormatEchangeDonnees::De<&TTemoin::SurMauvaisFormat>(&LTemoin));
  TCommunicationTcpServeur LServeur(LBoucle, &LGestionnaire);
  LServeur.SetAdresseLocal("127.0.0.1");
  LServeur.SurCommunicationPrete = [&](int32_t AIdentLocal, int32_t AIdentDirect, int32_t, int32_t) {
    LServeur.EnvoyerIdentConnexion(AIdentDirect, AIdentLocal, AIdentDirect, AIdentDirect, AIdentDirect);
  };
  LServeur.SurChangementsClientsConnectes = [](TypeGenreChangementTableCommunication AGenre, const TypeTableauInfosConnexionsTcp& A) {
    if (AGenre != GCTC_Creation && AGenre != GCTC_Suppression) return;
    std::string L = AGenre == GCTC_Creation ? "CREATION " : "SUPPRESSION ";
    for (size_t I = 0; I < A.size(); ++I) L += (I ? "|" : "") + Connexion(A[I].FNomCanal);
    std::cout << L << std::endl;
  };
  TRef<TBlackListageServeurTCP> LBlackListage;
  if (argc == 3 && std::string(argv[1]) == "blacklistage") {
    LBlackListage = TRef<TBlackListageServeurTCP>(Creer<TBlackListageServeurTCP>(
        nullptr, nullptr, nullptr, TypeGenresApplicationsVexor{DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData},
        TypeGenresApplicationsVexor{GAV_Client}, std::string(argv[2]), "connexions_serveur", nullptr));
    LBlackListage->AbonnerServeur(LGestionnaire, &LServeur);
    // As the server object does: a disconnection reported by the communication is an event.
    LServeur.SurDeconnexion = [&](TCommunicationTcp&, int32_t, int32_t, const std::string& ANomCanal) {
      LGestionnaire.Invocateur<TEvenementDeconnexionServeur>()(ANomCanal);
    };
  }
  try {
    LServeur.Activer();
  } catch (const std::exception& E) {
    std::cerr << E.what() << std::endl;
    return 1;
  }
  std::cout << "PORT " << LServeur.PortServeur() << std::endl;

  const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  platform::TMinuterieBoucle LVeille(LBoucle, 50, [&] {
    if (EntreeFermee() || std::chrono::steady_clock::now() > LFin) LBoucle.Quitter();
  });
  LVeille.SetActive(true);
  LBoucle.Executer({});
  if (LBlackListage) {
    LBlackListage->Log().EcrireSuivi();
    std::cout << "LOG " << LBlackListage->Log().CheminFichier(Maintenant()) << std::endl;
  }
  LServeur.Desactiver(MDA_Aucun);
  return 0;
}
