#include "comm/tcp/CommunicationTcpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/CommunicationTcpEssai_test.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/BufferDynamique.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

// A server written with plain socket calls, so that the client is checked frame by frame.
class CommunicationTcpClient : public ::testing::Test {
protected:
  CommunicationTcpClient() {
    FGestionnaire.GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(
        TEvenementMauvaisFormatEchangeDonnees::De<&CommunicationTcpClient::SurMauvaisFormat>(this));
    FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LTaille = sizeof(LAdresse);
    ::bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), LTaille);
    ::listen(FEcoute, 4);
    ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
    FPort = ntohs(LAdresse.sin_port);
    FClient.SetPortDistant(FPort);
    FClient.SurConnexion = [this](TCommunicationTcp&, int32_t AIdent, int32_t) { FConnexions.push_back(AIdent); };
    FClient.SurDeconnexion = [this](TCommunicationTcp&, int32_t AIdent, int32_t, const std::string&) { FDeconnexions.push_back(AIdent); };
  }
  ~CommunicationTcpClient() override {
    if (FServeur >= 0) ::close(FServeur);
    ::close(FEcoute);
  }
  void SurMauvaisFormat(std::string, std::string ARaison) { FRaisons.push_back(ARaison); }
  bool Tourner(const std::function<bool()>& ACondition, std::chrono::milliseconds ADuree = std::chrono::milliseconds(2000)) {
    return test::TournerBoucle(FBoucle, ACondition, ADuree);
  }
  void Connecter() {
    ASSERT_TRUE(FClient.Activer());
    ASSERT_TRUE(Tourner([&] {
      if (FServeur < 0) FServeur = ::accept4(FEcoute, nullptr, nullptr, SOCK_NONBLOCK);
      return FServeur >= 0 && FClient.Connecte();
    }));
  }
  void Envoyer(uint32_t AOrdre, int32_t AIdent, TypeOctetsTcp AOctets) {
    TypePiecesOrdre LPieces{std::move(AOctets)};
    const TypeOctetsTcp L = ConstruireTrameOrdre(AIdent, AOrdre, LPieces);
    ASSERT_EQ(::send(FServeur, L.data(), L.size(), MSG_NOSIGNAL), static_cast<ssize_t>(L.size()));
  }
  // The next order the client sent, within two seconds.
  TypeOrdreTcp Recevoir() {
    TypeOrdreTcp L;
    const bool LRecu = Tourner([&] {
      uint8_t LBloc[65536];
      const ssize_t N = ::recv(FServeur, LBloc, sizeof(LBloc), MSG_DONTWAIT);
      if (N > 0) FRecu.Put(LBloc, static_cast<uint32_t>(N));
      return DecoderEnteteTrame(FRecu, L, "serveur") == TypeResultatTrame::trOrdre;
    });
    EXPECT_TRUE(LRecu);
    return L;
  }
  bool RienRecu() {
    Tourner({}, std::chrono::milliseconds(50));
    uint8_t LOctet;
    return ::recv(FServeur, &LOctet, 1, MSG_DONTWAIT) == -1 && errno == EAGAIN && FRecu.GetSize() == 0;
  }

  platform::TBouclePrincipale FBoucle;
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  TCommunicationTcpClient FClient{FBoucle, &FGestionnaire};
  int FEcoute = -1;
  int FServeur = -1;
  uint16_t FPort = 0;
  TBufferDynamique FRecu;
  std::vector<int32_t> FConnexions, FDeconnexions;
  std::vector<std::string> FRaisons;
};

// The handshake: orders carry 0 until the server gives the identifier, then that identifier;
// the client introduces itself once identified.
TEST_F(CommunicationTcpClient, LeClientPrendSonIdentifiantPuisSePresente) {
  FClient.SetAdresseDistant(" 127.0.0.1 ");
  std::vector<int32_t> LPrete;
  FClient.SurCommunicationPrete = [&](int32_t L, int32_t F, int32_t S, int32_t A) { LPrete = {L, F, S, A}; };
  Connecter();
  EXPECT_EQ(FConnexions, std::vector<int32_t>{0});
  sockaddr_in LAdresse{};
  FClient.DemanderIdentConnexion(5, "{}", LAdresse);
  EXPECT_EQ(Recevoir().IdentConnexion, 0);

  Envoyer(CM_ENVOYER_IDENT_CONNEXION, 7, EcrireIdentConnexion({0, 7, 9, 11}));
  const TypeOrdreTcp LHost = Recevoir();
  EXPECT_EQ(LHost.Ordre, CM_ENVOYER_HOST);
  EXPECT_EQ(LHost.IdentConnexion, 7);
  EXPECT_EQ(LPrete, (std::vector<int32_t>{0, 7, 9, 11}));
  EXPECT_EQ(FClient.IdentConnexionDirecte(), 7);
  EXPECT_EQ(FClient.IdentConnexionServeurDonnees(), 9);
  EXPECT_EQ(FClient.IdentConnexionAnnexe(), 11);
  EXPECT_NE(FClient.NomCanal().find(R"("cnxid":"#7")"), std::string::npos) << FClient.NomCanal();
  TEnvoiHostClient LMessage;
  ASSERT_TRUE(LMessage.Deserialiser(LHost.Octets));
  EXPECT_EQ(LMessage.FHost, NomCompletMachine());
  EXPECT_EQ(LMessage.FAdresseServeurDistant, " 127.0.0.1 ");
  EXPECT_EQ(LMessage.FPortServeurDistant, FPort);
  EXPECT_TRUE(LMessage.FConnexionInterne);
  EXPECT_EQ(LMessage.FProcessId, static_cast<uint32_t>(::getpid()));
  EXPECT_GT(LMessage.FTailleBufferReception, 0);

  FClient.NotifierDeconnexionClientPasserelle(12);
  const TypeOrdreTcp LNotif = Recevoir();
  EXPECT_EQ(LNotif.IdentConnexion, 7);
  EXPECT_EQ(LireNotifDeconnexionClientPasserelle(LNotif, ""), 12);

  // An identifier for a client the relay carries changes none of its own and sends nothing.
  std::vector<int32_t> LAffectation;
  FClient.SurAffectationIdentConnexion = [&](int32_t L, int32_t F) { LAffectation = {L, F}; };
  Envoyer(CM_ENVOYER_IDENT_CONNEXION, 7, EcrireIdentConnexion({3, 13, 1, 2}));
  ASSERT_TRUE(Tourner([&] { return !LAffectation.empty(); }));
  EXPECT_EQ(LAffectation, (std::vector<int32_t>{3, 13}));
  EXPECT_EQ(FClient.IdentConnexionDirecte(), 7);
  EXPECT_EQ(FClient.IdentConnexionServeurDonnees(), 9);
  EXPECT_TRUE(RienRecu());

  // The server's host message reaches the handler with the sender's address.
  std::string LPlanning;
  FClient.OnReceptionHostServeur = [&](int32_t AIdent, const sockaddr_in& A, TEnvoiHostServeur& H) {
    EXPECT_EQ(AIdent, 7);
    EXPECT_EQ(ntohl(A.sin_addr.s_addr), INADDR_LOOPBACK);
    LPlanning = H.FNomPlanning;
    return true;
  };
  TEnvoiHostServeur LServeur;
  LServeur.FNomPlanning = "P";
  TypeOctetsTcp LOctets;
  LServeur.Serialiser(VHS_HostServeur, LOctets);
  Envoyer(CM_ENVOYER_HOST, 7, LOctets);
  EXPECT_TRUE(Tourner([&] { return LPlanning == "P"; }));
  EXPECT_TRUE(FRaisons.empty());
}

// A bad frame, or the server going away, deactivates the client; a refused connect is an error.
TEST_F(CommunicationTcpClient, UneFauteOuUneFermetureDesactiventLeClient) {
  Connecter();
  Envoyer(CM_DEMANDER_IDENT_CONNEXION, 0, TypeOctetsTcp(4, 0));  // a server's order only
  ASSERT_TRUE(Tourner([&] { return !FRaisons.empty(); }));
  EXPECT_EQ(FRaisons, std::vector<std::string>{"Ordre réseau 0x110001 non trouvé"});
  EXPECT_FALSE(FClient.Actif());
  EXPECT_FALSE(FClient.Connecte());

  ::close(FServeur);
  FServeur = -1;
  Connecter();
  ::close(FServeur);
  FServeur = -1;
  ASSERT_TRUE(Tourner([&] { return !FClient.Actif(); }));
  EXPECT_EQ(FDeconnexions, std::vector<int32_t>{0});

  ::close(FEcoute);
  FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
  std::vector<int32_t> LErreurs;
  FClient.SurErreurSocket = [&](TCommunicationTcp&, TErrorEvent AEvenement, int32_t& ACode) {
    EXPECT_EQ(AEvenement, eeConnect);
    LErreurs.push_back(ACode);
  };
  ASSERT_TRUE(FClient.Activer());
  ASSERT_TRUE(Tourner([&] { return !LErreurs.empty(); }));
  EXPECT_EQ(LErreurs, std::vector<int32_t>{ECONNREFUSED});
  EXPECT_EQ(FClient.CodeErreur(), ECONNREFUSED);
  EXPECT_FALSE(FClient.Connecte());
  EXPECT_EQ(FConnexions.size(), 2u);
}

// The connect event of a socket that connected to itself: nothing listened on the port it
// asked for, and the system chose that very port for it.
class TClientAutoConnecte : public TCommunicationTcpClient {
public:
  using TCommunicationTcpClient::ConnexionSocket;
  using TCommunicationTcpClient::TCommunicationTcpClient;
};

TEST(CommunicationTcpClientSeul, UnSocketConnecteASoiMemeNEstJamaisSignale) {
  platform::TBouclePrincipale LBoucle;
  TClientAutoConnecte LClient(LBoucle, nullptr);
  std::vector<int32_t> LConnexions;
  LClient.SurConnexion = [&](TCommunicationTcp&, int32_t AIdent, int32_t) { LConnexions.push_back(AIdent); };
  // Bound to a port, then connected to that same port: the system connects the socket to itself.
  const int LDescripteur = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LTaille = sizeof(LAdresse);
  ASSERT_EQ(::bind(LDescripteur, reinterpret_cast<sockaddr*>(&LAdresse), LTaille), 0);
  ASSERT_EQ(::getsockname(LDescripteur, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille), 0);
  ASSERT_EQ(::connect(LDescripteur, reinterpret_cast<sockaddr*>(&LAdresse), LTaille), 0);
  LClient.SetPortDistant(ntohs(LAdresse.sin_port));
  const auto LSocket = TSocketTcp::Adopter(LBoucle, LDescripteur);

  LClient.ConnexionSocket(*LSocket);
  EXPECT_FALSE(LSocket->Connecte());
  EXPECT_FALSE(LClient.Connecte());
  EXPECT_TRUE(LConnexions.empty());
}

TEST_F(CommunicationTcpClient, UnNomDHoteEstResolu) {
  FClient.SetAdresseDistant("localhost");
  Connecter();
  EXPECT_EQ(FClient.AdresseIPSocketServeur(), "127.0.0.1");
}

}  // namespace
}  // namespace qv
