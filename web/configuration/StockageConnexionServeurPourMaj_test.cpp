#include "web/configuration/StockageConnexionServeurPourMaj.h"

#include <gtest/gtest.h>

#include "app/configuration/PersistanceParametresApplicatif.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/XMLUtils.h"

namespace qv {
namespace {

struct StockageConnexionServeurPourMaj : ::testing::Test {
  test::TDossierTemporaireEssai D;
  std::string Fichier = (D / "config.xcfg").string();

  TRef<IPersistanceParametresApplicatif> Parametres() {
    auto L = InterfaceDe<IPersistanceParametresApplicatif>(
        Creer<TPersistanceParametresApplicatif>(Fichier, NDS_AppliVersionnee, TypeVersion{{2024, 1, 0, 0}}));
    L->LireFichier();
    return L;
  }
  TRef<TStockageConnexionServeurPourMaj> Stockage(const std::string& AExecutable) {
    return TRef<TStockageConnexionServeurPourMaj>(Creer<TStockageConnexionServeurPourMaj>(Parametres(), AExecutable));
  }
  ~StockageConnexionServeurPourMaj() override { FixerMaintenant(std::nullopt); }
};

TEST_F(StockageConnexionServeurPourMaj, UnServeurMemoriseEstRelusousLeCheminEnMinusculesSansToucherAuxAutres) {
  Stockage("/opt/Autre/QvServer")->MemoriserServeur("10.0.0.9", 21300);
  Stockage(R"(/opt/Qv "2024"/QvServer)")->MemoriserServeur("192.168.1.20", 21200);
  const auto L = Stockage(R"(/OPT/qv "2024"/qvserver)");
  EXPECT_TRUE(L->Memorise());
  EXPECT_EQ(L->GetAdresseServeur(), "192.168.1.20");
  EXPECT_EQ(L->GetPortTcpServeur(), 21200);
  const std::string LTexte = test::LireFichier(Fichier);
  EXPECT_NE(LTexte.find(R"(Localisation="/opt/qv &quot;2024&quot;/qvserver")"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("<PORTTCPSERVEUR>21200</PORTTCPSERVEUR>"), std::string::npos) << LTexte;

  L->OublierServeur();
  EXPECT_EQ(L->GetAdresseServeur(), "192.168.1.20");  // memory keeps the values
  EXPECT_FALSE(Stockage(R"(/opt/qv "2024"/qvserver)")->Memorise());
  EXPECT_EQ(Stockage("/opt/autre/qvserver")->GetPortTcpServeur(), 21300);
}

TEST_F(StockageConnexionServeurPourMaj, OublierSansRienDeMemoriseEcritLeFichierInchange) {
  Stockage("/x")->OublierServeur();
  EXPECT_EQ(test::LireFichier(Fichier).find("PARAMETRESCONNEXIONCLIENTPOURMAJ"), std::string::npos);
  EXPECT_FALSE(Stockage("/x")->Memorise());
}

TEST_F(StockageConnexionServeurPourMaj, DatesDeDetectionDuRetard) {
  const auto L = Stockage("/x");
  TDateTime LDate = 1;
  EXPECT_FALSE(L->TryGetDateDetectionRetard(LDate));
  FixerMaintenant(45000.5);
  L->MemoriserServeur("h", 1);
  L->NoterDetectionRetard();
  FixerMaintenant(45001.25);
  L->NoterDetectionRetard();
  ASSERT_TRUE(Stockage("/x")->TryGetDateDetectionRetard(LDate));
  EXPECT_DOUBLE_EQ(LDate, 45000.5);
  L->EffacerDetectionRetard();
  L->NoterDetectionRetard();
  ASSERT_TRUE(Stockage("/x")->TryGetDateDetectionRetard(LDate));
  EXPECT_DOUBLE_EQ(LDate, 45001.25);
}

TEST_F(StockageConnexionServeurPourMaj, TextesDeDate) {
  EXPECT_EQ(TStockageConnexionServeurPourMaj::DateEnTexte(45001.25), "16/03/2023 06:00:00");
  EXPECT_DOUBLE_EQ(TStockageConnexionServeurPourMaj::TexteEnDate("16/03/2023 06:00:00"), 45001.25);
  for (const char* L : {"", "3/18/2023 6:00:00 AM", "31/02/2023 06:00:00", "18/03/2023 24:00:00", "18/03/2023 06:00:00x"})
    EXPECT_EQ(TStockageConnexionServeurPourMaj::TexteEnDate(L), 0) << L;
}

TEST_F(StockageConnexionServeurPourMaj, DesValeursIllisiblesPrennentLeurDefaut) {
  {
    const auto P = Parametres();
    TElementXml S = P->AjouterNoeud("PARAMETRESCONNEXIONCLIENTPOURMAJ", 2, false);
    TElementXml E = TXMLUtils::AjouterNoeudFils(S, "EXECUTABLE");
    TXMLUtils::AffecterAttribut(E, "Localisation", "/x");
    TXMLUtils::AjouterNoeudTexte(E, "INFOSMEMORISEES", "peut-être");
    TXMLUtils::AjouterNoeudTexte(E, "PORTTCPSERVEUR", "70000");
    TXMLUtils::AjouterNoeudTexte(E, "DATEDETECTIONRETARD", "3/18/2023 6:00:00 AM");
    ASSERT_TRUE(P->EcrireFichier());
  }
  const auto L = Stockage("/x");
  TDateTime LDate;
  EXPECT_FALSE(L->Memorise());
  EXPECT_EQ(L->GetPortTcpServeur(), 0);
  EXPECT_FALSE(L->TryGetDateDetectionRetard(LDate));
}

}  // namespace
}  // namespace qv
