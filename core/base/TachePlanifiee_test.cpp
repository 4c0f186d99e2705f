#include "core/base/TachePlanifiee.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class TTacheComptee : public TTachePlanifiee {
public:
  int Executions = 0;

protected:
  void Executer() override { ++Executions; }
};

class TachePlanifiee : public ::testing::Test {
protected:
  void TearDown() override { FixerMaintenant(std::nullopt); }
};

constexpr double KMinute = 1.0 / (24 * 60);

// Polled on each pass, the task runs once per elapsed period, on the process clock.
TEST_F(TachePlanifiee, RunsOncePerElapsedPeriodFromItsReference) {
  const double T0 = 46000.5;
  FixerMaintenant(T0);
  TTacheComptee* L = Creer<TTacheComptee>();
  TRef<ITachePlanifieeMin> LGarde(L);
  L->SetDateReference(T0);
  L->SetPeriode(20 * KMinute);
  EXPECT_FALSE(L->Declencher()) << "inactive";
  L->SetActive(true);
  struct TCas {
    double Minutes;
    int Executions;
  };
  for (const TCas C : {TCas{0, 0}, {19.9, 0}, {20, 1}, {20.5, 1}, {39, 1}, {75, 2}, {80, 3}}) {
    FixerMaintenant(T0 + C.Minutes * KMinute);
    L->Declencher();
    EXPECT_EQ(L->Executions, C.Executions) << C.Minutes;
  }
  // A reference already past starts at the next whole period after now.
  L->SetDateReference(T0 - 50 * KMinute);
  EXPECT_NEAR(L->ProchaineExecution(), T0 + 90 * KMinute, 1e-9);
}

// Registered on the idle pass, the task is reached by the application's services.
TEST_F(TachePlanifiee, TheIdlePassOfTheMainLoopRunsIt) {
  FixerMaintenant(46000.0);
  TTacheComptee* L = Creer<TTacheComptee>();
  TRef<ITachePlanifieeMin> LGarde(L);
  L->SetDateReference(46000.0);
  L->SetPeriode(20 * KMinute);
  L->SetActive(true);
  TSingletonTachesPlanifiees::Ajouter(L, dsiIdle);
  FixerMaintenant(46000.0 + 21 * KMinute);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(L->Executions, 1);
  TSingletonTachesPlanifiees::Enlever(L, dsiIdle);
  TSingletonTachesPlanifiees::Finaliser();
  TServicesApplication::Finaliser();
}

}  // namespace
}  // namespace qv
