#include "core/base/LigneDeCommande.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class LigneDeCommande : public ::testing::Test {
protected:
  void TearDown() override { TLigneDeCommande::Definir({}); }
};

TEST_F(LigneDeCommande, LesArgumentsApresDeuxTiretsNeComptentPas) {
  TLigneDeCommande::Definir({"a", "-Serveur", "X", "--", "-maj"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 3);
  EXPECT_EQ(TLigneDeCommande::ParamStr(0), TLigneDeCommande::CheminExecutable());
  EXPECT_EQ(TLigneDeCommande::ParamStr(3), "X");
  EXPECT_EQ(TLigneDeCommande::ParamStr(4), "");
  EXPECT_FALSE(TLigneDeCommande::ParametrePresent("maj"));
  std::string V;
  EXPECT_TRUE(TLigneDeCommande::ValeurParam("Serveur", V));
  EXPECT_EQ(V, "X");
}

TEST_F(LigneDeCommande, SeulLeCommutateurExactEstReconnu) {
  const struct {
    std::vector<std::string> Arguments;
    bool Present;
    const char* Valeur;
  } LCas[] = {
      {{"-Serveur", "X"}, true, "X"},
      {{"/Serveur", "X"}, true, "X"},
      {{"--Serveur", "X"}, false, "?"},
      {{"-serveur", "X"}, false, "?"},
      {{"-SERVEUR", "X"}, false, "?"},
      {{"X", "-Serveur"}, true, ""},                 // last usable argument: empty value
      {{"-Serveur", "--", "X"}, true, ""},           // the value is not taken beyond "--"
      {{"-Serveur", "A", "-Serveur", "B"}, true, "A"},  // the first occurrence wins
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Arguments.front() + " " + C.Arguments.back());
    TLigneDeCommande::Definir(C.Arguments);
    std::string V = "?";
    EXPECT_EQ(TLigneDeCommande::ValeurParam("Serveur", V), C.Present);
    EXPECT_EQ(V, C.Valeur);
    EXPECT_EQ(TLigneDeCommande::ParametrePresent("Serveur"), C.Present);
  }
}

TEST_F(LigneDeCommande, LeCompteSuitUneNouvelleLigne) {
  TLigneDeCommande::Definir({"--", "a"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 0);
  TLigneDeCommande::Definir({"a", "b"});
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
  EXPECT_TRUE(TLigneDeCommande::IemeParametreEst(0, "x") == false);
}

}  // namespace
}  // namespace qv
