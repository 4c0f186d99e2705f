#include "core/base/ClasseFinalisable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

std::vector<std::string> GFinalises;

// A singleton following the usual pattern: state created and registered on first use.
template <char Nom>
struct TSingletonTest : TClasseFinalisable {
  static inline int* FEtat = nullptr;
  static inline bool FLeverAuFinaliser = false;
  static int& Etat() {
    if (!FEtat) {
      FEtat = new int(0);
      EnregistrerClasseFinalisable<TSingletonTest>(cfFinalisationPrecoce);
    }
    return *FEtat;
  }
  static void Finaliser() {
    GFinalises.push_back(std::string(1, Nom));
    delete FEtat;
    FEtat = nullptr;
    if (FLeverAuFinaliser) throw std::runtime_error("échec");
  }
};
using A = TSingletonTest<'A'>;
using B = TSingletonTest<'B'>;
using C = TSingletonTest<'C'>;

class ClasseFinalisable : public testing::Test {
protected:
  void SetUp() override {
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    GFinalises.clear();
  }
};

TEST_F(ClasseFinalisable, LesSingletonsSontFinalisesDansLOrdreInverseDeLeurCreation) {
  A::Etat(), B::Etat(), C::Etat();
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(GFinalises, (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(TClasseFinalisable::NbClassesEnregistrees(cfFinalisationPrecoce), 0);
}

TEST_F(ClasseFinalisable, UnFinaliserQuiLeveNArretePasLaPasse) {
  A::Etat(), B::Etat();
  B::FLeverAuFinaliser = true;
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  B::FLeverAuFinaliser = false;
  EXPECT_EQ(GFinalises, (std::vector<std::string>{"B", "A"}));
}

TEST_F(ClasseFinalisable, UnSingletonRecreeApresLaPasseEstEnregistreDeNouveau) {
  A::Etat();
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  A::Etat() = 5;
  EXPECT_EQ(TClasseFinalisable::NbClassesEnregistrees(cfFinalisationPrecoce), 1);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(GFinalises, (std::vector<std::string>{"A", "A"}));
}

TEST_F(ClasseFinalisable, LesGenresOntChacunLeurListe) {
  EnregistrerClasseFinalisable<A>(cfFinalisationTardive);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_TRUE(GFinalises.empty());
  TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  EXPECT_EQ(GFinalises, std::vector<std::string>{"A"});
}

// Registers itself again each time it is finalised, as long as it is told to.
struct TSingletonObstine : TClasseFinalisable {
  static inline int FAppels = 0;
  static inline bool FObstine = true;
  static void Finaliser() {
    ++FAppels;
    if (FObstine) EnregistrerClasseFinalisable<TSingletonObstine>(cfFinalisationPrecoce);
  }
};

TEST_F(ClasseFinalisable, PlusDeCentReenregistrementsArretentLaPasse) {
  A::Etat();
  EnregistrerClasseFinalisable<TSingletonObstine>(cfFinalisationPrecoce);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(TSingletonObstine::FAppels, 101);
  EXPECT_TRUE(GFinalises.empty());
  EXPECT_EQ(TClasseFinalisable::NbClassesEnregistrees(cfFinalisationPrecoce), 2);

  TSingletonObstine::FObstine = false;
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(GFinalises, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace qv
