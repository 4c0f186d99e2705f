#include "app/framework/GestionArret.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/framework/ApplicationVexor.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

class TArretEssai : public TAvecInterfaces<TObjetInterfacable, IGestionArretApp> {
public:
  TArretEssai() : TAvecInterfaces(true) {}
  void ArreterApplication(uint32_t AType, uintptr_t, intptr_t) override { Types.push_back(AType); }
  std::vector<uint32_t> Types;
};

TEST(GestionArret, SeulsLesEvenementsDArretSontTraites) {
  auto* LArret = Creer<TArretEssai>();
  TRef<IGestionArretApp> LRef = InterfaceDe<IGestionArretApp>(LArret);
  TRef<IGestionSignauxArretApp> LSignaux = InterfaceDe<IGestionSignauxArretApp>(Creer<TGestionSignauxArretApp>(LRef));
  for (uint32_t C = 0; C < 9; ++C) EXPECT_EQ(LSignaux->TraiterSignal(C, 0, 0), C <= 2 || C == 5 || C == 6) << C;
  EXPECT_EQ(LArret->Types, (std::vector<uint32_t>{0, 1, 2, 5, 6}));
}

// A program that runs the loop and installs the console's stop signals as the server does.
class TApplicationSignaux : public TApplicationVexorVcl {
public:
  TApplicationSignaux(int ASignal) : TApplicationVexorVcl(nullptr, nullptr, true), FSignal(ASignal) {}
  void Initialize() override {
    TApplicationVexorVcl::Initialize();
    InstallerGestionSignauxArret(InterfaceDe<IGestionArretApp>(Creer<TGestionArretAppGraphique>(Boucle())));
  }
  void Demarrer() override {
    // Once the loop waits, the console asks twice to stop.
    FTravailleur = std::thread([this] {
      while (Boucle().NombreBlocages() == 0) std::this_thread::yield();
      ::kill(::getpid(), FSignal);
      ::kill(::getpid(), FSignal);
    });
  }
  void Arreter() override {
    FTravailleur.join();
    std::fputs("Arreter\n", stderr);
    TApplicationVexorVcl::Arreter();
  }
  void Finaliser() override {
    InstallerGestionSignauxArret(nullptr);
    std::fputs("Finaliser\n", stderr);
    TApplicationVexorVcl::Finaliser();
  }

private:
  int FSignal;
  std::thread FTravailleur;
};

void ExecuterJusquAuSignal(int ASignal) {
  auto* A = Creer<TApplicationSignaux>(ASignal);
  A->Execute();
  TObjet::Liberer(A);
  std::exit(CodeSortieProcessus());
}

TEST(GestionArret, UnSignalDArretTermineProprementLeProgramme) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int LSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(LSignal);
    EXPECT_EXIT(ExecuterJusquAuSignal(LSignal), ::testing::ExitedWithCode(0), "Arreter\nFinaliser\n");
  }
}

}  // namespace
}  // namespace qv
