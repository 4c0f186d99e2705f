#include "app/framework/GestionInstancesApplication.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/InformationApplicationEssai_test.h"
#include "platform/VerrouInstance.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TContexteEssai : public TAvecInterfaces<TObjetInterfacable, IContexteExecution> {
public:
  explicit TContexteEssai(std::string A) : TAvecInterfaces(true), FIdentifiant(std::move(A)) {}
  std::string Identifiant() override { return FIdentifiant; }
  std::string Complement() override { return {}; }
  void SetComplement(const std::string&) override {}
  uint8_t Indicateur() override { return 1; }

private:
  std::string FIdentifiant;
};

class GestionInstances : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::path(::testing::TempDir()) / ("instances-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    ::setenv("RUNTIME_DIRECTORY", FDossier.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("RUNTIME_DIRECTORY");
    fs::remove_all(FDossier);
  }
  static TRef<IGestionInstancesApplication> Gestion(const std::string& AContexte, uint32_t AMajeure = 2023) {
    auto* LInfo = Creer<test::TInformationApplicationEssai<>>();
    LInfo->Version = TypeVersion::Create({AMajeure, 0, 1});
    return InterfaceDe<IGestionInstancesApplication>(Creer<TGestionInstancesApplication>(
        InterfaceDe<IInformationApplication>(LInfo),
        InterfaceDe<IContexteExecution>(Creer<TContexteEssai>(AContexte)), true, 1));
  }
  fs::path FDossier;
};

TEST_F(GestionInstances, OneServerPerContextAndVersion) {
  auto LPremier = Gestion("{CTX}");
  EXPECT_EQ(LPremier->GetNom(), "Global\\QvServer 2023 {CTX}");
  EXPECT_EQ(LPremier->GetMessageDiffusion(), 0u);
  EXPECT_FALSE(LPremier->InstanceEnCours(1));
  EXPECT_TRUE(LPremier->PrendreInstance(1));
  auto LSecond = Gestion("{CTX}");
  EXPECT_TRUE(LSecond->InstanceEnCours(1));
  std::string LMessage;
  EXPECT_FALSE(LSecond->PrendreInstanceOuSignaler(1, LMessage, true));
  EXPECT_EQ(LMessage, "Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  EXPECT_TRUE(Gestion("{AUTRE}")->PrendreInstance(1));
  EXPECT_TRUE(Gestion("{CTX}", 2024)->PrendreInstance(1));
  LPremier = nullptr;
  EXPECT_TRUE(Gestion("{CTX}")->PrendreInstance(1));
}

TEST_F(GestionInstances, TheThirdOfThreeSlotsIsHeldWhenTwoAreTaken) {
  auto L1 = Gestion("{CTX}");
  auto L2 = Gestion("{CTX}");
  auto L3 = Gestion("{CTX}");
  ASSERT_TRUE(L1->PrendreInstance(3));
  ASSERT_TRUE(L2->PrendreInstance(3));
  ASSERT_TRUE(L3->PrendreInstance(3));
  std::string LMessage;
  EXPECT_FALSE(Gestion("{CTX}")->PrendreInstanceOuSignaler(3, LMessage, false));
  EXPECT_EQ(LMessage, "Cette application ne peut être lancée que 3 fois sur ce poste.");
  // Slot 3 is the name followed by the digit 3.
  EXPECT_FALSE(platform::TVerrouInstance("Global\\QvServer 2023 {CTX}3").Prendre(true));
  L2 = nullptr;
  EXPECT_TRUE(platform::TVerrouInstance("Global\\QvServer 2023 {CTX}2").Prendre(true));
}

TEST_F(GestionInstances, ASlotIsFreedWhenItsProcessIsKilled) {
  int LTube[2];
  ASSERT_EQ(::pipe(LTube), 0);
  const pid_t LEnfant = ::fork();
  if (LEnfant == 0) {
    const auto LGestion = Gestion("{CTX}");
    const char LPris = LGestion->PrendreInstance(1) ? '1' : '0';
    [[maybe_unused]] auto N = ::write(LTube[1], &LPris, 1);
    ::pause();
    ::_exit(0);
  }
  char LPris = 0;
  ASSERT_EQ(::read(LTube[0], &LPris, 1), 1);
  EXPECT_EQ(LPris, '1');
  EXPECT_FALSE(Gestion("{CTX}")->PrendreInstance(1));
  ::kill(LEnfant, SIGKILL);
  ::waitpid(LEnfant, nullptr, 0);
  EXPECT_TRUE(Gestion("{CTX}")->PrendreInstance(1));
  ::close(LTube[0]);
  ::close(LTube[1]);
}

}  // namespace
}  // namespace qv
