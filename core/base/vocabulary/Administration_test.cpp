#include "core/base/vocabulary/Administration.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Administration, InterdictionsApplications) {
  TypeParametreInterdictionApplication L;
  L.DefinirInterdiction(ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais, true);
  EXPECT_EQ(L.FValeur, 0x20u);
  EXPECT_TRUE(L.EstInterdite(ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais));
  EXPECT_FALSE(L.EstInterdite(ParametreSecurite_AdresseClient, ParametreSecurite_AdresseServeur));
  // A pair without a bit changes nothing, and bits of no pair survive every operation.
  L.FValeur = 0xFFFF0000u;
  L.DefinirInterdiction(ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseClient, true);
  EXPECT_EQ(L.FValeur, 0xFFFF0000u);
  EXPECT_FALSE(L.EstInterdite(ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseClient));
  L.DefinirInterdiction(ParametreSecurite_AdresseClientEchangeData, ParametreSecurite_Aucune, true);
  L.DefinirInterdiction(ParametreSecurite_AdresseClient, ParametreSecurite_AdresseClientEchangeData, true);
  EXPECT_EQ(L.FValeur, 0xFFFF0180u);
  L.DefinirInterdiction(ParametreSecurite_AdresseClientEchangeData, ParametreSecurite_Erreur, false);
  EXPECT_EQ(L.FValeur, 0xFFFF0100u);
}

TEST(Administration, Textes) {
  EXPECT_EQ(DemandeJetonEnChaine(DJ_Forcee), "Forcée");
  EXPECT_EQ(DemandeJetonEnChaine(static_cast<TypeDemandeJeton>(3)), "???");
  EXPECT_EQ(ResultatReponseLoginEnChaine(RRL_TokenAuthExpire), "Le token authentification est expiré");
  EXPECT_EQ(ResultatReponseLoginEnChaine(RRL_AnnulationUtilisateur), "???");
  EXPECT_EQ(ResultatReponseLoginEnChaine(RRL_Reserve8), "???");
  EXPECT_EQ(ResultatReponseLoginEnChaine(RRL_ConnexionRefusee), "Connexion refusée");
  EXPECT_EQ(GenreAdministreEnChaine(TypeGenreAdministre::User), "Utilisateur");
  EXPECT_EQ(GenreAdministreEnChaine(static_cast<TypeGenreAdministre>(2)), "");
  EXPECT_EQ(GenreSourceIdentifiantEnChaine(gsiServeurIdentite), "Serveur Identité");
  EXPECT_EQ(StatutConnexionEnChaine(TypeStatutConnexion::AutoriseModifRestreinte), "Connecté en modification");
  EXPECT_EQ(StatutConnexionEnChaine(TypeStatutConnexion::AutoriseConsult), "Connecté en consultation");
  EXPECT_EQ(StatutConnexionEnChaine(TypeStatutConnexion::DemandeInvite), "Connexion en cours");
  EXPECT_EQ(StatutConnexionEnChaine(static_cast<TypeStatutConnexion>(200)), "Connexion en cours");
}

TEST(Administration, Contextes) {
  const auto LActivation = TypeContexteActivation::Create(false, true, false);
  EXPECT_TRUE(LActivation.VerifierEmplacementBase && !LActivation.Reserve && !LActivation.VerifierArchiveSauvegarde);
  const auto LDesactivation = TypeContexteDesactivation::Create(MDA_ArretFonctionServeur, true);
  EXPECT_EQ(LDesactivation.Motif, MDA_ArretFonctionServeur);
  EXPECT_EQ(static_cast<int>(MDA_ServeurNonConnecteAuControleur), 10);
  EXPECT_EQ(static_cast<int>(RRL_AnnulationUtilisateur), 17);
}

}  // namespace
}  // namespace qv
