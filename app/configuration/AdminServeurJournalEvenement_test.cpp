#include "app/configuration/AdminServeurJournalEvenement.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

TEST(AdminServeurJournalEvenement, LesEvenementsSeSuiventDansLeXml) {
  test::TDossierTemporaireEssai D;
  TRef<IAdminJournalEvenement> J(
      InterfaceDe<IAdminJournalEvenement>(Creer<TAdminServeurJournalEvenement>((D / "Journaux").string())));
  J->AjouterEvenement({"BASE", "SECURITE"}, 2, "Échec <de> l'ouverture");
  J->AjouterEvenement({"HIST"}, 0, "Démarrage");
  const std::string LFichier = (D / "Journaux" / "JournalOperations" / "JournalOperations.xml").string();
  const auto XPath = [&](const std::string& AExpression) {
    return test::ExecuterCommande("xmllint --xpath \"" + AExpression + "\" " + LFichier);
  };
  EXPECT_EQ(XPath("count(/ROOT/EVENTS/EVENT)"), "2\n");
  EXPECT_EQ(XPath("string(/ROOT/EVENTS/EVENT[1]/CATEGORIE[2])"), "SECURITE\n");
  EXPECT_EQ(XPath("string(/ROOT/EVENTS/EVENT[1]/STATUT)"), "2\n");
  EXPECT_EQ(XPath("string(/ROOT/EVENTS/EVENT[1]/MESSAGE)"), "Échec <de> l'ouverture\n");
  EXPECT_EQ(XPath("string(/ROOT/EVENTS/EVENT[2]/MESSAGE)"), "Démarrage\n");
  EXPECT_EQ(XPath("string(/ROOT/JOURNAUXPRECEDENTS/@INDICEMAX)"), "0\n");
  EXPECT_TRUE(std::regex_match(DateLocaleXml(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d))")));
}

}  // namespace
}  // namespace qv
