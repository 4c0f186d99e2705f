#include "app/framework/ServiceControlManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/framework/ParametresServiceNT.h"
#include "core/base/Exceptions.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "model/domains/OutilsTests.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A fake systemctl, first on PATH: it appends its arguments to "appels" and answers "show"
// from the file "etat" (the lines to print; the unit is unknown when the file is missing).
constexpr const char* KFauxSystemctl = R"(#!/usr/bin/env python3
import os, sys
d = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(d, "appels"), "a") as f:
    f.write(" ".join(sys.argv[1:]) + "\n")
if sys.argv[1] == "show":
    p = os.path.join(d, "etat")
    print(open(p).read() if os.path.exists(p) else "LoadState=not-found\nActiveState=inactive\nExecMainStatus=0")
if sys.argv[1] == "start" and os.path.exists(os.path.join(d, "etat_apres_start")):
    os.replace(os.path.join(d, "etat_apres_start"), os.path.join(d, "etat"))
sys.exit(int(open(os.path.join(d, "statut")).read()) if os.path.exists(os.path.join(d, "statut")) else 0)
)";

class ServiceControlManager : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::path(::testing::TempDir()) / ("scm-" + std::to_string(::getpid()));
    fs::create_directories(FDossier / "unites");
    std::ofstream(FDossier / "systemctl") << KFauxSystemctl;
    fs::permissions(FDossier / "systemctl", fs::perms::owner_all);
    FAncienPath = std::getenv("PATH");
    ::setenv("PATH", (FDossier.string() + ":" + FAncienPath).c_str(), 1);
    TServiceControlManager::SetDossierUnites((FDossier / "unites").string());
  }
  void TearDown() override {
    ::setenv("PATH", FAncienPath.c_str(), 1);
    TServiceControlManager::SetDossierUnites(TServiceControlManager::KDossierUnitesParDefaut);
    fs::remove_all(FDossier);
  }
  std::string Lire(const std::string& ANom) {
    std::ifstream F(FDossier / ANom);
    std::stringstream L;
    L << F.rdbuf();
    return L.str();
  }
  void Ecrire(const std::string& ANom, const std::string& ATexte) { std::ofstream(FDossier / ANom) << ATexte; }

  fs::path FDossier;
  std::string FAncienPath;
};

TEST_F(ServiceControlManager, DataServerIdentityMatchesTheIndependentCrc) {
  auto* LInfo = Creer<test::TInformationApplicationEssai<>>();
  LInfo->Version = TypeVersion::Create({2024, 1, 0, 0});
  const TRef<IInformationApplication> LRefInfo = InterfaceDe<IInformationApplication>(LInfo);
  const std::string LContextes[] = {"{6F5AD178-1007-4963-ADCE-607F94EAE09D}", "{00000000-0000-0000-0000-000000000001}"};
  std::string LIdents[2];
  for (int I = 0; I < 2; ++I) {
    const auto L = CreerParametresServiceNTServeurDonnees(LRefInfo, nullptr, LContextes[I], "/opt/qv/QvServer");
    const std::string LCrc = tests::ExecuterPython(
        "import zlib; c = '" + LContextes[I] + "'\n"
        "print('%X' % (zlib.crc32(c.encode('utf-16-le'), 0xFFFFFFFF) ^ 0xFFFFFFFF), end='')");
    LIdents[I] = L->GetIdent();
    EXPECT_EQ(LIdents[I], "QVSERVER20241Service" + LCrc);
    EXPECT_EQ(L->GetTitre(), "Serveur QV 20241 " + LContextes[I] + " (" + LCrc + ")");
    EXPECT_EQ(L->GetParametresLigneDeCommande(), " -Serveur \"" + LContextes[I] + "\"");
  }
  EXPECT_NE(LIdents[0], LIdents[1]);
}

TEST_F(ServiceControlManager, InstallWritesAUnitThatConfigparserReads) {
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("QVSERVER20241ServiceAB12", "Serveur QV 100%", "Gestion",
                                                         "/opt/q v/QvServer", " -Serveur \"{C1}\"", {"a", "b"}, true,
                                                         false));
  EXPECT_EQ(Lire("appels"), "daemon-reload\nenable -- QVSERVER20241ServiceAB12.service\n");
  const std::string LUnite = (FDossier / "unites" / "QVSERVER20241ServiceAB12.service").string();
  const std::string LSortie = tests::ExecuterPython(
      "import configparser, shlex\n"
      "c = configparser.ConfigParser(interpolation=None); c.optionxform = str\n"
      "c.read('" + LUnite + "')\n"
      "s = c['Service']\n"
      "print(c['Unit']['Description']); print(c['Unit']['Requires'])\n"
      "print(shlex.split(s['ExecStart'])); print(s['Type'], s['Restart'], s['RestartPreventExitStatus'])");
  EXPECT_EQ(LSortie,
            "Vexor - Serveur QV 100%%\na.service b.service\n"
            "['/opt/q v/QvServer', '-Serveur', '{C1}', '-svc']\nnotify on-failure 101 102\n");
}

TEST_F(ServiceControlManager, ValuesThatCouldAddDirectivesAreRefused) {
  const std::string LRefuses[] = {"titre\nExecStartPre=/bin/sh", "a\rb", std::string("a\0b", 3), "\x1b"};
  for (const auto& LValeur : LRefuses) {
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("S1", LValeur, "d", "/x", "", {}, true, false));
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("S1", "t", "d", "/x" + LValeur, "", {}, true, false));
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("S1", "t", "d", "/x", "", {"a" + LValeur}, true, false));
  }
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("../S1", "t", "d", "/x", "", {}, true, false));
  EXPECT_TRUE(fs::is_empty(FDossier / "unites"));
}

TEST_F(ServiceControlManager, StatesComeFromSystemctlShow) {
  const struct {
    const char* Etat;
    uint32_t Attendu;
  } LCas[] = {{nullptr, 0},
              {"LoadState=loaded\nActiveState=active\nExecMainStatus=0", SERVICE_RUNNING},
              {"LoadState=loaded\nActiveState=failed\nExecMainStatus=102", SERVICE_STOPPED},
              {"LoadState=loaded\nActiveState=deactivating\nExecMainStatus=0", SERVICE_STOP_PENDING},
              {"LoadState=loaded\nActiveState=activating\nExecMainStatus=0", SERVICE_START_PENDING}};
  for (const auto& C : LCas) {
    fs::remove(FDossier / "etat");
    if (C.Etat) Ecrire("etat", C.Etat);
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("S1"), C.Attendu) << (C.Etat ? C.Etat : "absent");
  }
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("S1") == false);
}

TEST_F(ServiceControlManager, AStartThatEndsWithStatus102AnswersFalseAnd1002) {
  Ecrire("etat", "LoadState=loaded\nActiveState=inactive\nExecMainStatus=0");
  Ecrire("etat_apres_start", "LoadState=loaded\nActiveState=failed\nExecMainStatus=102");
  uint32_t LEtat = 0;
  int32_t LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("S1", SERVICE_RUNNING, nullptr, LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  EXPECT_EQ(LCode, 1002);
  EXPECT_NE(Lire("appels").find("start --no-block -- S1.service\n"), std::string::npos);
}

TEST_F(ServiceControlManager, FailuresRaiseTheInternalErrorWithTheAction) {
  uint32_t LEtat = 0;
  int32_t LCode = 0;
  try {
    TServiceControlManager::ChangerEtatServiceNT("S1", SERVICE_RUNNING, nullptr, LEtat, LCode);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(std::string(E.what()).rfind("Erreur interne (OpenService, 0x00000002) : ", 0), 0u) << E.what();
  }
  Ecrire("etat", "LoadState=loaded\nActiveState=inactive\nExecMainStatus=0");
  Ecrire("statut", "5");
  try {
    TServiceControlManager::ChangerEtatServiceNT("S1", SERVICE_RUNNING, nullptr, LEtat, LCode);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(std::string(E.what()).rfind("Erreur interne (OpenSCManager, 0x00000005)", 0), 0u) << E.what();
  }
}

}  // namespace
}  // namespace qv
