#include "app/framework/ServiceNTVexor.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/framework/ApplicationVexor.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/LigneDeCommande.h"
#include "platform/NotificationSystemd.h"

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

// A Python listener plays the service manager (and the system journal): it writes each
// datagram it gets, with the seconds since it started, until it gets "FIN".
constexpr const char* KEcouteur = R"(
import select, socket, sys, time
def ecouter(chemin):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    s.bind(chemin)
    return s
n, j = ecouter(sys.argv[1]), ecouter(sys.argv[2])
open(sys.argv[3] + ".pret", "w").close()
t0 = time.monotonic()
with open(sys.argv[3], "w") as sortie:
    while True:
        prets, _, _ = select.select([n, j], [], [], 20)
        if not prets:
            break
        for s in prets:
            d = s.recv(4096).decode()
            if d == "FIN":
                sys.exit(0)
            sortie.write("%s %.2f %s\n" % ("N" if s is n else "J", time.monotonic() - t0, d.replace("\n", "|")))
            sortie.flush()
)";

class TArretEssai : public TAvecInterfaces<TObjetInterfacable, IGestionArretApp> {
public:
  TArretEssai() : TAvecInterfaces(true) {}
  void ArreterApplication(uint32_t, uintptr_t, intptr_t) override { Demande = true; }
  std::atomic<bool> Demande{false};
};

class ServiceNTVexor : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::path(::testing::TempDir()) / ("service-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    const std::string LNotification = (FDossier / "notify").string();
    const std::string LJournal = (FDossier / "journal").string();
    FSortie = (FDossier / "recu.txt").string();
    const std::string LArguments[] = {"python3", "-c", KEcouteur, LNotification, LJournal, FSortie};
    char* LArgv[] = {const_cast<char*>(LArguments[0].c_str()), const_cast<char*>(LArguments[1].c_str()),
                     const_cast<char*>(LArguments[2].c_str()), const_cast<char*>(LArguments[3].c_str()),
                     const_cast<char*>(LArguments[4].c_str()), const_cast<char*>(LArguments[5].c_str()), nullptr};
    ASSERT_EQ(::posix_spawnp(&FEcouteur, "python3", nullptr, nullptr, LArgv, environ), 0);
    for (int I = 0; I < 3000 && !fs::exists(FSortie + ".pret"); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(FSortie + ".pret"));
    ::setenv("NOTIFY_SOCKET", LNotification.c_str(), 1);
    TSingletonServiceNTVexor::SetCheminJournalSysteme(LJournal);
    TSingletonServiceNTVexor::SetNomFichierSimulation((FDossier / "QvServer.TestServiceWindows").string());
  }
  void TearDown() override {
    platform::NotifierGestionnaireServices("FIN");
    int LStatut = 0;
    ::waitpid(FEcouteur, &LStatut, 0);
    ::unsetenv("NOTIFY_SOCKET");
    TSingletonServiceNTVexor::SetNomFichierSimulation({});
    TSingletonServiceNTVexor::SetCheminJournalSysteme("/dev/log");
    fs::remove_all(FDossier);
  }
  std::vector<std::string> Recu() {
    platform::NotifierGestionnaireServices("FIN");
    int LStatut = 0;
    ::waitpid(FEcouteur, &LStatut, 0);
    std::ifstream F(FSortie);
    std::vector<std::string> L;
    for (std::string LLigne; std::getline(F, LLigne);) L.push_back(LLigne);
    return L;
  }

  fs::path FDossier;
  std::string FSortie;
  pid_t FEcouteur = 0;
};

// What the service does in its child process: start, report running, take SIGTERM, let the
// heartbeat run a while, then finalise as the program's end does.
void ExecuterService(int AAttenteMs) {
  TLigneDeCommande::Definir({"-Serveur", "ctx", "-svc"});
  SetCodeSortieProcessus(0);
  auto* LArret = Creer<TArretEssai>();
  TRef<IGestionArretApp> LRefArret = InterfaceDe<IGestionArretApp>(LArret);
  auto LParametres = CreerParametresServiceNTServeurDonnees(
      InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>()), LRefArret, "ctx", "/x");
  try {
    TSingletonServiceNTVexor::Demarrer(LParametres, 120000);
  } catch (const Exception& E) {
    std::fprintf(stderr, "Demarrer : %s\n", E.what());
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    std::exit(CodeSortieProcessus());
  }
  TSingletonServiceNTVexor::SetStatutDemarre();
  ::kill(::getpid(), SIGTERM);
  while (!LArret->Demande) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(AAttenteMs));
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  std::exit(CodeSortieProcessus());
}

TEST_F(ServiceNTVexor, ReportsRunningThenAStopExtendedEverySecond) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ExecuterService(2600), ::testing::ExitedWithCode(0), "");
  const auto L = Recu();
  ASSERT_GE(L.size(), 4u);
  EXPECT_NE(L[0].find("READY=1"), std::string::npos) << L[0];
  EXPECT_NE(L[1].find("STOPPING=1|EXTEND_TIMEOUT_USEC=120000000"), std::string::npos) << L[1];
  double LPrecedent = std::stod(L[1].substr(2));
  for (size_t I = 2; I < L.size(); ++I) {
    EXPECT_EQ(L[I].substr(0, 2), "N ");
    EXPECT_NE(L[I].find(" EXTEND_TIMEOUT_USEC=120000000"), std::string::npos) << L[I];
    const double LInstant = std::stod(L[I].substr(2));
    EXPECT_NEAR(LInstant - LPrecedent, 1.0, 0.6);
    LPrecedent = LInstant;
  }
}

TEST_F(ServiceNTVexor, SimulatedUpdateStopExitsWith100AndJournals1000) {
  std::ofstream(FDossier / "QvServer.TestServiceWindows") << "[ApresDemarrage]\nRaisonArret=RA_MiseAJour\n";
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ExecuterService(0), ::testing::ExitedWithCode(100), "");
  const auto L = Recu();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].substr(0, 2), "J ");
  EXPECT_NE(L[0].find("1000"), std::string::npos) << L[0];
}

TEST(ServiceNTVexorSansSvc, EveryReportIsSkippedAndControlsAreAnswered) {
  TLigneDeCommande::Definir({"-Serveur", "ctx"});
  TServiceNTVexor L(nullptr, 120000);
  EXPECT_FALSE(L.EstLance());
  L.SetStatutDemarre();
  EXPECT_EQ(L.Etat(), 0u);
  EXPECT_EQ(L.CtrlHandler(TServiceNTVexor::SERVICE_CONTROL_INTERROGATE), 0u);
  EXPECT_EQ(L.CtrlHandler(2), TServiceNTVexor::ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(L.CtrlHandler(TServiceNTVexor::SERVICE_CONTROL_STOP), 0u);
  EXPECT_EQ(L.Etat(), 0u);
}

// The heartbeat gives up at its limit, and a stop already pending is not reported again.
TEST_F(ServiceNTVexor, TheHeartbeatStopsAtItsLimit) {
  TLigneDeCommande::Definir({"-svc"});
  {
    TServiceNTVexor L(nullptr, 5000, 100, 350);
    L.Demarrer();
    L.SetStatutArretEnCours(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    L.SetStatutArretEnCours(7000);
    EXPECT_EQ(L.Etat(), SERVICE_STOP_PENDING);
    L.SetStatutArrete();
    EXPECT_EQ(L.Etat(), SERVICE_STOPPED);
  }
  TLigneDeCommande::Definir({});
  const auto LRecu = Recu();
  // Every 100 ms for 350 ms: at most three extensions after the first report, not eight.
  ASSERT_GE(LRecu.size(), 2u);
  ASSERT_LE(LRecu.size(), 4u);
  EXPECT_NE(LRecu[0].find("STOPPING=1|EXTEND_TIMEOUT_USEC=5000000"), std::string::npos) << LRecu[0];
  for (size_t I = 1; I < LRecu.size(); ++I) EXPECT_NE(LRecu[I].find(" EXTEND_TIMEOUT_USEC=5000000"), std::string::npos);
}

TEST(ServiceNTVexorCodes, StopReasonsMapToExitStatusesAndBack) {
  const struct {
    TypeRaisonArretServiceNT Raison;
    uint32_t Code;
    int Statut;
  } LCas[] = {{RA_NonSpecifiee, 0, 0}, {RA_MiseAJour, 1000, 100}, {RA_TropInstancesLancees, 1001, 101},
              {RA_ServeurMemeContexteExecution, 1002, 102}};
  for (const auto& C : LCas) {
    EXPECT_EQ(CodeRaisonArretServiceNT(C.Raison), C.Code);
    EXPECT_EQ(StatutSortieDeCodeService(C.Code), C.Statut);
    EXPECT_EQ(CodeServiceDeStatutSortie(C.Statut), C.Code);
  }
  TypeRaisonArretServiceNT L;
  EXPECT_TRUE(RaisonArretServiceNTDeNom("RA_ServeurMemeContexteExecution", L));
  EXPECT_EQ(L, RA_ServeurMemeContexteExecution);
  EXPECT_FALSE(RaisonArretServiceNTDeNom("RA_Autre", L));
}

}  // namespace
}  // namespace qv
