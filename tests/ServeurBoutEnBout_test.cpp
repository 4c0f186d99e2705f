// The data server program started as its users start it: in a console with the option that
// allows it, or as a service under a manager listening on NOTIFY_SOCKET; its journals, its
// state trace, its planning base and the system journal's lines, read by other tools.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <sys/un.h>
#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/files/DossierSpecial.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/OutilExterne_test.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* KContexte = "{3C5A7E91-2B4D-4F6A-8C0E-1D3F5B7A9C2E}";

std::string Lire(const fs::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  std::stringstream L;
  L << F.rdbuf();
  return L.str();
}

// A datagram socket standing for the system journal or the service manager.
class TSocketEcoute {
public:
  explicit TSocketEcoute(std::string AChemin) : FChemin(std::move(AChemin)) {
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    FChemin.copy(A.sun_path, sizeof(A.sun_path) - 1);
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof(A)) != 0) throw std::runtime_error("bind " + FChemin);
  }
  ~TSocketEcoute() { ::close(FSocket); }
  const std::string& Chemin() const { return FChemin; }
  // Every datagram received so far, in order.
  const std::vector<std::string>& Recus() {
    char LTampon[4096];
    for (;;) {
      const ssize_t N = ::recv(FSocket, LTampon, sizeof(LTampon), MSG_DONTWAIT);
      if (N < 0) break;
      FRecus.emplace_back(LTampon, static_cast<size_t>(N));
    }
    return FRecus;
  }
  bool Contient(const std::string& ATexte) {
    for (const std::string& L : Recus())
      if (L.find(ATexte) != std::string::npos) return true;
    return false;
  }

private:
  std::string FChemin;
  int FSocket = -1;
  std::vector<std::string> FRecus;
};

// One run of the program in the test's tree.
class TServeur {
public:
  TServeur(const std::vector<std::string>& AArguments, const std::vector<std::string>& AEnvironnement) {
    FPid = ::fork();
    if (FPid == 0) {
      for (const std::string& V : AEnvironnement) ::putenv(const_cast<char*>(V.c_str()));
      std::vector<char*> LArguments{const_cast<char*>(QV_CHEMIN_QVSERVER)};
      for (const std::string& A : AArguments) LArguments.push_back(const_cast<char*>(A.c_str()));
      LArguments.push_back(nullptr);
      ::execv(QV_CHEMIN_QVSERVER, LArguments.data());
      ::_exit(127);
    }
  }
  ~TServeur() {
    if (FPid > 0 && !FStatut) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
  }
  void Signaler(int ASignal) { ::kill(FPid, ASignal); }
  // The exit status; -1 when it did not end within the limit.
  int Attendre(std::chrono::seconds ALimite = 120s) {
    const auto LFin = std::chrono::steady_clock::now() + ALimite;
    while (!FStatut && std::chrono::steady_clock::now() < LFin) {
      int S = 0;
      if (::waitpid(FPid, &S, WNOHANG) == FPid) FStatut = WIFEXITED(S) ? WEXITSTATUS(S) : 128 + WTERMSIG(S);
      else std::this_thread::sleep_for(20ms);
    }
    return FStatut ? *FStatut : -1;
  }
  bool EnCours() { return Attendre(0s) == -1; }

private:
  pid_t FPid = -1;
  std::optional<int> FStatut;
};

// A loopback port free when asked: each run listens on its own, as tests run side by side.
uint16_t PortLibre() {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t L = sizeof(A);
  const bool LOk = ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)) == 0 &&
                   ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L) == 0;
  ::close(S);
  return LOk ? ntohs(A.sin_port) : 0;
}

// Whether something accepts connections on the loopback port.
bool Ecoute(uint16_t APort) {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  A.sin_port = htons(APort);
  const bool LOk = ::connect(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)) == 0;
  ::close(S);
  return LOk;
}

template <class F>
bool AttendreQue(F ACondition, std::chrono::seconds ALimite = 120s) {
  const auto LFin = std::chrono::steady_clock::now() + ALimite;
  while (std::chrono::steady_clock::now() < LFin) {
    if (ACondition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return ACondition();
}

class ServeurBoutEnBout : public ::testing::Test {
protected:
  ServeurBoutEnBout() {
    fs::create_directories(D / "donnees");
    fs::create_directories(D / "config");
    fs::create_directories(D / "run");
    Environnement = {"XDG_DATA_HOME=" + (D / "donnees").string(), "XDG_CONFIG_HOME=" + (D / "config").string(),
                     "XDG_RUNTIME_DIR=" + (D / "run").string(), "QV_JOURNAL_SYSTEME=" + JournalSysteme.Chemin()};
    // The program's private folder, as the program computes it from its own path.
    ::setenv("XDG_DATA_HOME", (D / "donnees").c_str(), 1);
    const std::string LPrive = RepertoireInterneApplication(QV_CHEMIN_QVSERVER);
    ::unsetenv("XDG_DATA_HOME");
    fs::create_directories(LPrive);
    std::ofstream(LPrive + "Options CommunProduits.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>\n"
           "  <Boolean nom=\"autoriserlancementserveursansservicent\" val=\"-1\"/>\n</Options>\n";
    platform::TMagasinParametres((D / "config/QvServer/parametres.xml").string())
        .EcrireValeur("Software\\Vexor Systemes\\Traces", "EtatsServeur", "1");
    platform::TMagasinParametres((D / "config/QvServer/parametres.xml").string())
        .EcrireValeur("Software\\Vexor Systemes\\QvServer", "PortTcpEcoute", std::to_string(Port));
  }
  // The data folder of the planning, found under the data root.
  fs::path DossierDonnees() {
    std::error_code E;
    for (fs::recursive_directory_iterator I(D / "donnees", E), LFin; !E && I != LFin; I.increment(E))
      if (I->path().filename() == KContexte) return I->path();
    return {};
  }
  std::string Trace() { return Lire(DossierDonnees() / "Debug/Etats.traces"); }
  std::string MessagesHistorique() {
    const fs::path LJournal = DossierDonnees() / "Journaux/JournalOperations/JournalOperations.xml";
    if (!fs::exists(LJournal)) return {};
    return test::EnTexte(test::ExecuterOutil("xmllint --xpath \"//EVENT[CATEGORIE='HIST']/MESSAGE\" '" + LJournal.string() +
                                             "' 2>/dev/null"));
  }

  test::TDossierTemporaireEssai D;
  // The data server's port, given through the settings.
  uint16_t Port = PortLibre();
  TSocketEcoute JournalSysteme{(D / "journal.sock").string()};
  std::vector<std::string> Environnement;
};

TEST_F(ServeurBoutEnBout, DemarreMetSonPlanningEnServiceEtSArreteProprementSurSIGTERM) {
  TServeur S({"-Serveur", KContexte}, Environnement);
  ASSERT_TRUE(AttendreQue([&] { return Trace().find("à ServeurActif") != std::string::npos; })) << Trace();
  ASSERT_TRUE(AttendreQue([&] { return MessagesHistorique().find("Redémarrage du serveur") != std::string::npos; }));
  EXPECT_TRUE(Ecoute(Port));
  S.Signaler(SIGTERM);
  EXPECT_EQ(S.Attendre(), 0);
  EXPECT_FALSE(Ecoute(Port));
  const std::string LMessages = MessagesHistorique();
  const size_t LRedemarrage = LMessages.find("Redémarrage du serveur");
  ASSERT_NE(LRedemarrage, std::string::npos) << LMessages;
  EXPECT_NE(LMessages.find("Arrêt du serveur", LRedemarrage), std::string::npos) << LMessages;
  // The planning base, written by the server, walked by another reader.
  const fs::path LBase = DossierDonnees() / "Planning.qvb";
  ASSERT_TRUE(fs::exists(LBase));
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  const std::string LSortie = test::EnTexte(test::ExecuterOutil("python3 '" + LScript + "' < '" + LBase.string() + "'"));
  EXPECT_NE(LSortie.find("sections"), std::string::npos) << LSortie;
}

TEST_F(ServeurBoutEnBout, UnSecondServeurDuMemeContexteSortAvec102EtLeDitAuJournalSysteme) {
  TServeur S1({"-Serveur", KContexte}, Environnement);
  ASSERT_TRUE(AttendreQue([&] { return Trace().find("à ServeurActif") != std::string::npos; }));
  TServeur S2({"-Serveur", KContexte}, Environnement);
  EXPECT_EQ(S2.Attendre(), 102);
  EXPECT_TRUE(AttendreQue([&] {
    return JournalSysteme.Contient(std::string("Un autre serveur fonctionne déjà dans le contexte d'exécution ") + KContexte + ".");
  }, 5s));
  EXPECT_TRUE(S1.EnCours());
  S1.Signaler(SIGTERM);
  EXPECT_EQ(S1.Attendre(), 0);
}

TEST_F(ServeurBoutEnBout, EnServiceLeGestionnaireApprendQueLeServeurEstPretPuisQuIlSArrete) {
  TSocketEcoute LGestionnaire((D / "notify.sock").string());
  std::vector<std::string> LEnvironnement = Environnement;
  LEnvironnement.push_back("NOTIFY_SOCKET=" + LGestionnaire.Chemin());
  TServeur S({"-Serveur", KContexte, "-svc"}, LEnvironnement);
  ASSERT_TRUE(AttendreQue([&] { return LGestionnaire.Contient("READY=1"); }));
  S.Signaler(SIGTERM);
  EXPECT_EQ(S.Attendre(), 0);
  const std::vector<std::string>& LRecus = LGestionnaire.Recus();
  size_t LPret = LRecus.size(), LArret = LRecus.size();
  for (size_t I = 0; I < LRecus.size(); ++I) {
    if (LRecus[I].find("READY=1") != std::string::npos && LPret == LRecus.size()) LPret = I;
    if (LRecus[I].find("STOPPING=1") != std::string::npos && LArret == LRecus.size()) LArret = I;
  }
  EXPECT_LT(LPret, LArret);
  EXPECT_LT(LArret, LRecus.size());
}

TEST_F(ServeurBoutEnBout, EnServiceSansContexteLeServeurSortAvec1EtLeDitAuJournalSysteme) {
  TServeur S({"-svc"}, Environnement);
  EXPECT_EQ(S.Attendre(), 1);
  EXPECT_TRUE(AttendreQue([&] {
    return JournalSysteme.Contient("ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
  }, 5s));
}

}  // namespace
}  // namespace qv
