#include "model/records/LimitationDemandeDePresence.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LimitationDemandeDePresence, LimitsFollowTheSecurityLevel) {
  TLimitationDemandeDePresence L;
  EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, 5u);
  EXPECT_EQ(L.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 10u);
  const struct {
    int32_t Niveau;
    uint32_t ParSeconde, Delai;
  } LCas[] = {{1, 1000, 0}, {2, 200, 5}, {3, 100, 20}, {4, 50, 30}, {0, 50, 30}, {5, 50, 30}};
  for (const auto& C : LCas) {
    L.AppliquerNiveauSecurite(C.Niveau);
    EXPECT_EQ(L.FNombreSignalerPresenceParSecondeMaximum, C.ParSeconde) << C.Niveau;
    EXPECT_EQ(L.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, C.Delai) << C.Niveau;
  }
}

TEST(LimitationDemandeDePresence, EventsAreListedMostRecentFirstInTheReport) {
  TLimitationDemandeDePresence L;
  EXPECT_TRUE(L.ListeEvenementsLimitationDemandeDePresence().empty());
  EXPECT_EQ(L.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(), "");
  // 2024-05-01 08:30:15 and 2024-05-02 17:05:00.
  const double LPremier = 45413.0 + (8 * 3600 + 30 * 60 + 15) / 86400.0;
  const double LSecond = 45414.0 + (17 * 3600 + 5 * 60) / 86400.0;
  L.Table().Ajouter({LPremier});
  L.Table().Ajouter({LSecond});
  EXPECT_EQ(L.ListeEvenementsLimitationDemandeDePresence(), (std::vector<double>{LSecond, LPremier}));
  EXPECT_EQ(L.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(),
            "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
            "<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>"
            "<TR><TD class=contenubordgauche >02/05/2024</TD><TD class=contenuborddroit>17:05:00</TD></TR>"
            "<TR><TD class=contenubordgauche >01/05/2024</TD><TD class=contenuborddroit>08:30:15</TD></TR>"
            "</TABLE><BR>");
}

}  // namespace
}  // namespace qv
