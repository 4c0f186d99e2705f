// The planning's stored tables of this folder: which ones a base of a given version keeps in
// its file, and the references their stored forms turn into idents and back.
#include <gtest/gtest.h>

#include "base/stored/ZudTableQV_ClientsRestOAuth2.h"
#include "base/stored/ZudTableQV_CommunicationDifferee.h"
#include "base/stored/ZudTableQV_Entete.h"
#include "base/stored/ZudTableQV_Logo.h"
#include "base/stored/ZudTableQV_NotificationApplicative.h"
#include "base/tables/TablesEssai_test.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUrizTrans.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"

namespace qv::essai_tables {
namespace {

// A base file that registers the stored tables of this folder, as the planning's stored
// base does among the others.
class TBaseFichierEssai : public TZurUrizTrans {
public:
  explicit TBaseFichierEssai(TBaseXi* ABaseXi)
      : TZurUrizTrans(0, ABaseXi, 0, essai_trans::Application(), ".qvb", ListeZudFormatterClassQV()) {}
  std::map<std::string, TZudXi*> FStockees;

protected:
  void DeclarerZudDonnees() override {
    FStockees = {{"LOGO", TInstanciateurLogo::Instancier(*this, 1166, false)},
                 {"ENTETE", TInstanciateurEntete::Instancier(*this, 200, false)},
                 {"CLIENTSRESTOAUTH2", TInstanciateurClientsRestOAuth2::Instancier(*this, 100, false)},
                 {"COMMUNICATIONDIFFEREE", TInstanciateurCommunicationDifferee::Instancier(*this, 100, false)},
                 {"NOTIFICATIONAPPLICATIVE", TInstanciateurNotificationApplicative().Instancier(*this, 100, false)}};
  }
};

struct TStockage {
  TEnvironnementEssai E{{teLogo, teEntete, teClientsRestOauth2, teCommunicationDifferee, teNotificationApplicative}};
  std::unique_ptr<TBaseFichierEssai, TLibererObjet> FFichier{Creer<TBaseFichierEssai>(&E.Base())};
  explicit TStockage(std::vector<uint32_t> AVersion) {
    FFichier->PreparerConvertisseurs(TypeVersion::Create(AVersion), true);
  }
  ~TStockage() { FFichier.reset(); }
  TZudXi* Stockee(const std::string& ANom) { return FFichier->FStockees.at(ANom); }
  // The stored form, else the placeholder that still gives idents.
  static std::string Delegue(TXiClientServeur_& ATable) {
    IPersistanceXi* L = static_cast<IXiClientServeur&>(ATable).GetDelegueModifications();
    return L ? L->Nom() : "aucun";
  }
};

TEST(ZudTablesQV, TablesStockeesSelonLaVersionDeLaBase) {
  struct TypeCas {
    std::vector<uint32_t> Version;
    std::set<std::string> Stockees;
  };
  const std::vector<TypeCas> KCas = {
      {{9, 9, 9, 9}, {}},
      {{10, 0, 0, 0}, {"ENTETE"}},
      {{13, 9}, {"ENTETE"}},
      {{14, 0, 0, 0}, {"ENTETE", "CLIENTSRESTOAUTH2"}},
      {{19, 9}, {"ENTETE", "CLIENTSRESTOAUTH2"}},
      {{20, 0, 0, 0}, {"ENTETE", "CLIENTSRESTOAUTH2", "NOTIFICATIONAPPLICATIVE"}},
      {{22, 9, 9, 9}, {"ENTETE", "CLIENTSRESTOAUTH2", "NOTIFICATIONAPPLICATIVE"}},
      {{23, 0, 0, 0}, {"ENTETE", "CLIENTSRESTOAUTH2", "COMMUNICATIONDIFFEREE", "NOTIFICATIONAPPLICATIVE"}},
      {{2019, 3, 0, 0}, {"ENTETE", "CLIENTSRESTOAUTH2", "COMMUNICATIONDIFFEREE", "NOTIFICATIONAPPLICATIVE"}},
      {{2020, 0}, {"LOGO", "ENTETE", "CLIENTSRESTOAUTH2", "COMMUNICATIONDIFFEREE", "NOTIFICATIONAPPLICATIVE"}},
      {{2024, 1, 0, 0}, {"LOGO", "ENTETE", "CLIENTSRESTOAUTH2", "COMMUNICATIONDIFFEREE", "NOTIFICATIONAPPLICATIVE"}},
  };
  for (const TypeCas& C : KCas) {
    const std::string LVersion = TypeVersion::Create(C.Version).EnChaine();
    SCOPED_TRACE(LVersion);
    TStockage S(C.Version);
    const std::vector<std::pair<std::string, TXiClientServeur_*>> LTables = {
        {"LOGO", S.E.Base().FLogos},
        {"ENTETE", S.E.Base().FEntetes},
        {"CLIENTSRESTOAUTH2", S.E.Base().FClientsRest},
        {"COMMUNICATIONDIFFEREE", S.E.Base().FCommunications},
        {"NOTIFICATIONAPPLICATIVE", S.E.Base().FNotificationsApplicatives}};
    for (const auto& [LNom, LTable] : LTables) {
      if (C.Stockees.contains(LNom)) {
        ASSERT_NE(S.Stockee(LNom), nullptr) << LNom;
        EXPECT_EQ(S.Stockee(LNom)->Nom(), LNom);
        EXPECT_EQ(S.Stockee(LNom)->Table()->ClasseTable(), LTable->ClasseTable()) << LNom;
        EXPECT_EQ(TStockage::Delegue(*LTable), LNom);
      } else {
        EXPECT_EQ(S.Stockee(LNom), nullptr) << LNom;
        EXPECT_EQ(TStockage::Delegue(*LTable), LTable->ClassName() + "_tmp") << LNom;
        TBufferTmpXi LArticle(*LTable);
        LTable->TraiterArticleLu(LArticle.Get());
        const uint32_t N = LTable->Ajouter(LArticle.Get());
        EXPECT_EQ(LTable->IdentDeNumero(N), 1u) << "in memory only, still with idents";
      }
    }
  }
}

TEST(ZudTablesQV, LesNotificationsSontCellesDuProduit) {
  // Files below 2021.0.0 keep the enciphered texts as they were read.
  for (auto [LVersion, LClasse] : {std::pair{std::vector<uint32_t>{2020, 9}, "TZudNotificationApplicative2021_0_0"},
                                   std::pair{std::vector<uint32_t>{2021, 0, 0}, "TZudNotificationApplicative"}}) {
    TStockage L(LVersion);
    ASSERT_NE(L.Stockee("NOTIFICATIONAPPLICATIVE"), nullptr);
    EXPECT_EQ(L.Stockee("NOTIFICATIONAPPLICATIVE")->ClassName(), LClasse);
  }
  TStockage S({2024, 1, 0, 0});
  ASSERT_NE(S.Stockee("NOTIFICATIONAPPLICATIVE"), nullptr);
  EXPECT_EQ(S.Stockee("NOTIFICATIONAPPLICATIVE")->Table()->ClasseTable(),
            &TXiNotificationApplicative::ClasseStatique());
  EXPECT_NE(&TXiNotificationApplicative::ClasseStatique(), &TXiNotificationApplicativeCP::ClasseStatique());
}

std::string Texte(const TRef<IResultat>& AResultat) {
  return AResultat ? TexteCompletResultat(AResultat.Get(), false, " | ") : "";
}

// A source whose number and ident differ: the first number is reused by a later article.
uint32_t ArticleRenumerote(TXiProgramme& ATable) {
  const uint32_t LPremier = ATable.Ajouter({0, "Premier"});
  ATable.Ajouter({0, "Second"});
  ATable.Supprimer(std::vector<uint32_t>{LPremier});
  const uint32_t L = ATable.Ajouter({0, "Troisième"});
  EXPECT_NE(ATable.IdentDeNumero(L), L);
  return L;
}

TEST(ZudTablesQV, CommunicationDiffereeGardeSaSource) {
  TStockage S({2024, 1, 0, 0});
  TZudXi& Z = *S.Stockee("COMMUNICATIONDIFFEREE");
  const uint32_t LDevoir = ArticleRenumerote(*S.E.Base().FProgrammes);
  TypeCommunicationDiffereeCP LArticle;
  LArticle.Ident = 5;
  LArticle.GenreSourceCommunication = GSCD_Devoir;
  LArticle.NumeroSourceCommunication = LDevoir;
  LArticle.Rang = 2;
  LArticle.DateDeclenchement = 45000.25;
  LArticle.DeclenchementActif = true;
  TypeZudCommunicationDiffereeCP LStocke;
  EXPECT_EQ(Texte(Z.ConvertirVersStocke(&LArticle, &LStocke, 0, 1)), "");
  EXPECT_EQ(LStocke.IdentSourceCommunication, S.E.Base().FProgrammes->IdentDeNumero(LDevoir));
  TypeCommunicationDiffereeCP LRelu;
  EXPECT_EQ(Texte(Z.ConvertirDepuisStocke(&LStocke, &LRelu, 0)), "");
  EXPECT_TRUE(LRelu == LArticle);

  for (uint32_t LIdentAbsent : {77u, 0u}) {
    LStocke.IdentSourceCommunication = LIdentAbsent;
    const std::string LErreur = Texte(Z.ConvertirDepuisStocke(&LStocke, &LRelu, 0));
    EXPECT_NE(LErreur.find("Article inexistant TXiProgramme - IDENT = " + std::to_string(LIdentAbsent)),
              std::string::npos)
        << LErreur;
    EXPECT_EQ(LRelu.NumeroSourceCommunication, 0u);
  }
  LArticle.NumeroSourceCommunication = 0;
  EXPECT_NE(Texte(Z.ConvertirVersStocke(&LArticle, &LStocke, 0, 1)).find("Numero = 0"), std::string::npos);
}

TEST(ZudTablesQV, ClientRestGardeSonProprietaire) {
  TStockage S({2024, 1, 0, 0});
  TZudXi& Z = *S.Stockee("CLIENTSRESTOAUTH2");
  TXiProfession& LParents = *S.E.Base().FProfessions;
  LParents.Ajouter({0, "1", "Premier"});
  const uint32_t LParent = LParents.Ajouter({0, "2", "Parent"});
  LParents.Supprimer(std::vector<uint32_t>{1});
  const uint32_t LAutreParent = LParents.Ajouter({0, "3", "Autre"});
  ASSERT_NE(LParents.IdentDeNumero(LAutreParent), LAutreParent);
  struct TypeCas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Numero;
  };
  for (const TypeCas& C :
       std::vector<TypeCas>{{GIA_Parent, LParent}, {GIA_Parent, LAutreParent}, {GIA_Parent, 0}, {GIA_Utilisateur, 0}}) {
    SCOPED_TRACE(std::to_string(C.Genre) + "/" + std::to_string(C.Numero));
    TypeClientsRestOAuth2CP LArticle;
    LArticle.Ident = 3;
    LArticle._GenreUtilisateur = C.Genre;
    LArticle.NumeroUtilisateur = C.Numero;
    LArticle.TypeClientRest = crGoogleDrive;
    LArticle.AccessToken = TypeLoginChiffre::Create("jeton-acces-secret");
    LArticle.RefreshToken = TypeLoginChiffre::Create("jeton-renouvellement");
    LArticle.FinValiditeAccessToken = 45000.5;
    TypeZudClientsRestOAuth2CP LStocke;
    EXPECT_EQ(Texte(Z.ConvertirVersStocke(&LArticle, &LStocke, 0, 1)), "");
    EXPECT_EQ(LStocke.IdentUtilisateur, C.Numero ? LParents.IdentDeNumero(C.Numero) : 0u);
    TypeClientsRestOAuth2CP LRelu;
    EXPECT_EQ(Texte(Z.ConvertirDepuisStocke(&LStocke, &LRelu, 0)), "");
    EXPECT_EQ(LRelu.NumeroUtilisateur, C.Numero);
    EXPECT_EQ(LRelu._GenreUtilisateur, C.Genre);
    EXPECT_EQ(LRelu.AccessToken.EnClair(), "jeton-acces-secret");
    EXPECT_EQ(LRelu.RefreshToken.EnClair(), "jeton-renouvellement");
    EXPECT_EQ(LRelu.FinValiditeAccessToken, 45000.5);
    const std::string LOctets(LStocke.AccessToken.FValeurChiffree.begin(), LStocke.AccessToken.FValeurChiffree.end());
    EXPECT_EQ(LOctets.find("jeton"), std::string::npos) << "tokens are stored scrambled";
  }

  TypeZudClientsRestOAuth2CP LManquant;
  LManquant._GenreUtilisateur = GIA_Parent;
  LManquant.IdentUtilisateur = 999;
  LManquant.TypeClientRest = crDropBox;
  LManquant.AccessToken = TypeLoginChiffre::Create("jeton-acces-secret");
  TypeClientsRestOAuth2CP LRelu;
  const std::string LErreur = Texte(Z.ConvertirDepuisStocke(&LManquant, &LRelu, 0));
  EXPECT_NE(LErreur.find("IDENT = 999"), std::string::npos) << LErreur;
  EXPECT_EQ(LErreur.find("jeton"), std::string::npos) << "no token in a message";
  EXPECT_EQ(LRelu.NumeroUtilisateur, 0u);
}

TEST(ZudTablesQV, ClientsCloudNonSupportesAbandonnesALaLecture) {
  TStockage S({2024, 1, 0, 0});
  TZudXi& Z = *S.Stockee("CLIENTSRESTOAUTH2");
  for (TypeClientRest LGenre : {crSupprime01, crSupprime02, static_cast<TypeClientRest>(crClientNextCloud + 1)}) {
    TypeZudClientsRestOAuth2CP LStocke;
    LStocke.TypeClientRest = LGenre;
    TypeClientsRestOAuth2CP LRelu;
    const TRef<IResultat> L = Z.ConvertirDepuisStocke(&LStocke, &LRelu, 0);
    ASSERT_TRUE(L) << LGenre;
    EXPECT_TRUE(Interroger<IAbandonLectureArticle>(L)) << LGenre;
    EXPECT_NE(Texte(L).find("Cloud plus supporté"), std::string::npos) << LGenre;
  }
}

}  // namespace
}  // namespace qv::essai_tables
