// The shared tables of this folder on their own: the EDI configurations' indexes and lookups,
// and the stored record of the OAuth2 clients as it travels in a base file.
#include <gtest/gtest.h>

#include <cstring>

#include "CommunProduits/tables/TableCP_ClientsRestOAuth2.h"
#include "CommunProduits/tables/TableCP_ConfigurationEDI.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/SerialisateurParametre.h"

namespace qv {
namespace {

TypeConfigurationEDICP Configuration(TypeExportTache ATache, TypeExportGenre AGenre, const std::string& ASujet,
                                     uint32_t AEtablissement, bool AActif = false) {
  TypeConfigurationEDICP L;
  L.Tache = ATache;
  L.Genre = AGenre;
  L.Sujet = ASujet;
  L.NumeroEtablissement = AEtablissement;
  L.Declencheur.Actif = AActif;
  return L;
}

TEST(ConfigurationEDICP, CleUniqueEtRecherches) {
  std::unique_ptr<TXiConfigurationEDICP, TLibererObjet> T(Creer<TXiConfigurationEDICP>());
  using enum TypeExportTache;
  const uint32_t A = T->Ajouter(Configuration(Automatique, TypeExportGenre::ExportICal, "Cours", 2, true));
  const uint32_t B = T->Ajouter(Configuration(Manuel, TypeExportGenre::ExportICal, "Cours", 2));
  const uint32_t C = T->Ajouter(Configuration(Automatique, TypeExportGenre::ExportSql, "", 1));
  const uint32_t D = T->Ajouter(Configuration(Automatique, TypeExportGenre::ExportICal, "Absences", 2));
  ASSERT_TRUE(A && B && C && D);
  uint32_t LDouble = 0;
  try {
    LDouble = T->Ajouter(Configuration(Automatique, TypeExportGenre::ExportICal, "Cours", 2));
  } catch (const std::exception&) {
  }
  EXPECT_EQ(LDouble, 0u) << "task, kind, subject and establishment make a unique key";
  EXPECT_EQ(T->NombreArticles(), 4u);

  EXPECT_EQ(T->ArticleDeCle(Automatique, TypeExportGenre::ExportICal, "Cours", 2), A);
  EXPECT_EQ(T->ArticleDeCle(Manuel, TypeExportGenre::ExportICal, "Cours", 2), B);
  EXPECT_EQ(T->ArticleDeCle(Automatique, TypeExportGenre::ExportICal, "Cours", 3), 0u);
  std::vector<uint32_t> LAuto = T->ArticlesDeTache(Automatique);
  std::sort(LAuto.begin(), LAuto.end());
  EXPECT_EQ(LAuto, (std::vector<uint32_t>{A, C, D})) << "every kind, subject and establishment of the task";
  EXPECT_TRUE(T->ArticlesDeTache(Aucune).empty());
  std::vector<uint32_t> LEtab2 = T->ArticlesDEtablissement(2);
  std::sort(LEtab2.begin(), LEtab2.end());
  EXPECT_EQ(LEtab2, (std::vector<uint32_t>{A, B, D}));
  EXPECT_EQ(T->ArticlesDEtablissement(1), (std::vector<uint32_t>{C}));

  EXPECT_TRUE(T->DeclencheurActif(A));
  EXPECT_FALSE(T->DeclencheurActif(B));
  EXPECT_FALSE(T->DeclencheurActif(999)) << "no such article";
  EXPECT_FALSE(T->DeclencheurActif(0));
}

// The stored record in a base file: Ident, user kind, user ident, the service on one byte,
// the end of validity, then the two scrambled tokens as they are held.
TEST(ClientsRestOAuth2CP, EnregistrementStocke) {
  TRef<ISerialisateurParametre> S = SerialisateurDepuisType(InfoType<TypeZudClientsRestOAuth2CP>());
  ASSERT_TRUE(S);
  TConteneurParametre* C = S->CreerConteneur("X");
  auto& R = *static_cast<TypeZudClientsRestOAuth2CP*>(C->AdresseValeur());
  R.Ident = 0x01020304;
  R._GenreUtilisateur = -2;
  R.IdentUtilisateur = 7;
  R.TypeClientRest = crOneDrive;
  R.FinValiditeAccessToken = 45000.123456789;
  R.AccessToken = TypeLoginChiffre::Create("jeton-acces");
  R.RefreshToken = TypeLoginChiffre::Create("jeton-renouvellement");
  const TypeLoginChiffre LAcces = R.AccessToken, LRenouvellement = R.RefreshToken;

  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  S->EcrireValeur(*C, *F, TFSTout::Instance(), false);
  const TypeOctets LOctets = static_cast<TFluxMemoire&>(F->GetStream()).Octets();
  ASSERT_GE(LOctets.size(), 21u);
  EXPECT_EQ((TypeOctets(LOctets.begin(), LOctets.begin() + 13)),
            (TypeOctets{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, crOneDrive}));
  double LDate = 0;
  std::memcpy(&LDate, LOctets.data() + 13, 8);
  EXPECT_EQ(LDate, 45000.123456789) << "the date comes before the tokens";
  const std::string LTexte(LOctets.begin(), LOctets.end());
  EXPECT_EQ(LTexte.find("jeton"), std::string::npos) << "tokens stay scrambled";

  S->RazValeur(C->AdresseValeur(), false);
  F->GetStream().SetPosition(0);
  S->LireValeur(*C, *F, TFSTout::Instance(), false);
  EXPECT_EQ(R.TypeClientRest, crOneDrive);
  EXPECT_EQ(R.FinValiditeAccessToken, 45000.123456789);
  EXPECT_EQ(R.AccessToken.FValeurChiffree, LAcces.FValeurChiffree) << "byte for byte";
  EXPECT_EQ(R.RefreshToken.FValeurChiffree, LRenouvellement.FValeurChiffree);
  EXPECT_EQ(R.RefreshToken.EnClair(), "jeton-renouvellement");
  S->LibererConteneur(C, true);
}

}  // namespace
}  // namespace qv
