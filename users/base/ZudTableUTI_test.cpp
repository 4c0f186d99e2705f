// The stored forms of the users base: the count check, the choice of layouts, a whole file
// written and read back, and hand-made records of the older layouts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/crypto/ChiffrementXor16.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/Resultat.h"
#include "users/base/BaseUTIEssai_test.h"

namespace qv {
namespace {

using namespace essai_uti;


class StockageUTI : public ::testing::Test {
protected:
  std::string Nom(const std::string& A) const { return FDossier.Nom(A); }
  TDossierEssai FDossier{"qv_uti_stock_"};
};

TEST_F(StockageUTI, ControleNombreArticles) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("base")));
  TZudXiBaseUtilisateurs& LStockee = *E.B().Stockee("Utilisateur");
  const TypeOctets LVide = Ecrire([&](IFormatter& F) { LStockee.EcrireControleNombreArticles(F); });
  EXPECT_EQ(LVide, (TypeOctets{0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0}));
  const auto Lire = [&](const TypeOctets& A) {
    TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(A.data()), A.size()));
    TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    return LStockee.LireControleNombreArticles(*F);
  };
  EXPECT_EQ(Lire(LVide), 0);
  ASSERT_NE(E.Utilisateur("jdupont"), 0u);
  try {
    Lire(LVide);
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "décalage entre nombre d'articles");
  }
  try {
    Lire(TypeOctets{4, 3, 2, 2, 1, 0, 0, 0});
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "décalage");
  }
}

TEST_F(StockageUTI, FormeChoisieSelonLaVersionLue) {
  struct TypeCas {
    TypeVersion Version;
    const char* Table;
    const char* Classe;  // "" when the table is not in files of that version
  } const KCas[] = {
      {TypeVersion::Create({8, 0, 5}), "Utilisateur", "TZudUtilisateur"},
      {TypeVersion::Create({8, 0, 4, 9}), "Utilisateur", "TZudUtilisateurAvant_8_0_5"},
      {TypeVersion::Create({8, 0, 5, 0}), "Utilisateur", "TZudUtilisateur"},
      {TypeVersion::Create({3, 0, 0}), "Utilisateur", "TZudUtilisateurAvant_3_0_1"},
      {TypeVersion::Create({7, 0, 0}), "Utilisateur", "TZudUtilisateurAvant_7_0_1"},
      {TypeVersion::Create({8, 0, 5}), "GroupeUtilisateurs", "TZudGroupeUtilisateurs"},
      {TypeVersion::Create({4, 0, 1}), "GroupeUtilisateurs", "TZudGroupeUtilisateursAvant_4_0_2"},
      {TypeVersion::Create({8, 0, 3}), "GroupeUtilisateurs", "TZudGroupeUtilisateursAvant_8_0_4"},
      {TypeVersion::Create({5, 9}), "PAYSBU", ""},
      {TypeVersion::Create({6, 0, 0}), "FAMILLEBU", ""},
      {TypeVersion::Create({6, 0, 0, 0}), "FAMILLEBU", "TZudFamilleBU"},
      {TypeVersion::Create({3, 0, 0}), "IdSourceIdentifiant", "TZudIdSourceIdentifiant"},
      {TypeVersion::Create({3, 0, 0}), "SOURCECONNEXIONCONNUE", "TZudSourceConnexionConnue"},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Version.EnChaine() + " " + C.Table);
    TBaseUTIEssai E;
    E.PreparerLecture(C.Version);
    TZudXiBaseUtilisateurs* L = E.B().Stockee(C.Table);
    EXPECT_EQ(L ? L->ClassName() : std::string(), C.Classe);
  }
}

inline constexpr const char* KGuidServeur = "{6D1F2C3B-4A5E-4F60-8172-93A4B5C6D7E8}";

// A base with one article in every table and a changed policy.
struct TContenuComplet {
  uint32_t Utilisateur = 0;
  uint32_t ServeurDonnees = 0;
  void Remplir(TBaseXiUTI& B) {
    const uint32_t P = B.Pays()->Ajouter(TypePaysBU{0, "FR", "France", "française"});
    const uint32_t R = B.Regions()->Ajouter(TypeRegionBU{0, "Bretagne"});
    const uint32_t V = B.Villes()->Ajouter(TypeVilleBU{0, "Brest"});
    const uint32_t F = B.Familles()->Ajouter(TypeFamilleBU{0, TGUID::De("{11111111-2222-3333-4444-555555555555}"), "Sites", {GFBU_Utilisateur}});
    const uint32_t SF = B.SousFamilles()->Ajouter(TypeSousFamilleBU{0, TGUID::Nouveau(), "Nord", F});
    TypeGroupeUtilisateurs G;
    B.Groupes()->InitialiserArticle(G);
    G.Nom = "Profs";
    G.Autorisations = GA_Consult;
    G.ConnexionAutorisee[GCM_KRT] = true;
    G.Droits[GCM_KRT] = {1, 2, 3};
    G.OrigineCreation = OCGU_CPE;
    const uint32_t LGroupe = B.Groupes()->Ajouter(G);
    TypeUtilisateur U;
    B.Utilisateurs()->InitialiserArticle(U);
    U.SecretAuthentification.Login = TypeLoginChiffre::Create("jdupont");
    U.Nom = "Dupont";
    U.Prenom = "Jeanne";
    U.FonctionsUtilisateur.Inclure(FU_Directeur);
    U.CaracteristiquesUtilisateur.Inclure(CU_ConnexionInterdite);
    U.Adresse1 = B.ChiffrerChaine("12 rue des Lilas");
    U.CodePostal = B.ChiffrerChaine("29200");
    U.Email = B.ChiffrerChaine("jeanne.dupont@exemple.fr");
    U.TelephonePortable = {B.ChiffrerChaine("33"), B.ChiffrerChaine("612345678")};
    U.NumeroPays = P;
    U.NumeroRegion = R;
    U.NumeroVille = V;
    U.GestionDoubleAuthentification.Mode = MGDA_SaisieCodePIN;
    Utilisateur = B.Utilisateurs()->Ajouter(U);
    B.RelationsFamilles()->Ajouter(TypeRelationFamilleBU{0, GFBU_Utilisateur, Utilisateur, F, SF});
    B.IdSourcesIdentifiant()->Ajouter(TypeIdSourceIdentifiant{0, Utilisateur, SI_Cas, TypeLoginChiffre::Create("JD")});
    B.SourcesConnexionConnues()->Ajouter(TypeSourceConnexionConnue{0, Utilisateur, GSC_ApplicationMobile,
                                                                    B.ChiffrerChaine("tel-1"), B.ChiffrerChaine("Android"),
                                                                    B.ChiffrerChaine("mon téléphone"), 45000.5, 45001.5});
    RemplirServeursEtMessages(B, LGroupe);
    TParametresSaisieMotsDePasse& M = *B.ParametresSaisieMotsDePasse();
    M.SetTailleMinMotDePasse(12);
    M.SetDureeMaximumMotDePasse(90);
    M.SetPolitiqueChangementMotDePassePerime(PCMMP_ForcerChangement);
    M.SetActiverEnvoiCodePINParSMS(true);
    M.SetAutoriserReInitialisationCodePIN(false);
  }
  void RemplirServeursEtMessages(TBaseXiUTI& B, uint32_t AGroupe) {
    TypeServeurDonnees S;
    B.ServeursDonnees()->InitialiserArticle(S);
    S.GUID = KGuidServeur;
    S.NomSysteme = "Lycee";
    S.NomPublie = "Lycée de Brest";
    S.FichierBase = "Lycee.qvb";
    S.ParametresPublication.PortTcpEcoute = 21201;
    S.ParametresPublication.AdressesIPLocale = {"10.0.0.2", "10.0.0.3"};
    S.ParametresPublication.DateDerniereUtilisation = 45002.25;
    ServeurDonnees = B.ServeursDonnees()->Ajouter(S);
    TypeServeurSecondaire SS;
    B.ServeursSecondaires()->InitialiserArticle(SS);
    SS.GUID = "{0B1C2D3E-4F50-4162-8374-95A6B7C8D9EA}";
    SS.NomPublie = "Relais";
    SS.Genre = GSS_Relais;
    SS.NumeroServeurDonnees = ServeurDonnees;
    SS.ParametresPublication.PortTcpPublic = 443;
    B.ServeursSecondaires()->Ajouter(SS);
    B.UtilisateursServeurDonnees()->Ajouter(TypeUtilisateurServeurDonnees{0, TGUID::Nouveau(), "Élève Martin", ServeurDonnees});
    const uint32_t M = B.ModelesServeurDonnees()->Ajouter(TypeModeleServeurDonnees{0, "Standard"});
    B.Affectations()->Ajouter(TypeAffectationUtilisateur{0, ServeurDonnees, AGroupe, Utilisateur, true});
    B.ModelesAffectations()->Ajouter(TypeModeleAffectationUtilisateur{0, M, AGroupe, Utilisateur, false});
    const uint32_t N = B.NotificationsApplicatives()->Ajouter(TypeNotificationApplicativeCP{
        0, GNotifApp_Securite, B.ChiffrerChaine("Alerte"), B.ChiffrerChaine("Connexion inhabituelle"), 45100, 45000});
    B.CiblesNotifications()->Ajouter(TypeCibleNotificationApplicative{0, N, Utilisateur, true});
    B.ContextesNotifications()->Ajouter(
        TypeContexteNotificationApplicative{0, N, GContexteNotif_Utilisateur, Utilisateur, {7, 8}});
    const uint32_t C = B.ComptesExpediteurs()->Ajouter(TypeCompteExpediteur{
        0, TypeLoginChiffre::Create("Secrétariat"), B.ChiffrerChaine("secretariat@exemple.fr"), B.ChiffrerChaine("clé"), true});
    TypeInformationsExpediteur I;
    B.InformationsExpediteurs()->InitialiserArticle(I);
    I.NumeroUtilisateur = Utilisateur;
    I.AdresseReponse = B.ChiffrerChaine("reponse@exemple.fr");
    I.NumeroCompteExpediteur = C;
    I.NumeroServeurDonnees = ServeurDonnees;
    I.Utilise = true;
    B.InformationsExpediteurs()->Ajouter(I);
  }
};

TEST_F(StockageUTI, FichierEcritPuisRelu) {
  TContenuComplet LContenu;
  {
    TBaseUTIEssai E;
    ASSERT_FALSE(E.CreerBase(Nom("complet")));
    LContenu.Remplir(E.T());
    TRef<IResultat> R = E.Enregistrer();
    ASSERT_FALSE(R) << Texte(R);
  }
  TBaseUTIEssai L;
  TRef<IResultat> R = L.Lire(Nom("complet"));
  ASSERT_FALSE(R) << Texte(R);
  TBaseXiUTI& B = L.T();
  for (TXiClientServeur_* T : B.ListeTables()) EXPECT_EQ(T->NombreArticles(), 1u) << T->NomTable();
  const uint32_t U = B.Utilisateurs()->NumeroParLoginEnClair("JDUPONT");
  ASSERT_NE(U, 0u);
  const TypeUtilisateur& LU = B.Utilisateurs()->ArticleExistant(U);
  EXPECT_EQ(B.DechiffrerChaine(LU.Adresse1), "12 rue des Lilas");
  EXPECT_EQ(B.DechiffrerChaine(LU.TelephonePortable.FNumero), "612345678");
  EXPECT_EQ(B.RequetesVisuUtilisateur()->Ville(U), "Brest");
  EXPECT_EQ(B.RequetesVisuUtilisateur()->Pays(U), "France");
  EXPECT_TRUE(LU.FonctionsUtilisateur.Contient(FU_Directeur));
  EXPECT_TRUE(LU.CaracteristiquesUtilisateur.Contient(CU_ConnexionInterdite));
  EXPECT_EQ(LU.GestionDoubleAuthentification.Mode, MGDA_SaisieCodePIN);
  EXPECT_TRUE(LU.Synchronise);
  const TypeGroupeUtilisateurs& G = B.Groupes()->ArticleExistant(B.Groupes()->NumeroParNom("Profs"));
  EXPECT_EQ(G.OrigineCreation, OCGU_CPE);
  EXPECT_EQ(G.Droits[GCM_KRT], (TypeOctets{1, 2, 3}));
  EXPECT_TRUE(G.ConnexionAutorisee[GCM_KRT]);
  EXPECT_EQ(B.IdSourcesIdentifiant()->UtilisateurParSourceEtIdentifiant(SI_Cas, TypeLoginChiffre::Create("jd")), U);
  const TypeRelationFamilleBU& LRel = B.RelationsFamilles()->ArticleExistant(B.RelationsFamilles()->Numeros().front());
  EXPECT_EQ(LRel.NumeroElement, U);
  const TypeServeurDonnees& LS = B.ServeursDonnees()->ArticleExistant(B.ServeursDonnees()->NumeroServeurDonneesDeGUID(KGuidServeur));
  EXPECT_EQ(LS.NomPublie, "Lycée de Brest");
  EXPECT_EQ(LS.ParametresPublication.PortTcpEcoute, 21201);
  EXPECT_EQ(LS.ParametresPublication.AdressesIPLocale, (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
  EXPECT_EQ(LS.ParametresPublication.DateDerniereUtilisation, 45002.25);
  // The assignment, its model row and the sender information name the same server, user and group.
  const uint32_t LServeur = B.ServeursDonnees()->Numeros().front();
  EXPECT_EQ(B.Affectations()->NumeroGroupeUtilisateurSurServeurDonnees(U, LServeur), B.Groupes()->NumeroParNom("Profs"));
  EXPECT_EQ(B.ModelesAffectations()->UtilisateursDuModeleEtGroupe(
                B.ModelesServeurDonnees()->NumeroModeleServeurDonneesDeNom("Standard"), B.Groupes()->NumeroParNom("Profs")),
            std::vector<uint32_t>{U});
  EXPECT_EQ(B.UtilisateursServeurDonnees()->ArticleExistant(B.UtilisateursServeurDonnees()->Numeros().front()).NumeroServeurDonnees,
            LServeur);
  const TypeNotificationApplicativeCP& LN = B.NotificationsApplicatives()->ArticleExistant(B.NotificationsApplicatives()->Numeros().front());
  EXPECT_EQ(LN.GenreNotifApp, GNotifApp_Securite);
  EXPECT_EQ(B.DechiffrerChaine(LN.Message), "Connexion inhabituelle");
  EXPECT_EQ(B.ContextesNotifications()->ArticleExistant(B.ContextesNotifications()->Numeros().front()).NumeroContexte, U);
  EXPECT_EQ(B.InformationsExpediteurs()->CompteParAdresse("secretariat@exemple.fr", U, GU_BaseUti),
            B.ComptesExpediteurs()->Numeros().front());
  EXPECT_EQ(B.ServeursSecondaires()->ArticleExistant(B.ServeursSecondaires()->Numeros().front()).Genre, GSS_Relais);
  TParametresSaisieMotsDePasse& M = *B.ParametresSaisieMotsDePasse();
  EXPECT_EQ(M.GetTailleMinMotDePasse(), 12);
  EXPECT_EQ(M.GetDureeMaximumMotDePasse(), 90);
  EXPECT_EQ(M.GetPolitiqueChangementMotDePassePerime(), PCMMP_ForcerChangement);
  EXPECT_TRUE(M.GetActiverEnvoiCodePINParSMS());
  EXPECT_FALSE(M.GetAutoriserReInitialisationCodePIN());

  // Personal details never lie in clear in the file.
  if (const char* LDossier = std::getenv("QV_GRAINES_FUZZ"))
    fs::copy_file(Nom("complet"), fs::path(LDossier) / "uti_base_complete.profils", fs::copy_options::overwrite_existing);
  std::ifstream LFichier(Nom("complet"), std::ios::binary);
  const std::string LOctets((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(LOctets.empty());
  for (const char* LClair : {"12 rue des Lilas", "29200", "jeanne.dupont@exemple.fr", "612345678", "mon téléphone",
                             "secretariat@exemple.fr", "reponse@exemple.fr", "Connexion inhabituelle"})
    EXPECT_EQ(LOctets.find(LClair), std::string::npos) << LClair;
  EXPECT_NE(LOctets.find("Dupont"), std::string::npos);

  // An independent reader walks every stored table article by article, and the policy.
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  const std::string LJson = test::ExecuterCommande("python3 " + LScript, LOctets);
  for (const char* LAttendu :
       {"\"GroupeUtilisateurs\": [\"Profs\"]", "\"Utilisateur\": [\"Dupont\"]", "\"IdSourceIdentifiant\": [\"\"]",
        "\"SOURCECONNEXIONCONNUE\": [\"\"]", "\"FAMILLEBU\": [\"Sites\"]", "\"SOUSFAMILLEBU\": [\"Nord\"]",
        "\"RELATIONFAMILLEBU\": [\"\"]", "\"PAYSBU\": [\"FR\"]", "\"REGIONBU\": [\"Bretagne\"]",
        "\"VILLEBU\": [\"Brest\"]", "\"psm\": [12, 11, 90, 2, 1, 14, 0]",
        "\"ServeurDonnees\": [\"{6D1F2C3B-4A5E-4F60-8172-93A4B5C6D7E8}\"]",
        "\"ServeurSecondaire\": [\"{0B1C2D3E-4F50-4162-8374-95A6B7C8D9EA}\"]",
        "\"UTILISATEURSERVEURDONNEES\": [\"Élève Martin\"]", "\"ModeleServeurDonnees\": [\"Standard\"]",
        "\"AffectationUtilisateur\": [\"\"]", "\"ModeleAffectationUtilisateur\": [\"\"]",
        "\"NOTIFICATIONAPPLICATIVE\": [\"\"]", "\"CIBLENOTIFICATIONAPPLICATIVE\": [\"\"]",
        "\"CONTEXTENOTIFICATIONAPPLICATIVE\": [\"\"]", "\"CompteExpediteur\": [\"\"]",
        "\"InformationsExpediteur\": [\"\"]"})
    EXPECT_NE(LJson.find(LAttendu), std::string::npos) << LAttendu << "\n" << LJson;
}

TEST_F(StockageUTI, RelectureAvecChangementDeCleRechiffre) {
  TBaseUTIEssai E1;
  ASSERT_FALSE(E1.CreerBase(Nom("un")));
  TContenuComplet LContenu;
  LContenu.Remplir(E1.T());
  TZudXiBaseUtilisateurs& S1 = *E1.B().Stockee("Utilisateur");
  const TypeUtilisateur& LSource = E1.T().Utilisateurs()->ArticleExistant(LContenu.Utilisateur);
  ASSERT_FALSE(S1.ConvertirVersStocke(&LSource, S1.Conteneur().AdresseValeur(), 1, LContenu.Utilisateur));
  const TypeOctets LArticle = Ecrire([&](IFormatter& F) { S1.EcrireArticleStocke(F, nullptr, S1.Conteneur()); });
  const TypeInfosChiffrementBase LInfos1 = E1.B().GetInfosChiffrement();

  TBaseUTIEssai E2;
  ASSERT_FALSE(E2.CreerBase(Nom("deux")));
  // The second base reads what the first wrote and moves to a new key.
  E2.T().ChiffreurBase()->SetInfosChiffrement(TypeInfosChiffrementBase::Create(
      LInfos1.GetCleAESChiffreeAEcrire(), LInfos1.GetVecteurInitialisationChiffreAEcrire(), true));
  ASSERT_TRUE(E2.T().ChiffreurBase()->GetChangementCle());
  E2.T().Pays()->Ajouter(TypePaysBU{0, "FR", "France", "française"});
  E2.T().Regions()->Ajouter(TypeRegionBU{0, "Bretagne"});
  E2.T().Villes()->Ajouter(TypeVilleBU{0, "Brest"});
  TRef<IResultat> R = LireTable(*E2.B().Stockee("Utilisateur"), DonneesTable(1, {LArticle}));
  ASSERT_FALSE(R) << Texte(R);
  const TypeUtilisateur& LLu = E2.T().Utilisateurs()->ArticleExistant(E2.T().Utilisateurs()->Numeros().front());
  for (auto [LChamp, LClair] : {std::pair{&TypeUtilisateur::Adresse1, "12 rue des Lilas"},
                                std::pair{&TypeUtilisateur::CodePostal, "29200"},
                                std::pair{&TypeUtilisateur::Email, "jeanne.dupont@exemple.fr"}}) {
    EXPECT_EQ(E2.T().DechiffrerChaine(LLu.*LChamp), LClair);
    EXPECT_NE((LLu.*LChamp).ValeurChiffree(), (LSource.*LChamp).ValeurChiffree());
  }
  EXPECT_EQ(E2.T().DechiffrerChaine(LLu.TelephonePortable.FNumero), "612345678");
}

TEST_F(StockageUTI, ValeursHorsTypeDonnentLeDefautEtUneErreur) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("hors")));
  TEcrivainBrut G;
  G.U32(5).Texte("Profs").U32(9).U8(1).U8(0).Octets({}).Octets({}).U8(0).U32(60).U8(42);
  TRef<IResultat> R = LireTableNotee(E, "GroupeUtilisateurs", DonneesTable(5, {G.Octets()}));
  const std::string LTexte = Texte(R);
  EXPECT_NE(LTexte.find("GroupeUtilisateurs"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("Autorisations"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("OrigineCreation"), std::string::npos) << LTexte;
  const TypeGroupeUtilisateurs& L = E.T().Groupes()->ArticleExistant(E.T().Groupes()->NumeroParNom("Profs"));
  EXPECT_EQ(L.Autorisations, GA_Modif);
  EXPECT_EQ(L.OrigineCreation, OCGU_Utilisateur);

  TEcrivainBrut LSource;
  LSource.U32(3).U32(77).U8(9).Brouille(TypeLoginChiffre::Create("x"));
  R = LireTableNotee(E, "IdSourceIdentifiant", DonneesTable(3, {LSource.Octets()}));
  EXPECT_NE(Texte(R).find("IDENT = 77"), std::string::npos) << Texte(R);
  EXPECT_NE(Texte(R).find("SourceIdentifiant"), std::string::npos) << Texte(R);
}

TEST_F(StockageUTI, RelationDUnGenreInconnu) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("rel")));
  TEcrivainBrut L;
  L.U32(1).U8(7).U32(1).U32(1).U32(1);
  TRef<IResultat> R = LireTableNotee(E, "RELATIONFAMILLEBU", DonneesTable(1, {L.Octets()}));
  EXPECT_NE(Texte(R).find("Article FamilleBU inexistant pour le genre"), std::string::npos) << Texte(R);
  EXPECT_NE(Texte(R).find("Erreur conversion déserialisation RELATIONFAMILLEBU"), std::string::npos) << Texte(R);
  // The article is still produced, without its element.
  ASSERT_EQ(E.T().RelationsFamilles()->NombreArticles(), 1u);
  EXPECT_EQ(E.T().RelationsFamilles()->ArticleExistant(E.T().RelationsFamilles()->Numeros().front()).NumeroElement, 0u);
}

// ---- older layouts of the users, from hand-written records

struct TypeUtilisateurLu {
  TRef<IResultat> Resultat;
  uint32_t Numero = 0;
};

class AnciensUtilisateurs : public StockageUTI {
protected:
  // A new base ready to read files of AVersion.
  void Preparer(const TypeVersion& AVersion) {
    FBase = std::make_unique<TBaseUTIEssai>();
    FBase->PreparerLecture(AVersion);
  }
  TypeUtilisateurLu Lire(const TypeVersion& AVersion, const std::vector<TypeOctets>& AArticles) {
    Preparer(AVersion);
    return LireArticles(AArticles);
  }
  TypeUtilisateurLu LireArticles(const std::vector<TypeOctets>& AArticles) {
    TypeUtilisateurLu L;
    L.Resultat = LireTableNotee(*FBase, "Utilisateur", DonneesTable(10, AArticles));
    const std::vector<uint32_t> N = U().Numeros();
    L.Numero = N.empty() ? 0 : N.front();
    return L;
  }
  TXiUtilisateur& U() const { return *FBase->T().Utilisateurs(); }
  TBaseXiUTI& B() const { return FBase->T(); }
  std::unique_ptr<TBaseUTIEssai> FBase;
};

std::string Hexa(const void* A, size_t N) {
  static const char* KChiffres = "0123456789ABCDEF";
  std::string L;
  for (size_t I = 0; I < N; ++I) {
    const uint8_t O = static_cast<const uint8_t*>(A)[I];
    L += KChiffres[O >> 4];
    L += KChiffres[O & 15];
  }
  return L;
}

// A value of the first stored form: four key bytes, then the UTF-16 units scrambled with
// that key, zero-padded.
template <size_t N>
std::string HexaV1(const std::u16string& ATexte) {
  std::array<uint8_t, N * 4> L{};
  const uint8_t LCle[4] = {0x21, 0x43, 0x65, 0x07};
  std::memcpy(L.data(), LCle, 4);
  std::array<uint8_t, N * 4 - 4> LClair{};
  std::memcpy(LClair.data(), ATexte.data(), ATexte.size() * 2);
  ChiffrerXor16(LClair.data(), L.data() + 4, static_cast<int32_t>(LClair.size()), LCle, 4);
  return Hexa(L.data(), L.size());
}

TEST_F(AnciensUtilisateurs, Avant_3_0_1GenresEtIdentifiantLDAP) {
  struct TypeCas {
    uint32_t Genre;
    uint8_t AdminPotentiel;
    int Fonctions;  // -1: the article is skipped
  } const KCas[] = {{0, 0, 195}, {0, 1, 199}, {1, 0, 33}, {1, 1, 37}, {4, 0, 1}, {4, 1, 5}, {2, 0, -1}, {3, 1, -1}, {9, 0, -1}};
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Genre);
    TEcrivainBrut L;
    L.U32(4).U32(C.Genre).Texte("Dupont").Texte(HexaV1<17>(u"jdupont")).Texte(HexaV1<7>(u"secret")).U8(1).U8(C.AdminPotentiel)
        .Texte("j@exemple.fr").Texte("uid=jdupont");
    const TypeUtilisateurLu R = Lire(TypeVersion::Create({3, 0, 0}), {L.Octets()});
    if (C.Fonctions < 0) {
      EXPECT_EQ(R.Numero, 0u);
      EXPECT_EQ(B().IdSourcesIdentifiant()->NombreArticles(), 0u);
      continue;
    }
    ASSERT_NE(R.Numero, 0u) << Texte(R.Resultat);
    const TypeUtilisateur& A = U().ArticleExistant(R.Numero);
    EXPECT_EQ(A.FonctionsUtilisateur.Octets()[0], C.Fonctions);
    EXPECT_EQ(A.Nom, "Dupont");
    EXPECT_EQ(A.SecretAuthentification.Login.EnClair(), "jdupont");
    EXPECT_EQ(B().DechiffrerChaine(A.Email), "j@exemple.fr");
    EXPECT_TRUE(A.Synchronise);
    EXPECT_EQ(B().IdSourcesIdentifiant()->IdentifiantDeUtilisateur(R.Numero, SI_LDap).EnClair(), "uid=jdupont");
  }
}

TEST_F(AnciensUtilisateurs, HexadecimalIncorrect) {
  TEcrivainBrut L;
  L.U32(4).U32(4).Texte("Dupont").Texte("XYZ").Texte(HexaV1<7>(u"secret")).U8(1).U8(0).Texte("").Texte("");
  const TypeUtilisateurLu R = Lire(TypeVersion::Create({3, 0, 0}), {L.Octets()});
  EXPECT_EQ(R.Numero, 0u);
  EXPECT_NE(Texte(R.Resultat).find("Valeur héxadécimale incorrecte"), std::string::npos) << Texte(R.Resultat);
}

TEST_F(AnciensUtilisateurs, Avant_3_0_3CasPuisLdapEtTelephonesChiffres) {
  const auto Article = [](uint32_t AIdent, const char* ALogin, const std::string& ALdap, const std::string& ACas) {
    TEcrivainBrut L;
    L.U32(AIdent).U32(4).Texte("M.").Texte(std::string("Nom") + ALogin).Texte("Jean");
    std::u16string LLogin(ALogin, ALogin + std::strlen(ALogin));
    L.Texte(HexaV1<17>(LLogin)).Texte(HexaV1<7>(u"motdepasse")).U8(1).U8(0).Texte("").Texte("0298000000").Texte("0612000000")
        .Texte(ALdap).Texte(ACas).U32(0);
    return L.Octets();
  };
  const TypeUtilisateurLu R =
      Lire(TypeVersion::Create({3, 0, 2}), {Article(1, "un", "uid=un", "CAS-UN"), Article(2, "deux", "", "")});
  ASSERT_FALSE(R.Resultat) << Texte(R.Resultat);
  TXiIdSourceIdentifiant& S = *B().IdSourcesIdentifiant();
  ASSERT_EQ(S.NombreArticles(), 2u);
  const std::vector<uint32_t> N = S.Numeros();
  EXPECT_EQ(S.ArticleExistant(N[0]).SourceIdentifiant, SI_Cas);
  EXPECT_EQ(S.ArticleExistant(N[1]).SourceIdentifiant, SI_LDap);
  const uint32_t LUn = U().NumeroParLoginEnClair("un");
  EXPECT_EQ(S.UtilisateurParSourceEtIdentifiant(SI_Cas, TypeLoginChiffre::Create("cas-un")), LUn);
  const uint32_t LDeux = U().NumeroParLoginEnClair("deux");
  EXPECT_EQ(S.NumeroParSourceEtGenre(LDeux, SI_Cas) + S.NumeroParSourceEtGenre(LDeux, SI_LDap), 0u);
  const TypeUtilisateur& A = U().ArticleExistant(LUn);
  EXPECT_EQ(B().DechiffrerChaine(A.TelephoneFixe.FNumero), "0298000000");
  EXPECT_TRUE(A.TelephoneFixe.FIndicatif.IsEmpty());
}

// The fields that layouts 4.0.1 to 6.0.0 share up to the rights; AVariante adds the fields
// each one brings.
TypeOctets ArticleV2(uint32_t AGenre, uint8_t AAdmin, const std::function<void(TEcrivainBrut&)>& AApresMotDePasse,
                     const std::function<void(TEcrivainBrut&)>& ATelephones, const std::function<void(TEcrivainBrut&)>& AFin) {
  TEcrivainBrut L;
  L.U32(6).U8(static_cast<uint8_t>(AGenre)).Texte("Mme").Texte("Martin").Texte("Anne");
  L.BrouilleV2(TypeLoginChiffre::Create("amartin")).BrouilleV2(TypeMotDePasseChiffre::Create("Secret1"));
  AApresMotDePasse(L);
  L.U8(AAdmin).Texte("anne@exemple.fr");
  ATelephones(L);
  L.Texte("").Texte("").U32(0);
  AFin(L);
  return L.Octets();
}

TEST_F(AnciensUtilisateurs, Avant_4_0_1A6_0_0) {
  const auto Rien = [](TEcrivainBrut&) {};
  const auto TelTextes = [](TEcrivainBrut& L) { L.Texte("0298").Texte("0612"); };
  const auto TelRecords = [](TEcrivainBrut& L) { L.Texte("33").Texte("298").Texte("33").Texte("612"); };
  struct TypeCas {
    TypeVersion Version;
    TypeOctets Article;
  } const KCas[] = {
      {TypeVersion::Create({4, 0, 0}), ArticleV2(4, 1, [](TEcrivainBrut& L) { L.U8(1); }, TelTextes, Rien)},
      {TypeVersion::Create({4, 0, 1}), ArticleV2(4, 1, [](TEcrivainBrut& L) { L.U8(1).U8(1); }, TelTextes, Rien)},
      {TypeVersion::Create({4, 0, 2}), ArticleV2(4, 1, [](TEcrivainBrut& L) { L.U8(1).U8(1); }, TelRecords, Rien)},
      {TypeVersion::Create({5, 0, 0}), ArticleV2(4, 1, [](TEcrivainBrut& L) { L.U8(1).U8(1).U8(0); }, TelRecords,
                                                 [](TEcrivainBrut& L) {
                                                   L.U32(0).U8(1).BrouilleV2(TypeMotDePasseChiffre::Create("CODE")).Double(45000);
                                                 })},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Version.EnChaine());
    const TypeUtilisateurLu R = Lire(C.Version, {C.Article});
    ASSERT_NE(R.Numero, 0u) << Texte(R.Resultat);
    const TypeUtilisateur& A = U().ArticleExistant(R.Numero);
    EXPECT_EQ(A.FonctionsUtilisateur.Octets()[0], 5);
    EXPECT_EQ(A.SecretAuthentification.Login.EnClair(), "amartin");
    EXPECT_TRUE(A.SecretAuthentification.EstUnMotDePasseNonVide());
    EXPECT_EQ(B().DechiffrerChaine(A.Email), "anne@exemple.fr");
    EXPECT_FALSE(B().DechiffrerChaine(A.TelephonePortable.FNumero).empty());
  }
}

// From 6.0.1: clear addresses then, up to 8.0.0, clear phones.
void Adresses(TEcrivainBrut& L, bool AChiffrees, const TBaseXiUTI& B) {
  for (const char* T : {"1 rue A", "", "", "", "29200"}) {
    if (AChiffrees) {
      TypeZudChaineChiffree Z;
      Z.DepuisChaineChiffree(B.ChiffrerChaine(T));
      L.Octets(Z.FValeurChiffree);
    } else {
      L.Texte(T);
    }
  }
  L.U32(0).U32(0).U32(0);
  if (AChiffrees) {
    TypeZudChaineChiffree Z;
    Z.DepuisChaineChiffree(B.ChiffrerChaine("x@exemple.fr"));
    L.Octets(Z.FValeurChiffree);
    for (const char* T : {"33", "298", "33", "612"}) {
      Z.DepuisChaineChiffree(B.ChiffrerChaine(T));
      L.Octets(Z.FValeurChiffree);
    }
  } else {
    L.Texte("x@exemple.fr").Texte("33").Texte("298").Texte("33").Texte("612");
  }
}

void Secret(TEcrivainBrut& L, const std::string& ALogin) {
  TypeSecretAuthentification S;
  S.Initialiser();
  S.Login = TypeLoginChiffre::Create(ALogin);
  L.U8(S.StatutMDP_).Brouille(S.EmpreinteNumerique_).Brouille(S.Alea_).Double(S.DateModif_).Brouille(S.MotDePasseInitial_)
      .Brouille(S.Login);
}

void DoubleAuth(TEcrivainBrut& L, uint8_t AMode, bool AAvecTemporaire) {
  L.U8(AMode).Octets({}).Octets({}).Double(45000);
  if (AAvecTemporaire) L.U8(0);
}

void Fin(TEcrivainBrut& L, bool AAvecO365) {
  if (AAvecO365) L.U32(0);
  L.U8(1).Brouille(TypeMotDePasseChiffre::Create("")).Double(0);
}

TEST_F(AnciensUtilisateurs, Avant_6_0_1A8_0_5) {
  struct TypeCas {
    const char* Nom;
    TypeVersion Version;
    std::function<TypeOctets(const TBaseXiUTI&)> Article;
    int Fonctions;
    TypeModeGestionDoubleAuthentification Mode;
  };
  const std::vector<TypeCas> KCas = {
      {"6.0.1: genre SSO ignoré", TypeVersion::Create({6, 0, 0, 5}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(3).Texte("").Texte("Sso").Texte("");
         L.Brouille(TypeLoginChiffre::Create("sso")).Brouille(TypeMotDePasseChiffre::Create("pw")).U8(1).U8(1).U8(0).U8(1);
         Adresses(L, false, B);
         Fin(L, true);
         return L.Octets();
       },
       -1, MGDA_PasEncoreChoisi},
      {"6.0.1", TypeVersion::Create({6, 0, 0, 5}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(0).Texte("").Texte("Martin").Texte("");
         L.Brouille(TypeLoginChiffre::Create("amartin")).Brouille(TypeMotDePasseChiffre::Create("pw")).U8(1).U8(1).U8(0).U8(1);
         Adresses(L, false, B);
         Fin(L, true);
         return L.Octets();
       },
       199, MGDA_PasEncoreChoisi},
      {"7.0.1: genre SSO ignoré", TypeVersion::Create({7, 0, 0}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(3).Texte("").Texte("Martin").Texte("");
         Secret(L, "amartin");
         L.U8(1);
         Adresses(L, false, B);
         Fin(L, true);
         return L.Octets();
       },
       -1, MGDA_PasEncoreChoisi},
      {"7.0.1", TypeVersion::Create({7, 0, 0}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(0).Texte("").Texte("Martin").Texte("");
         Secret(L, "amartin");
         L.U8(1);
         Adresses(L, false, B);
         Fin(L, true);
         return L.Octets();
       },
       199, MGDA_PasEncoreChoisi},
      {"8.0.0: SPR", TypeVersion::Create({7, 5}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(5).Texte("").Texte("Support").Texte("");
         Secret(L, "spr");
         Adresses(L, true, B);
         Fin(L, true);
         return L.Octets();
       },
       5 + 128, MGDA_PasEncoreChoisi},
      {"8.0.2", TypeVersion::Create({8, 0, 1}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(1).Texte("").Texte("Martin").Texte("");
         Secret(L, "amartin");
         DoubleAuth(L, MGDA_NotificationSeulement, true);
         Adresses(L, true, B);
         Fin(L, true);
         return L.Octets();
       },
       1, MGDA_NotificationSeulement},
      {"8.0.4", TypeVersion::Create({8, 0, 3}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(1).U8(1).Texte("").Texte("Martin").Texte("");
         Secret(L, "amartin");
         DoubleAuth(L, MGDA_SaisieCodePIN, false);
         Adresses(L, true, B);
         Fin(L, true);
         return L.Octets();
       },
       1, MGDA_SaisieCodePIN},
      {"8.0.5", TypeVersion::Create({8, 0, 4}),
       [](const TBaseXiUTI& B) {
         TEcrivainBrut L;
         L.U32(6).U8(1).U8(0).Texte("").Texte("Martin").Texte("");
         Secret(L, "amartin");
         DoubleAuth(L, 7, false);
         Adresses(L, true, B);
         Fin(L, false);
         return L.Octets();
       },
       1, MGDA_PasEncoreChoisi},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    Preparer(C.Version);
    const TypeUtilisateurLu R2 = LireArticles({C.Article(B())});
    if (C.Fonctions < 0) {
      EXPECT_EQ(R2.Numero, 0u);
      EXPECT_FALSE(R2.Resultat) << Texte(R2.Resultat);
      continue;
    }
    ASSERT_NE(R2.Numero, 0u) << Texte(R2.Resultat);
    const TypeUtilisateur& A = U().ArticleExistant(R2.Numero);
    EXPECT_EQ(A.FonctionsUtilisateur.Octets()[0], C.Fonctions);
    EXPECT_EQ(A.GestionDoubleAuthentification.Mode, C.Mode);
    EXPECT_EQ(B().DechiffrerChaine(A.Adresse1), "1 rue A");
    EXPECT_EQ(B().DechiffrerChaine(A.CodePostal), "29200");
    EXPECT_EQ(B().DechiffrerChaine(A.Email), "x@exemple.fr");
    EXPECT_EQ(B().DechiffrerChaine(A.TelephonePortable.FNumero), "612");
    EXPECT_TRUE(A.AutorisationAccesConsoleHebergement);
    EXPECT_TRUE(A.Synchronise);
  }
}

TEST_F(AnciensUtilisateurs, GenreIgnoreDonneUnAbandonAvecSonMessage) {
  TBaseUTIEssai E;
  E.PreparerLecture(TypeVersion::Create({7, 0, 0}));
  auto& S = dynamic_cast<TZudUtilisateurAvant_7_0_1&>(*E.B().Stockee("Utilisateur"));
  TypeZudUtilisateurAvant_7_0_1 Z;
  Z.GenreUtilisateur = OGU_SSO;
  TypeUtilisateur A;
  TRef<IResultat> R = S.ConvertirDepuisStocke(&Z, &A, 0);
  ASSERT_TRUE(R);
  EXPECT_TRUE(Interroger<IAbandonLectureArticle>(R));
  EXPECT_NE(Texte(R).find("Ne gère plus ce genre d'utilisateur"), std::string::npos);
}

// ---- older layouts of the groups

TEST_F(StockageUTI, GroupesAnciensSelonLeProduit) {
  struct TypeCas {
    const char* Nom;
    TypeVersion Version;
    TypeProduitVexorSystemes Produit;
    uint32_t Autorisations;
    bool AvecDroitsKRT;
    TypeOctets DroitsKRT, DroitsVS;
    bool ConnexionKRT, ConnexionVS;
  } const KCas[] = {
      {"3.0.1 planning, consultation", TypeVersion::Create({3, 0, 0}), PVX_KRT, GA_Consult, false, {7}, {}, true, false},
      {"3.0.1 planning, admin", TypeVersion::Create({3, 0, 0}), PVX_QV, GA_Admin, false, {}, {}, true, true},
      {"3.0.1 autre produit", TypeVersion::Create({3, 0, 0}), PVX_TORVELD, GA_Modif, false, {}, {7}, false, true},
      {"4.0.0 produit 4", TypeVersion::Create({3, 5}), PVX_QV, GA_Consult, true, {7}, {}, true, false},
      {"4.0.0 produit 2", TypeVersion::Create({3, 5}), PVX_KRT, GA_Consult, true, {8}, {7}, true, false},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    TBaseUTIEssai E;
    E.PreparerLecture(C.Version, C.Produit);
    TEcrivainBrut L;
    L.U32(3).Texte("Groupe").U32(C.Autorisations).Octets({7}).U8(1).U32(600);
    if (C.Version >= TypeVersion::Create({3, 0, 1})) L.U32(0);
    if (C.AvecDroitsKRT) L.Octets({8});
    TRef<IResultat> R = LireTableNotee(E, "GroupeUtilisateurs", DonneesTable(3, {L.Octets()}));
    ASSERT_FALSE(R) << Texte(R);
    const TypeGroupeUtilisateurs& G = E.T().Groupes()->ArticleExistant(E.T().Groupes()->NumeroParNom("Groupe"));
    EXPECT_EQ(G.Droits[GCM_KRT], C.DroitsKRT);
    EXPECT_EQ(G.Droits[GCM_DODODEZUZID], C.DroitsVS);
    EXPECT_EQ(G.ConnexionAutorisee[GCM_KRT], C.ConnexionKRT);
    EXPECT_EQ(G.ConnexionAutorisee[GCM_DODODEZUZID], C.ConnexionVS);
    EXPECT_TRUE(G.DeconnexionAuto);
    EXPECT_EQ(G.DelaiDeconnexion, 600u);
    // Without a fixed administration group, below 5.0.1 no group keeps the administration origin.
    EXPECT_EQ(G.OrigineCreation, OCGU_Utilisateur);
  }
}

TEST_F(StockageUTI, GroupesAvant_4_0_2OrigineAdministrationRetiree) {
  for (const uint32_t LOptions : {0u, KOptionGroupeAdministrationFixe}) {
    SCOPED_TRACE(LOptions);
    TBaseUTIEssai E(LOptions);
    E.PreparerLecture(TypeVersion::Create({4, 0, 1}));
    const auto Groupe = [](uint32_t AIdent, const char* ANom, uint32_t AAutorisations) {
      TEcrivainBrut L;
      L.U32(AIdent).Texte(ANom).U32(AAutorisations).U8(1).U8(1).Octets({}).Octets({}).U8(0).U32(7200).U32(0);
      return L.Octets();
    };
    TRef<IResultat> R =
        LireTableNotee(E, "GroupeUtilisateurs", DonneesTable(2, {Groupe(1, "Admins", GA_Admin), Groupe(2, "Profs", GA_Modif)}));
    ASSERT_FALSE(R) << Texte(R);
    TXiGroupeUtilisateurs& G = *E.T().Groupes();
    EXPECT_EQ(G.ArticleExistant(G.NumeroParNom("Admins")).OrigineCreation, LOptions ? OCGU_Admin : OCGU_Utilisateur);
    EXPECT_EQ(G.ArticleExistant(G.NumeroParNom("Profs")).OrigineCreation, OCGU_Utilisateur);
  }
}

}  // namespace
}  // namespace qv
