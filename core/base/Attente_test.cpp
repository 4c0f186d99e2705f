#include "core/base/Attente.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/base/ServicesApplication.h"

namespace qv {
namespace {

class TConditionFonction : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
public:
  explicit TConditionFonction(std::function<bool()> AFin) : TAvecInterfaces(true), FFin(std::move(AFin)) {}
  bool EstTerminee(bool, bool) override {
    ++FQuestions;
    return FFin();
  }
  int FQuestions = 0;

private:
  std::function<bool()> FFin;
};

class TServiceCompteur : public TServiceVexorNonReentrant {
public:
  bool Executer() override {
    ++FPassages;
    return FPassages >= FPassagesAvantRepos;
  }
  int FPassages = 0;
  int FPassagesAvantRepos = 1;
};

class AttenteBloquante : public ::testing::Test {
protected:
  void TearDown() override { TServicesApplication::Arreter(); }
};

TEST_F(AttenteBloquante, UneConditionDejaFinieNeFaitTournerAucunService) {
  TRef<TServiceCompteur> S(Creer<TServiceCompteur>());
  TServicesApplication::Ajouter(S.Get(), dsiIdle, psiIndifferent, true);
  TRef<IAttente> A(Creer<TAttenteApplicationConsole>());
  TRef<TConditionFonction> C(Creer<TConditionFonction>([] { return true; }));
  A->Attendre(C.Get(), 0);
  EXPECT_EQ(S->FPassages, 0);
  EXPECT_FALSE(A->EnAttente());
}

TEST_F(AttenteBloquante, LeReveilDUnAutreThreadTermineUneAttenteSansDelai) {
  TRef<IAttente> A(Creer<TAttenteBloquante>(false));
  std::atomic<bool> LFini = false;
  TRef<TConditionFonction> C(Creer<TConditionFonction>([&] { return LFini.load(); }));
  std::thread LTravailleur([&] {
    LFini = true;
    A->Reveiller(nullptr);
  });
  A->Attendre(C.Get(), 0);  // no limit: only the wake-up can end the sleep
  LTravailleur.join();
  EXPECT_TRUE(LFini);
}

TEST_F(AttenteBloquante, LesServicesInoccupesTournentSansDormirTantQuIlsOntDuTravail) {
  TRef<TServiceCompteur> S(Creer<TServiceCompteur>());
  S->FPassagesAvantRepos = 3;
  TServicesApplication::Ajouter(S.Get(), dsiIdle, psiIndifferent, true);
  TRef<IAttente> A(Creer<TAttenteApplicationConsole>());
  // The condition ends once the service has run three times; with no wake-up and no delay,
  // the wait would sleep for ever if it slept between the passes that still had work.
  TRef<TConditionFonction> C(Creer<TConditionFonction>([&] { return S->FPassages >= 3; }));
  A->Attendre(C.Get(), 0);
  EXPECT_EQ(S->FPassages, 3);
}

}  // namespace
}  // namespace qv
