#include "comm/transport/ServiceVexorGestionThreadSecondaire.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

// A body that blocks until the test lets it go.
class TThreadBloquant : public TVXThread {
public:
  explicit TThreadBloquant(std::atomic<bool>& ALibere) : TVXThread(nullptr, false), FLibere(ALibere) {}
  ~TThreadBloquant() override { ShutdownThread(); }

protected:
  void Execute() override {
    while (!FLibere) std::this_thread::yield();
  }

private:
  std::atomic<bool>& FLibere;
};

class TServiceEssai : public TServiceTraitementLongBloquantThreadSecondaire {
public:
  explicit TServiceEssai(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
  void Lancer(std::atomic<bool>& ALibere) {
    FThread.reset(Creer<TThreadBloquant>(ALibere));
    FThread->Start();
    AbonnerIdle();
  }
  bool EchouerResultat = false;
  TVXThread* Thread() const { return FThread.get(); }

protected:
  void TraiterResultat() override {
    FJournal.push_back(FThread && FThread->Finished() ? "résultat" : "résultat sans thread");
    if (EchouerResultat) throw Exception("résultat refusé");
  }
  void TerminerTraitement() override { FJournal.push_back(FThread ? "fin avec thread" : "fin"); }

private:
  std::vector<std::string>& FJournal;
};

struct ThreadSecondaire : ::testing::Test {
  ~ThreadSecondaire() override { TServicesApplication::Arreter(); }
  std::vector<std::string> FJournal;
  std::atomic<bool> FLibere = false;
  TRef<TServiceEssai> FService{Creer<TServiceEssai>(FJournal)};
};

TEST_F(ThreadSecondaire, LeResultatEstPrisUneFoisSurLaPasseQuiSuitLaFinDuThread) {
  FService->Lancer(FLibere);
  for (int I = 0; I < 3; ++I) EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_TRUE(FService->GetActif());
  FLibere = true;
  FService->Thread()->WaitFor();
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"résultat", "fin"}));
  EXPECT_FALSE(FService->GetActif());
  // No longer called on idle: nothing more happens, and the registration is gone.
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_FALSE(TServicesApplication::Enlever(FService.Get()));
  EXPECT_EQ(FJournal.size(), 2u);
}

TEST_F(ThreadSecondaire, UnResultatQuiEchoueLibereQuandMemeLeThread) {
  FService->EchouerResultat = true;
  FService->Lancer(FLibere);
  FLibere = true;
  FService->Thread()->WaitFor();
  EXPECT_THROW(FService->Executer(), Exception);
  EXPECT_EQ(FJournal, std::vector<std::string>{"résultat"});
  EXPECT_EQ(FService->Thread(), nullptr);
  EXPECT_FALSE(FService->GetActif());
}

TEST_F(ThreadSecondaire, LArretAttendLeThreadSansPrendreSonResultat) {
  FService->Lancer(FLibere);
  std::thread LLiberation([this] { FLibere = true; });
  FService->SetActif(false);
  LLiberation.join();
  EXPECT_EQ(FService->Thread(), nullptr);
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(ThreadSecondaire, UnePasseNeSImbriquePasDansUneAutre) {
  EXPECT_TRUE(FService->Entrer());
  EXPECT_FALSE(FService->Entrer());
  FService->Sortir();
  EXPECT_TRUE(FService->Entrer());
  FService->Sortir();
}

}  // namespace
}  // namespace qv
