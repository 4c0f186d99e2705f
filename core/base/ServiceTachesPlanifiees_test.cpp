#include "core/base/ServiceTachesPlanifiees.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qv {
namespace {

class TTacheEssai : public TAvecInterfaces<TObjetInterfacable, ITachePlanifieeMin> {
public:
  TTacheEssai(bool ALeve = false) : TAvecInterfaces(true), FLeve(ALeve) {}
  bool Declencher() override {
    ++Appels;
    if (SeRetirer) TSingletonTachesPlanifiees::Enlever(this, dsiBouclePrincApp);
    if (FLeve) throw std::runtime_error("tâche en échec");
    return true;
  }
  int Appels = 0;
  bool SeRetirer = false;

private:
  bool FLeve;
};

class ServiceTachesPlanifieesTest : public ::testing::Test {
protected:
  void TearDown() override {
    TSingletonTachesPlanifiees::Finaliser();
    TServicesApplication::Finaliser();
  }
};

TEST_F(ServiceTachesPlanifieesTest, EnleverAvantToutAjoutNeCreeRien) {
  TRef<ITachePlanifieeMin> T(Creer<TTacheEssai>());
  TSingletonTachesPlanifiees::Enlever(T.Get(), dsiIdle);
  EXPECT_FALSE(TSingletonTachesPlanifiees::EstCree());
}

TEST_F(ServiceTachesPlanifieesTest, ChaqueDeclenchementSesTaches) {
  TTacheEssai* LIdle = Creer<TTacheEssai>();
  TTacheEssai* LLeve = Creer<TTacheEssai>(true);
  TTacheEssai* LSuivante = Creer<TTacheEssai>();
  TRef<ITachePlanifieeMin> R1(LIdle), R2(LLeve), R3(LSuivante);
  TSingletonTachesPlanifiees::Ajouter(LIdle, dsiIdle);
  TSingletonTachesPlanifiees::Ajouter(LLeve, dsiBouclePrincApp);
  TSingletonTachesPlanifiees::Ajouter(LSuivante, dsiBouclePrincApp);

  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
  EXPECT_EQ(LIdle->Appels, 0);
  EXPECT_EQ(LLeve->Appels, 2);
  EXPECT_EQ(LSuivante->Appels, 2);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(LIdle->Appels, 1);

  LSuivante->SeRetirer = true;
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(LSuivante->Appels, 3);
  EXPECT_EQ(LLeve->Appels, 4);

  // Once finalised the services are gone from the main loop.
  TSingletonTachesPlanifiees::Finaliser();
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(LIdle->Appels, 1);
}

// A service still running (it started a nested loop) is skipped by a nested pass.
class TServiceImbrique : public TServiceVexorNonReentrant {
public:
  bool Executer() override {
    ++Appels;
    if (Appels == 1) TServicesApplication::Invoquer(dsiIdle);
    return false;
  }
  int Appels = 0;
};

TEST_F(ServiceTachesPlanifieesTest, PassageImbriqueSauteLeServiceOccupe) {
  TServiceImbrique* S = Creer<TServiceImbrique>();
  TRef<IServiceVexor> R(S);
  EXPECT_TRUE(TServicesApplication::Ajouter(S, dsiIdle, psiEnDernier, true));
  EXPECT_FALSE(TServicesApplication::Ajouter(S, dsiIdle, psiEnPremier, true));
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(S->Appels, 1);
  EXPECT_TRUE(TServicesApplication::Enlever(S));
  EXPECT_FALSE(TServicesApplication::Enlever(S));
}

}  // namespace
}  // namespace qv
