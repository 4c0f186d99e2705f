// Two processes over a channel: the peer program serves the test service over a Unix socket
// or the TCP endpoint, this process is its client.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "comm/canal/CanalEssai_test.h"
#include "comm/transport/CommunicationEssai_test.h"
#include "comm/transport/UtilitairesSockets.h"

namespace qv {
namespace {

using test::KFonctionsClientCanal;
using test::KFonctionsServeurCanal;
using test::TExtremiteCanal;

// The peer program with its arguments; its lines read one by one.
class TPairCanal {
public:
  explicit TPairCanal(std::vector<std::string> AArguments) {
    int LEntree[2], LSortie[2];
    if (::pipe2(LEntree, O_CLOEXEC) != 0 || ::pipe2(LSortie, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    AArguments.insert(AArguments.begin(), QV_PAIR_CANAL_ESSAI);
    std::vector<char*> LArgv;
    for (std::string& A : AArguments) LArgv.push_back(A.data());
    LArgv.push_back(nullptr);
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(LEntree[0], STDIN_FILENO);
      ::dup2(LSortie[1], STDOUT_FILENO);
      ::execv(QV_PAIR_CANAL_ESSAI, LArgv.data());
      ::_exit(127);
    }
    ::close(LEntree[0]);
    ::close(LSortie[1]);
    FEntree = LEntree[1];
    FSortie = ::fdopen(LSortie[0], "r");
  }
  ~TPairCanal() {
    ::close(FEntree);
    int LEtat = 0;
    ::waitpid(FPid, &LEtat, 0);
    std::fclose(FSortie);
  }
  std::string Ligne() {
    char L[128] = {};
    if (!std::fgets(L, sizeof(L), FSortie)) return {};
    std::string R(L);
    if (!R.empty() && R.back() == '\n') R.pop_back();
    return R;
  }
  void Tuer() { ::kill(FPid, SIGKILL); }

private:
  pid_t FPid = -1;
  int FEntree = -1;
  FILE* FSortie = nullptr;
};

// Counts, on the client, the images of the server that go.
class TAbonneImages : public TAbonneInterlocuteurVide {
public:
  void SurSuppressionIdentifiantImage(const TGUID&) override { ++Suppressions; }
  int Suppressions = 0;
};

class CanalDeuxProcessus : public ::testing::Test {
protected:
  std::string Chemin() const { return (FDossier / "canal").string(); }

  // The whole dialogue of a client with the server: proxies under the fixed cipher, the key
  // of a login-like service, calls under it, the call back; then the server is killed
  // during a call.
  void Dialoguer(TExtremiteCanal& AClient, TPairCanal& APair) {
    AClient.Connecteur->Activer(true);
    const TRef<IInterlocuteur> LImage = AClient.AttendreImage(KFonctionsServeurCanal);
    ASSERT_TRUE(LImage);
    const TRef<TAbonneImages> LAbonne(Creer<TAbonneImages>());
    AClient.Interlocuteur->Abonner(TRef<IAbonneInterlocuteur>(LAbonne.Get()));
    const TRef<IServiceEssaiCanal> LService = test::ServiceDistant<IServiceEssaiCanal>(AClient.Interlocuteur.Get(), KFonctionsServeurCanal);
    int32_t LVar = 5;
    TSortie<std::string> LSortie;
    try {
      LService->Calculer(LVar, LSortie);
      ADD_FAILURE() << "appel sans clé";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), KMessageCleChiffrementNonDefinie);
    }
    TSortie<TypeOctets> LCle;
    LService->OuvrirSession(LCle);
    ASSERT_EQ(LCle.Valeur.size(), 16u);
    DefinirCleCanalServeur(LImage.Get(), LCle.Valeur);
    EXPECT_EQ(LService->Calculer(LVar, LSortie), 11);
    EXPECT_EQ(LSortie.Valeur, "x5");
    EXPECT_EQ(LService->Rappeler(7), 22);

    // A call the server never answers ends at the client's maximum delay; the kill that
    // follows takes the server's routes and image away, once.
    try {
      LService->Patienter(60'000);
      ADD_FAILURE() << "pas d'interruption";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), KMessageDureeMaxDepassee);
    }
    EXPECT_EQ(APair.Ligne(), "PATIENTE");
    APair.Tuer();
    EXPECT_TRUE(AClient.Attendre([&] { return !TrouverInterlocuteurConnecte(AClient.Interlocuteur.Get(), KFonctionsServeurCanal); }));
    test::Attendre(*AClient.Attente, [] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(LAbonne->Suppressions, 1);
    EXPECT_TRUE(AClient.Interlocuteur->GetIdentifiantsImage().empty());
    AClient.Interlocuteur->Desabonner(LAbonne.Get());
  }

  test::TDossierTemporaireEssai FDossier;
};

TEST_F(CanalDeuxProcessus, SurUnSocketUnix) {
  TPairCanal LPair({"serveur-tube", Chemin()});
  ASSERT_EQ(LPair.Ligne(), "PRET");
  TExtremiteCanal LClient(
      InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(Chemin(), 0xC0000000, 0)),
      KFonctionsClientCanal, KVersionProtocoleCanal, 300);
  Dialoguer(LClient, LPair);
}

TEST_F(CanalDeuxProcessus, SurLePointDAttacheTcp) {
  TPairCanal LPair({"serveur-tcp"});
  unsigned LPort = 0;
  ASSERT_EQ(std::sscanf(LPair.Ligne().c_str(), "PORT %u", &LPort), 1);
  TExtremiteCanal LClient(InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(
                              ChaineVersAdresseIP(AF_INET, "127.0.0.1:" + std::to_string(LPort)))),
                          KFonctionsClientCanal, KVersionProtocoleCanal, 300);
  Dialoguer(LClient, LPair);
}

TEST_F(CanalDeuxProcessus, UnFiltreSansLaBoucleLocaleRefuseAvantTouteTrame) {
  TPairCanal LPair({"serveur-tcp", "10.0.0.0/8"});
  unsigned LPort = 0;
  ASSERT_EQ(std::sscanf(LPair.Ligne().c_str(), "PORT %u", &LPort), 1);
  TExtremiteCanal LClient(InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(
                              ChaineVersAdresseIP(AF_INET, "127.0.0.1:" + std::to_string(LPort)))),
                          KFonctionsClientCanal);
  const TRef<test::TAbonneJournal> LJournal(Creer<test::TAbonneJournal>());
  LClient.Connecteur->GetInvocateur()->Abonner(TRef<IAbonneServiceCommunication>(LJournal.Get()));
  LClient.Connecteur->Activer(true);
  ASSERT_TRUE(LClient.Attendre([&] { return LJournal->Contient("fermeture"); }));
  EXPECT_TRUE(LJournal->Recus.empty());
  EXPECT_FALSE(TrouverInterlocuteurConnecte(LClient.Interlocuteur.Get(), KFonctionsServeurCanal));
}

}  // namespace
}  // namespace qv
