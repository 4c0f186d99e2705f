#include "core/base/vocabulary/OptionsCommunProduits.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(OptionsCommunProduits, ValeursParDefaut) {
  const TypeOptionsCommunProduits& L = GOptionsCommunProduits;
  EXPECT_EQ(L.ServeurCAS.DureeVieTicketService, 30);
  EXPECT_EQ(L.SMS.NbSMSEnvoyesParPaquet, 100);
  EXPECT_EQ(L.SMS.NbSMSIDEnvoyesParPaquet, 50);
  EXPECT_EQ(L.SMS.PortServeurTest, 443);
  EXPECT_FALSE(L.autoriserlancementserveursansservicent);
  EXPECT_TRUE(L.SMS.Envoyer && L.BackupAutoActif && L.VerifRegistreMenuVexor);
  EXPECT_EQ(L.tracetacheauto.niveauarchivagebase, 1);
  EXPECT_EQ(L.ApiMaileva.serveurAPIMaileva, osm_Production);
  EXPECT_EQ(L.ApiMaileva.NiveauTrace, ont_Mini);
  EXPECT_EQ(L.Cloud.SimulerAccident, cAccidentCloudAucun);
  EXPECT_TRUE(L.DemandeAccesETS.actif && !L.DemandeAccesETS.urlactive);
  EXPECT_TRUE(L.ApiNotifMail.active && !L.ApiNotifMail.urlunsubtestactive);
  EXPECT_EQ(L.ClientCASTest.nompartenaire, "ClientCASTest");
  EXPECT_TRUE(L.ClientCASTest.urlservice.ends_with("/**"));
  EXPECT_EQ(L.TemporisationCourrierSmtpARetenter, 15);
  EXPECT_TRUE(L.HubDelegationAuthentification.serveurProduction);
  EXPECT_TRUE(L.AideContextuelleDyn.ProduitsActifs.EstVide() && L.AideContextuelleDyn.PaysDistributionActifs.EstVide());
  EXPECT_EQ(L.ApiCPRO.urlApiCPRO, urlcpro_Production);
  // No secret is built in.
  EXPECT_TRUE(L.VisioBigBlueButton.Cle.IsEmpty() && L.AideContextuelleDyn.ApiKey.IsEmpty());

  const TypeOptionsCommunProduitsFichiersInternet& F = GOptionsCommunProduitsFichiersInternet;
  EXPECT_TRUE(F.ActiverPolling && F.ActiverRegroupementJS && F.ActiverLectureRessource);
  EXPECT_EQ(F.DureeVieMaxPolling, 120);
  EXPECT_FALSE(F.Offuscateur.SupprimerZonesDebug);
  EXPECT_EQ(F.TelechargementRessources.RepertoireImagesServeurLocal, "images");
}

TEST(OptionsCommunProduits, FichiersDOptions) {
  EXPECT_EQ(NomFichierOptions<TypeOptionsCommunProduits>(), "Options CommunProduits.xml");
  EXPECT_EQ(NomFichierOptions<TypeOptionsCommunProduitsFichiersInternet>(), "Options CommunProduits Fichiers Internet.xml");
  EXPECT_EQ(sizeof(TypePaysDistributions), 2u);
  EXPECT_EQ(sizeof(TypeProduitsVexorSystemes), 4u);
}

}  // namespace
}  // namespace qv
