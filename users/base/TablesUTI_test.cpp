// The tables of the users base in memory: lookups, unique indexes, built-in articles.
#include <gtest/gtest.h>

#include "users/base/BaseUTIEssai_test.h"

namespace qv {
namespace {

using namespace essai_uti;

TypeLoginChiffre Login(const std::string& ATexte, TCompareOptions AMode) {
  TypeLoginChiffre L = TypeLoginChiffre::Create(ATexte);
  L.FModeComparaison = AMode;
  return L;
}

TEST(TableUtilisateur, NumeroParLoginSelonLesModes) {
  struct TypeCas {
    const char* Stocke;
    TCompareOptions ModeStocke;
    const char* Cherche;
    TCompareOptions ModeCherche;
    bool Trouve;
  } const KCas[] = {
      {"abc", coIgnoreCase, "ABC", coIgnoreCase, true},
      {"abc", coIgnoreCase, "abç", coIgnoreCase, false},
      {"abc", coIgnoreCase, "abç", KModeLoginIndex, true},
      {"abc", 0, "ABC", 0, false},
      {"abc", 0, "abc", 0, true},
      {"abc", coIgnoreCase, "abd", KModeLoginIndex, false},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(std::string(C.Stocke) + " / " + C.Cherche + " " + std::to_string(C.ModeCherche));
    TBaseUTIEssai E;
    TXiUtilisateur& U = *E.T().Utilisateurs();
    TypeUtilisateur L;
    U.InitialiserArticle(L);
    L.SecretAuthentification.Login = Login(C.Stocke, C.ModeStocke);
    const uint32_t N = U.Ajouter(L);
    ASSERT_NE(N, 0u);
    EXPECT_EQ(U.NumeroParLogin(Login(C.Cherche, C.ModeCherche)), C.Trouve ? N : 0u);
  }
}

TEST(TableUtilisateur, LoginsUniquesSansCasseNiAccents) {
  TBaseUTIEssai E;
  ASSERT_NE(E.Utilisateur("Jean"), 0u);
  EXPECT_EQ(E.Utilisateur("JÉAN"), 0u);
  EXPECT_EQ(E.T().Utilisateurs()->NombreArticles(), 1u);
}

TEST(TableUtilisateur, RecherchesSurArticleManquantOuParticulier) {
  TBaseUTIEssai E;
  TXiUtilisateur& U = *E.T().Utilisateurs();
  TypeUtilisateur LVide;
  U.InitialiserArticle(LVide);
  LVide.SecretAuthentification.Login = TypeLoginChiffre::Create("jdupont");
  const uint32_t LSansNom = U.Ajouter(LVide);
  const uint32_t LNomme = E.Utilisateur("pmartin", "Martin", "Paul");
  EXPECT_EQ(U.NomAffichageUtilisateur(LSansNom, 3), "jdupont");
  EXPECT_NE(U.NomAffichageUtilisateur(LNomme, 3).find("Martin"), std::string::npos);
  EXPECT_EQ(U.NomAffichageUtilisateur(99, 3), "");
  EXPECT_EQ(U.NumeroParNomPrenom("Martin", "Paul"), LNomme);
  EXPECT_EQ(U.PremierUtilisateurDeFonction(static_cast<TypeFonctionUtilisateur>(8)), 0u);
  EXPECT_EQ(U.PremierUtilisateurDeFonction(FU_AdminBasePotentiel), LSansNom);
  EXPECT_EQ(U.PremierUtilisateurDeFonction(FU_SuperUtilisateur), 0u);
  EXPECT_FALSE(U.EstAdminBasePotentiel(99));
  EXPECT_EQ(U.EMailUtilisateur(99), "");
  EXPECT_TRUE(U.LoginUtilisateur(99).EnClair().empty());
  EXPECT_EQ(U.FonctionsDeUtilisateur(LSansNom), (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_AdminBasePotentiel}));
  EXPECT_FALSE(U.ExisteSuperUtilisateurAvecMotDePasse());
}

TEST(TableUtilisateur, UtilisateursInitiauxProtegesPuisOubliesParVider) {
  TBaseUTIEssai E;
  TXiUtilisateur& U = *E.T().Utilisateurs();
  const uint32_t LAdmin = E.Utilisateur("ADM");
  const uint32_t LInvite = E.Utilisateur("INV");
  const uint32_t LAutre = E.Utilisateur("autre");
  U.SetNumeroAdministrateurInitial(LAdmin);
  U.SetNumeroInvite(LInvite);
  U.AjouterUtilisateurInitial(LAdmin);
  U.AjouterUtilisateurInitial(LInvite);
  for (uint32_t N : {LAdmin, LInvite}) {
    EXPECT_FALSE(U.PeutModifierArticle(N));
    EXPECT_FALSE(U.PeutSupprimerArticle(N));
  }
  EXPECT_TRUE(U.PeutSupprimerArticle(LAutre));
  U.Vider();
  EXPECT_EQ(U.NumeroAdministrateurInitial(), 0u);
  EXPECT_EQ(U.NumeroInvite(), 0u);
  const uint32_t LNouveau = E.Utilisateur("nouveau");
  EXPECT_EQ(LNouveau, LAdmin);
  EXPECT_TRUE(U.PeutModifierArticle(LNouveau));
}

TEST(TableGroupes, ValeursParDefautEtOrigines) {
  TBaseUTIEssai E;
  TXiGroupeUtilisateurs& G = *E.T().Groupes();
  TypeGroupeUtilisateurs L;
  G.InitialiserArticle(L);
  EXPECT_EQ(L.Autorisations, GA_Modif);
  EXPECT_FALSE(L.ConnexionAutorisee[GCM_KRT] || L.ConnexionAutorisee[GCM_DODODEZUZID]);
  EXPECT_TRUE(L.Droits[GCM_KRT].empty() && L.Droits[GCM_DODODEZUZID].empty());
  EXPECT_FALSE(L.DeconnexionAuto);
  EXPECT_EQ(L.DelaiDeconnexion, 7200u);
  EXPECT_EQ(L.OrigineCreation, OCGU_Utilisateur);

  const auto Groupe = [&](const std::string& ANom, TypeGenreAutorisation A, TypeOrigineCreationGroupeUtilisateur O) {
    TypeGroupeUtilisateurs R;
    G.InitialiserArticle(R);
    R.Nom = ANom;
    R.Autorisations = A;
    R.OrigineCreation = O;
    return Essayer([&] { return G.Ajouter(R); });
  };
  const uint32_t LUn = Groupe("Un", GA_Consult, OCGU_Utilisateur);
  const uint32_t LDeux = Groupe("Deux", GA_Consult, OCGU_Utilisateur);
  const uint32_t LCpe = Groupe("CPE", GA_Modif, OCGU_CPE);
  EXPECT_NE(LUn, 0u);
  EXPECT_NE(LDeux, 0u);
  EXPECT_EQ(Groupe("Autre CPE", GA_Modif, OCGU_CPE), 0u);
  EXPECT_EQ(Groupe("Un", GA_Admin, OCGU_Utilisateur), 0u);
  EXPECT_EQ(G.NumeroParOrigineCreation(OCGU_Utilisateur), 0u);
  EXPECT_EQ(G.NumeroParOrigineCreation(OCGU_CPE), LCpe);
  EXPECT_EQ(G.NumeroParOrigineCreation(OCGU_Medecin), 0u);
  EXPECT_EQ(G.NumeroGroupeAdministrateur(), 0u);
  const uint32_t LZ = Groupe("Zeta", GA_Admin, OCGU_Utilisateur);
  const uint32_t LA = Groupe("Alpha", GA_Admin, OCGU_Utilisateur);
  EXPECT_EQ(G.GroupesDeGenreAutorisation(GA_Admin), (std::vector<uint32_t>{LA, LZ}));
  EXPECT_EQ(G.NumeroGroupeAdministrateur(), LA);
  EXPECT_TRUE(G.EstGroupeAdministrateur(LZ));
  EXPECT_FALSE(G.EstGroupeAdministrateur(LUn));
  EXPECT_THROW(G.EstGroupeAdministrateur(99), EExceptionArticleInexistant);
  try {
    G.DefinirGroupeAdministration(LA);
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "Appel de cette fonction interdite dans ce contexte");
  }
}

TEST(TableGroupes, GroupeAdministrationFixeProtegeEtOubliéParVider) {
  TBaseUTIEssai E(KOptionGroupeAdministrationFixe);
  TXiGroupeUtilisateurs& G = *E.T().Groupes();
  TypeGroupeUtilisateurs L;
  G.InitialiserArticle(L);
  L.Nom = "Administration";
  L.OrigineCreation = OCGU_Admin;
  const uint32_t N = G.Ajouter(L);
  G.DefinirGroupeAdministration(N);
  EXPECT_EQ(G.NumeroGroupeAdministrateur(), N);
  EXPECT_FALSE(G.PeutModifierArticle(N));
  EXPECT_FALSE(G.PeutSupprimerArticle(N));
  G.Vider();
  EXPECT_EQ(G.NumeroGroupeAdministrateur(), 0u);
  G.InitialiserArticle(L);
  L.Nom = "Autre";
  EXPECT_EQ(G.Ajouter(L), N);
  EXPECT_TRUE(G.PeutSupprimerArticle(N));
}

TEST(TablesReferencesBU, IndexUniques) {
  TBaseUTIEssai E;
  TBaseXiUTI& B = E.T();
  const TGUID G1 = TGUID::Nouveau(), G2 = TGUID::Nouveau(), G3 = TGUID::Nouveau();
  const uint32_t F1 = B.Familles()->Ajouter(TypeFamilleBU{0, G1, "Fonctions", {GFBU_Utilisateur}});
  const uint32_t F2 = B.Familles()->Ajouter(TypeFamilleBU{0, G2, "Sites", {GFBU_Utilisateur, GFBU_GroupeUtilisateurs}});
  ASSERT_NE(F1, 0u);
  ASSERT_NE(F2, 0u);
  const uint32_t LUtilisateur = E.Utilisateur("jdupont");
  struct TypeCas {
    const char* Nom;
    std::function<uint32_t()> Ajout;
    bool Accepte;
  };
  uint32_t SF1 = 0;
  const std::vector<TypeCas> KCas = {
      {"famille de même nom", [&] { return B.Familles()->Ajouter(TypeFamilleBU{0, G3, "Sites", {}}); }, false},
      {"famille de même GUID", [&] { return B.Familles()->Ajouter(TypeFamilleBU{0, G1, "Autre", {}}); }, false},
      {"sous-famille", [&] { return SF1 = B.SousFamilles()->Ajouter(TypeSousFamilleBU{0, TGUID::Nouveau(), "Paris", F1}); }, true},
      {"même nom dans une autre famille",
       [&] { return B.SousFamilles()->Ajouter(TypeSousFamilleBU{0, TGUID::Nouveau(), "Paris", F2}); }, true},
      {"même nom dans la même famille",
       [&] { return B.SousFamilles()->Ajouter(TypeSousFamilleBU{0, TGUID::Nouveau(), "Paris", F1}); }, false},
      {"sous-famille sans famille", [&] { return B.SousFamilles()->Ajouter(TypeSousFamilleBU{0, TGUID::Nouveau(), "X", 0}); }, false},
      {"relation", [&] {
         return B.RelationsFamilles()->Ajouter(TypeRelationFamilleBU{0, GFBU_Utilisateur, LUtilisateur, F1, SF1});
       }, true},
      {"même relation", [&] {
         return B.RelationsFamilles()->Ajouter(TypeRelationFamilleBU{0, GFBU_Utilisateur, LUtilisateur, F1, SF1});
       }, false},
      {"deux pays de même code", [&] { return B.Pays()->Ajouter(TypePaysBU{0, "FR", "France", "française"}); }, true},
      {"", [&] { return B.Pays()->Ajouter(TypePaysBU{0, "FR", "République française", "de France"}); }, true},
      {"même nationalité", [&] { return B.Pays()->Ajouter(TypePaysBU{0, "BE", "Belgique", "française"}); }, false},
      {"même nom de pays", [&] { return B.Pays()->Ajouter(TypePaysBU{0, "BE", "France", "belge"}); }, false},
      {"région", [&] { return B.Regions()->Ajouter(TypeRegionBU{0, "Bretagne"}); }, true},
      {"même région", [&] { return B.Regions()->Ajouter(TypeRegionBU{0, "Bretagne"}); }, false},
      {"ville", [&] { return B.Villes()->Ajouter(TypeVilleBU{0, "Brest"}); }, true},
      {"même ville", [&] { return B.Villes()->Ajouter(TypeVilleBU{0, "Brest"}); }, false},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Essayer(C.Ajout) != 0, C.Accepte);
  }
  EXPECT_EQ(B.Familles()->NumeroFamilleDeGUID(G2), F2);
  EXPECT_EQ(B.Familles()->NumeroFamilleDeGUID(TGUID{}), 0u);
  EXPECT_EQ(B.SousFamilles()->NumeroSousFamilleDeGUID(B.SousFamilles()->ArticleExistant(SF1).GUID), SF1);
  // A family with sub-families, a user in a relation: both are kept.
  const uint32_t LF1[] = {F1};
  EXPECT_FALSE(Essayer([&] { return B.Familles()->Supprimer(LF1); }));
}

TEST(TablesSourcesIdentifiant, IdentifiantCasSansCasseMaisParSource) {
  TBaseUTIEssai E;
  TXiIdSourceIdentifiant& S = *E.T().IdSourcesIdentifiant();
  const uint32_t U = E.Utilisateur("jdupont");
  const uint32_t LAutre = E.Utilisateur("pmartin");
  const uint32_t N = S.Ajouter(TypeIdSourceIdentifiant{0, U, SI_Cas, TypeLoginChiffre::Create("JDupont")});
  ASSERT_NE(N, 0u);
  EXPECT_EQ(S.UtilisateurParSourceEtIdentifiant(SI_Cas, TypeLoginChiffre::Create("jdupont")), U);
  EXPECT_EQ(S.UtilisateurParSourceEtIdentifiant(SI_LDap, TypeLoginChiffre::Create("jdupont")), 0u);
  EXPECT_EQ(S.NumeroParSourceEtGenre(U, SI_Cas), N);
  EXPECT_TRUE(S.IdentifiantDeUtilisateur(U, SI_LDap).EnClair().empty());
  EXPECT_EQ(S.IdentifiantDeUtilisateur(U, SI_Cas).EnClair(), "JDupont");
  EXPECT_EQ(Essayer([&] { return S.Ajouter(TypeIdSourceIdentifiant{0, U, SI_Cas, TypeLoginChiffre::Create("autre")}); }), 0u);
  EXPECT_EQ(Essayer([&] { return S.Ajouter(TypeIdSourceIdentifiant{0, LAutre, SI_Cas, TypeLoginChiffre::Create("JDUPONT")}); }), 0u);
  EXPECT_NE(S.Ajouter(TypeIdSourceIdentifiant{0, LAutre, SI_LDap, TypeLoginChiffre::Create("jdupont")}), 0u);
  EXPECT_EQ(Essayer([&] { return S.Ajouter(TypeIdSourceIdentifiant{0, 0, SI_Saml, TypeLoginChiffre::Create("x")}); }), 0u);
  EXPECT_EQ(E.T().RequetesVisuUtilisateur()->IdentifiantCAS(U), "JDupont");
  EXPECT_EQ(E.T().RequetesVisuUtilisateur()->IdentifiantCAS(LAutre), "");
}

TEST(TablesSourcesIdentifiant, SourcesDeConnexionConnues) {
  TBaseUTIEssai E;
  TBaseXiUTI& B = E.T();
  TXiSourceConnexionConnue& S = *B.SourcesConnexionConnues();
  const uint32_t U = E.Utilisateur("jdupont");
  const auto Source = [&](const char* AId, const char* ASysteme, const char* ASaisi) {
    return Essayer([&] {
      return S.Ajouter(TypeSourceConnexionConnue{0, U, GSC_Navigateur, B.ChiffrerChaine(AId), B.ChiffrerChaine(ASysteme),
                                                 B.ChiffrerChaine(ASaisi), 1.0, 2.0});
    });
  };
  EXPECT_TRUE(S.SourcesDeUtilisateur(U).empty());
  const uint32_t N1 = Source("id1", "Firefox", "maison");
  const uint32_t N2 = Source("id2", "Firefox", "bureau");
  EXPECT_NE(N1, 0u);
  EXPECT_NE(N2, 0u);
  EXPECT_EQ(Source("ID1", "Chrome", "autre"), 0u);
  EXPECT_EQ(S.NumeroParIdentifiantSysteme(U, GSC_Navigateur, B.ChiffrerChaine("id2")), N2);
  EXPECT_EQ(S.NumeroParIdentifiantSysteme(U, GSC_ClientLourd, B.ChiffrerChaine("id2")), 0u);
  EXPECT_EQ(S.NumeroParLibelles(U, GSC_Navigateur, B.ChiffrerChaine("Firefox"), B.ChiffrerChaine("maison")), N1);
  EXPECT_EQ(S.SourcesDeUtilisateur(U), (std::vector<uint32_t>{N2, N1}));
}

TEST(RequetesVisuUtilisateur, TextesDechiffres) {
  TBaseUTIEssai E;
  TBaseXiUTI& B = E.T();
  const uint32_t V = B.Villes()->Ajouter(TypeVilleBU{0, "Brest"});
  const uint32_t P = B.Pays()->Ajouter(TypePaysBU{0, "FR", "France", "française"});
  TypeUtilisateur L;
  B.Utilisateurs()->InitialiserArticle(L);
  L.SecretAuthentification.Login = TypeLoginChiffre::Create("jdupont");
  L.Civilite = "M.";
  L.Adresse2 = B.ChiffrerChaine("2 rue de Siam");
  L.CodePostal = B.ChiffrerChaine("29200");
  L.Email = B.ChiffrerChaine("j@exemple.fr");
  L.NumeroVille = V;
  L.NumeroPays = P;
  const uint32_t U = B.Utilisateurs()->Ajouter(L);
  const TRequetesVisuUtilisateur& R = *B.RequetesVisuUtilisateur();
  EXPECT_EQ(R.Adresse2(U), "2 rue de Siam");
  EXPECT_EQ(R.Adresse1(U), "");
  EXPECT_EQ(R.CodePostal(U), "29200");
  EXPECT_EQ(R.Ville(U), "Brest");
  EXPECT_EQ(R.Region(U), "");
  EXPECT_EQ(R.Pays(U), "France");
  EXPECT_EQ(R.Civilite(U), "M.");
  EXPECT_EQ(B.Utilisateurs()->EMailUtilisateur(U), "j@exemple.fr");
  EXPECT_EQ(R.Ville(99), "");
  // A city named by a user stays.
  const uint32_t LV[] = {V};
  EXPECT_FALSE(Essayer([&] { return B.Villes()->Supprimer(LV); }));
}

}  // namespace
}  // namespace qv
