#include "app/files/EnumerationsPartagees.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/base/Exceptions.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

TEST(EnumerationsPartagees, EtatsEtLibellesSMS) {
  EXPECT_EQ(EtatSMSDepuisCode(-3), ES_Inconnu);
  EXPECT_EQ(EtatSMSDepuisCode(9), ES_ErreurInconnue);
  EXPECT_EQ(EtatSMSDepuisCode(-1), ES_ErreurInconnue);
  EXPECT_EQ(EtatSMSDepuisCode(0), ES_NonEnvoye);
  EXPECT_EQ(EtatSMSDepuisCode(103), ES_SMSServeurEchec);
  EXPECT_EQ(CodeDepuisEtatSMS(ES_Inconnu), -3);
  EXPECT_EQ(CodeDepuisEtatSMS(ES_ErreurInconnue), -3);
  for (int C : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103}) EXPECT_EQ(CodeDepuisEtatSMS(EtatSMSDepuisCode(C)), C);
  struct TCas {
    TypeEtatSMS Etat;
    int32_t Code;
    const char* Erreur;
    bool Detaille;
    const char* Attendu;
  };
  for (const TCas& C : {TCas{ES_ErreurInconnue, 42, "", false, "Erreur inconnue (code = 42)"},
                        TCas{ES_ErreurInconnue, 42, "", true, "(42) Erreur inconnue"},
                        TCas{ES_ErreurInconnue, 42, "panne", false, "panne"},
                        TCas{ES_ErreurInconnue, 42, "panne", true, "(42) Erreur inconnue (\"panne\")"},
                        TCas{ES_SMSEnAttente, 1, "", false, "Envoyé"}, TCas{ES_SMSEnAttente, 1, "", true, "(1) SMS en attente"},
                        TCas{static_cast<TypeEtatSMS>(200), 7, "", false, "Erreur inconnue (code = 7)"}})
    EXPECT_EQ(LibelleEtatSMS(C.Etat, C.Code, C.Erreur, C.Detaille), C.Attendu);
}

TEST(EnumerationsPartagees, CategoriesEtGenresSources) {
  EXPECT_EQ(CategorieModeleMailEnEntier(CMM_NotifDevoir), 22);
  EXPECT_THROW(CategorieModeleMailEnEntier(static_cast<TypeCategorieModeleMail>(23)), ERangeError);
  EXPECT_EQ(LibelleCategorieModeleMail(CMM_FicheConseils), "");
  EXPECT_EQ(LibelleCategorieModeleMail(CMM_NotifDocEtab), "Notification Doucments etablissement");
  EXPECT_EQ(NomGenreRessourceSourceIdentifiant(RP_AliasAgentCollectivite), "RP_AliasAgentCollectivite");
  EXPECT_EQ(GenreSourceIdentifiantDepuisAvantAAM(RPAvAAM_Partition), RP_Partie);
  EXPECT_EQ(GenreSourceIdentifiantDepuisAvantAAM(RPAvAAM_Materiel), RP_Materiel);
  EXPECT_EQ(GenreSourceIdentifiantDepuisAvantAAM(static_cast<TypeGenreRessourceSourceIdentifiantAvantAAM>(200)), RP_Administratif);
  EXPECT_EQ(GenresSourceIdentifiantDepuisAvantAAM((1u << RPAvAAM_Partie) | (1u << RPAvAAM_Partition)), 1u << RP_Partie);
  EXPECT_EQ(GenresSourceIdentifiantDepuisAvantAAM(0xFFFF) & (1u << RP_AliasAgentCollectivite), 0u);
}

TEST(EnumerationsPartagees, RegistreGardeLErreur) {
  std::string LModele = (std::filesystem::temp_directory_path() / "qv_registre_XXXXXX").string();
  ASSERT_TRUE(::mkdtemp(LModele.data()));
  const std::string LFichier = LModele + "/parametres.xml";
  platform::TMagasinParametres(LFichier).EcrireValeur("SOFTWARE\\Vexor Systemes\\Trace", "Niveau", "7");
  platform::TMagasinParametres(LFichier).EcrireValeur("SOFTWARE\\Vexor Systemes\\Trace", "Texte", "sept");
  TRegistre L("SOFTWARE\\Vexor Systemes\\Trace", LFichier);
  EXPECT_EQ(L.LireValeurEntiere("Niveau", 3), 7);
  EXPECT_FALSE(L.Erreur());
  EXPECT_EQ(L.LireValeurEntiere("Texte", 3), 3);
  EXPECT_EQ(L.TexteErreur(), "Key \"Texte\" not found in path \"SOFTWARE\\Vexor Systemes\\Trace\"");
  L.Racine = "SOFTWARE\\Absent";
  EXPECT_EQ(L.LireValeurEntiere("Niveau", 3), 3);
  EXPECT_TRUE(L.Erreur());
  EXPECT_EQ(L.TexteErreur(), "Échec à l'ouverture de la clé de registre \"SOFTWARE\\Absent\". Erreur #2");
  L.Racine = "SOFTWARE\\Vexor Systemes\\Trace";
  EXPECT_EQ(L.LireValeurEntiere("Niveau", 3), 7);
  EXPECT_FALSE(L.Erreur());
  std::filesystem::remove_all(LModele);
}

}  // namespace
}  // namespace qv
