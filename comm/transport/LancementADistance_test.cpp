#include "comm/transport/LancementADistance.h"

#include <gtest/gtest.h>

#include "core/base/LigneDeCommande.h"

namespace qv {
namespace {

struct LancementADistance : ::testing::Test {
  ~LancementADistance() override {
    TSingletonLancementADistance::Finaliser();
    TLigneDeCommande::Definir({});
  }
};

TEST_F(LancementADistance, LesTroisLignesDeCommande) {
  struct TCas {
    std::vector<std::string> Arguments;
    bool Distant;
    std::string Exe, Ligne;
  };
  const TCas LCas[] = {
      {{"-CopieLocale", "-ExeOriginal", R"(X:\Prog\App.exe)", "-Serveur", "Ctx1", "svc"}, true, R"(X:\Prog\App.exe)",
       R"(X:\Prog\App.exe -Serveur Ctx1 svc )"},
      {{"-ExeOriginal", R"(X:\Prog\App.exe)", "-Contexte", "C1", "-x"}, false, R"(X:\Prog\App.exe)", R"(X:\Prog\App.exe -x )"},
      {{"-Serveur", "Ctx1"}, false, "", " -Serveur Ctx1 "},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Ligne);
    TLigneDeCommande::Definir(C.Arguments);
    TSingletonLancementADistance::Finaliser();
    EXPECT_EQ(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant(), C.Distant);
    EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), C.Exe);
    EXPECT_EQ(TSingletonLancementADistance::LigneDeCommandeOriginale(), C.Ligne);
  }
}

TEST_F(LancementADistance, LesArgumentsAvecBlancOuGuillemetSontCites) {
  TLigneDeCommande::Definir({"/CopieLocale", "/ExeOriginal", R"(\\srv\Mes Programmes\App.exe)", "-Nom", "Lycée Jean Moulin",
                             R"(dit "oui")", R"(C:\fin\)", R"(a\"b)", ""});
  TSingletonLancementADistance::Finaliser();
  EXPECT_EQ(TSingletonLancementADistance::LigneDeCommandeOriginale(),
            R"("\\srv\Mes Programmes\App.exe" -Nom "Lycée Jean Moulin" "dit \"oui\"" C:\fin\ "a\\\"b" "" )");
}

TEST_F(LancementADistance, LaReponseNeChangePasPendantLaVieDuProcessus) {
  TLigneDeCommande::Definir({"-CopieLocale"});
  EXPECT_TRUE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
  TLigneDeCommande::Definir({});
  EXPECT_TRUE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
}

}  // namespace
}  // namespace qv
