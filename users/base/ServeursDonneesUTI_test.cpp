// The data servers, secondary servers, assignments, models and sender information of the
// users base in memory: their unique indexes, the rules that say who may do what on which
// server, and the guarded calls of the data-server service.
#include <gtest/gtest.h>

#include "comm/invocation/Interlocuteur.h"
#include "model/records/BaseXi.h"
#include "users/base/BaseUTIEssai_test.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/ServiceUTI_ServeurDonnees.h"

namespace qv {
namespace {

using namespace essai_uti;

// False when the table refuses the deletion.
bool SupprimerUn(TXiClientServeur_& ATable, uint32_t ANumero) {
  return Essayer([&] { return ATable.Supprimer(TypeNumeros(&ANumero, 1)); });
}

uint32_t Serveur(TBaseUTIEssai& E, const std::string& ANomSysteme, const std::string& ANomPublie = {}) {
  TypeServeurDonnees L;
  E.T().ServeursDonnees()->InitialiserArticle(L);
  L.GUID = "{" + ANomSysteme + "}";
  L.NomSysteme = ANomSysteme;
  L.NomPublie = ANomPublie;
  return Essayer([&] { return E.T().ServeursDonnees()->Ajouter(L); });
}

uint32_t Groupe(TBaseUTIEssai& E, const std::string& ANom, TypeGenreAutorisation AAutorisations) {
  TypeGroupeUtilisateurs L;
  L.Nom = ANom;
  L.Autorisations = AAutorisations;
  return Essayer([&] { return E.T().Groupes()->Ajouter(L); });
}

uint32_t Affecter(TBaseUTIEssai& E, uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
  TypeAffectationUtilisateur L;
  E.T().Affectations()->InitialiserArticle(L);
  L.NumeroServeurDonnees = AServeur;
  L.NumeroUtilisateur = AUtilisateur;
  L.NumeroGroupeUtilisateurs = AGroupe;
  return Essayer([&] { return E.T().Affectations()->Ajouter(L); });
}

void DonnerFonctions(TBaseUTIEssai& E, uint32_t AUtilisateur, TypeFonctionsUtilisateur AFonctions,
                     const std::string& AEmail = {}) {
  TypeUtilisateur L = E.T().Utilisateurs()->GetArticle(AUtilisateur);
  L.FonctionsUtilisateur = AFonctions;
  L.Email = E.T().ChiffrerChaine(AEmail);
  ASSERT_TRUE(E.T().Utilisateurs()->Modifier(AUtilisateur, L));
}

TEST(ServeursDonneesUTI, IndexUniques) {
  TBaseUTIEssai E;
  // Unpublished servers share the empty published name; a published name is unique.
  const uint32_t A = Serveur(E, "A");
  const uint32_t B = Serveur(E, "B");
  ASSERT_NE(A, 0u);
  ASSERT_NE(B, 0u);
  EXPECT_NE(Serveur(E, "C", "Public"), 0u);
  EXPECT_EQ(Serveur(E, "D", "Public"), 0u);
  EXPECT_EQ(Serveur(E, "A"), 0u);
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  EXPECT_EQ(S.NumeroServeurDonneesDeGUID("{B}"), B);
  EXPECT_EQ(S.NumeroServeurDonneesDeGUID("{Z}"), 0u);
  EXPECT_EQ(S.NumeroServeurDonneesDeNomSysteme("A"), A);
  EXPECT_EQ(E.T().RequetesVisuServeurDonnees()->TexteServeurDonnees(A), "A");
  EXPECT_EQ(E.T().RequetesVisuServeurDonnees()->TexteServeurDonnees(0), "");
  EXPECT_TRUE(S.GetArticle(A).Synchronise);
  EXPECT_EQ(S.GetArticle(A).Etat, ES_Arrete);

  // The current data server cannot be deleted, another one can (the services ask the table).
  EXPECT_TRUE(S.PeutSupprimerArticle(A));
  S.SetNumeroServeurDonneesCourant(A);
  EXPECT_FALSE(S.PeutSupprimerArticle(A));
  EXPECT_TRUE(S.PeutSupprimerArticle(B));
  EXPECT_TRUE(SupprimerUn(S, B));

  // Secondary servers: one name per server and kind.
  TXiServeurSecondaire& SS = *E.T().ServeursSecondaires();
  const auto Secondaire = [&](const std::string& AGuid, TypeGenreServeurSecondaire AGenre, uint32_t AServeur) {
    TypeServeurSecondaire L;
    SS.InitialiserArticle(L);
    L.GUID = AGuid;
    L.NomPublie = "Web";
    L.Genre = AGenre;
    L.NumeroServeurDonnees = AServeur;
    return Essayer([&] { return SS.Ajouter(L); });
  };
  const uint32_t LHttp = Secondaire("g1", GSS_ServeurHttp, A);
  EXPECT_NE(LHttp, 0u);
  EXPECT_NE(Secondaire("g2", GSS_Relais, A), 0u);
  EXPECT_EQ(Secondaire("g3", GSS_ServeurHttp, A), 0u);
  EXPECT_EQ(Secondaire("g1", GSS_ClientEchangeData, A), 0u);
  EXPECT_EQ(Secondaire("g4", GSS_ServeurHttp, 0), 0u);
  EXPECT_EQ(SS.NumeroServeurSecondaireDeGUID("g1"), LHttp);
  EXPECT_TRUE(SS.GetArticle(LHttp).Synchronise);
  // A server with secondary servers is still referenced.
  S.SetNumeroServeurDonneesCourant(0);
  EXPECT_FALSE(SupprimerUn(S, A));
}

TEST(ServeursDonneesUTI, RetourArriereDuServeurCourant) {
  for (bool LDefini : {false, true}) {
    SCOPED_TRACE(LDefini);
    TBaseUTIEssai E;
    TXiServeurDonnees& S = *E.T().ServeursDonnees();
    const uint32_t A = Serveur(E, "A");
    S.SetServeurDonneesCourantDefini(LDefini);
    S.SetNumeroServeurDonneesCourant(A);
    TypeTransactionXi LTransaction = S.TransactionImbriquee();
    Serveur(E, "B");
    S.SetNumeroServeurDonneesCourant(0);
    LTransaction.Rollback();
    EXPECT_EQ(S.NumeroServeurDonneesCourant(), LDefini ? A : 0u);
    S.Vider();
    EXPECT_EQ(S.NumeroServeurDonneesCourant(), 0u);
  }
}

// Two servers; an administration group and a modification group; the built-in users and
// four others.
struct TSite {
  TBaseUTIEssai E;
  uint32_t S1 = Serveur(E, "S1"), S2 = Serveur(E, "S2");
  uint32_t GAdmin = Groupe(E, "Admin", GA_Admin), GModif = Groupe(E, "Modif", GA_Modif);
  uint32_t Admin = E.Utilisateur("ADM"), Invite = E.Utilisateur("INV");
  uint32_t Potentiel = E.Utilisateur("pot"), Simple = E.Utilisateur("simple"), SansDroit = E.Utilisateur("sansdroit"),
           Libre = E.Utilisateur("libre"), Super = E.Utilisateur("super");

  TSite() {
    TXiUtilisateur& U = *E.T().Utilisateurs();
    U.SetNumeroAdministrateurInitial(Admin);
    U.SetNumeroInvite(Invite);
    // New users are potential administrators by default.
    DonnerFonctions(E, Simple, {FU_UtilisateurBase});
    DonnerFonctions(E, SansDroit, {FU_UtilisateurBase});
    DonnerFonctions(E, Potentiel, {FU_UtilisateurBase, FU_AdminBasePotentiel});
    DonnerFonctions(E, Libre, {FU_UtilisateurBase, FU_AdminBasePotentiel});
    DonnerFonctions(E, Super, {FU_UtilisateurBase, FU_SuperUtilisateur, FU_AdminBasePotentiel});
    Affecter(E, S1, Invite, GAdmin);
    Affecter(E, S1, Potentiel, GAdmin);
    Affecter(E, S2, Potentiel, GModif);
    Affecter(E, S1, Simple, GModif);
    Affecter(E, S2, SansDroit, GAdmin);
  }
};

TEST(AffectationsUTI, UneAffectationParServeurEtUtilisateur) {
  TSite T;
  EXPECT_EQ(Affecter(T.E, T.S1, T.Simple, T.GAdmin), 0u);
  EXPECT_EQ(Affecter(T.E, T.S1, T.Simple, 0), 0u);
  EXPECT_NE(Affecter(T.E, T.S2, T.Simple, T.GAdmin), 0u);
  TypeAffectationUtilisateur L;
  const uint32_t N = T.E.T().Affectations()->ChercherAffectation(T.Simple, T.S1, L);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(L.NumeroGroupeUtilisateurs, T.GModif);
  EXPECT_TRUE(L.Synchronise);
  // A group still named by an assignment cannot go.
  EXPECT_FALSE(SupprimerUn(*T.E.T().Groupes(), T.GModif));
}

TEST(AffectationsUTI, GenreEtAdministrationParServeur) {
  TSite T;
  struct TypeCas {
    const char* Qui;
    uint32_t Utilisateur, Serveur;
    bool Administre;
    TypeGenreAutorisation Genre;
  } const KCas[] = {
      {"administrateur sans affectation", T.Admin, T.S1, true, GA_Admin},
      {"administrateur, autre serveur", T.Admin, T.S2, true, GA_Admin},
      {"invité dans un groupe GA_Admin", T.Invite, T.S1, false, GA_Admin},
      {"invité sans affectation", T.Invite, T.S2, false, GA_Consult},
      {"groupe GA_Modif", T.Simple, T.S1, false, GA_Modif},
      {"sans affectation", T.Simple, T.S2, false, GA_Consult},
      {"groupe GA_Admin", T.Potentiel, T.S1, true, GA_Admin},
      {"utilisateur inexistant", 999, T.S1, false, GA_Consult},
  };
  const TXiAffectationUtilisateur& A = *T.E.T().Affectations();
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Qui);
    EXPECT_EQ(A.UtilisateurAffecteAuServeurDonnees(C.Utilisateur, C.Serveur), C.Administre);
    EXPECT_EQ(A.GenreAutorisationSurServeurDonnees(C.Utilisateur, C.Serveur), C.Genre);
  }
  TypeGroupeUtilisateurs LGroupe;
  EXPECT_EQ(A.GroupeUtilisateurSurServeurDonnees(T.Admin, T.S2, LGroupe), T.GAdmin);
  EXPECT_EQ(LGroupe.Nom, "Admin");
  EXPECT_EQ(A.GroupeUtilisateurSurServeurDonnees(T.Simple, T.S2, LGroupe), 0u);
  EXPECT_EQ(LGroupe.Nom, "");
  EXPECT_EQ(A.UtilisateursDuGroupeSurServeurDonnees(T.GAdmin, T.S1), (std::vector<uint32_t>{T.Invite, T.Potentiel}));
}

TEST(AffectationsUTI, ServeursAdministres) {
  TSite T;
  const TXiAffectationUtilisateur& A = *T.E.T().Affectations();
  EXPECT_EQ(A.ServeursDonneesAdministresPar(T.Admin), (std::vector<uint32_t>{T.S1, T.S2}));
  EXPECT_EQ(A.ServeursDonneesAdministresPar(T.Potentiel), (std::vector<uint32_t>{T.S1}));
  // A GA_Admin assignment administers nothing without FU_AdminBasePotentiel.
  EXPECT_EQ(A.ServeursDonneesAdministresPar(T.SansDroit), std::vector<uint32_t>{});
  EXPECT_TRUE(A.UtilisateurAffecteAuServeurDonnees(T.SansDroit, T.S2));
}

TEST(AffectationsUTI, UtilisateursAffectables) {
  TSite T;
  const TRequetesUtilisateur& R = *T.E.T().RequetesUtilisateur();
  // Administration group: only potential administrators (super users too), those already in
  // it included.
  EXPECT_EQ(R.UtilisateursAffectables(T.S1, T.GAdmin), (std::vector<uint32_t>{T.Potentiel, T.Libre, T.Super}));
  // Another group: everyone but the super users, the built-in users and those in another group.
  EXPECT_EQ(R.UtilisateursAffectables(T.S1, T.GModif), (std::vector<uint32_t>{T.Simple, T.SansDroit, T.Libre}));
  EXPECT_EQ(R.UtilisateursAffectables(T.S2, T.GModif), (std::vector<uint32_t>{T.Potentiel, T.Simple, T.Libre}));
  EXPECT_THROW(R.UtilisateursAffectables(T.S1, 999), Exception);
  EXPECT_TRUE(R.EstSuperUtilisateurExistant(T.Super));
  EXPECT_FALSE(R.EstSuperUtilisateurExistant(T.Simple));
  EXPECT_FALSE(R.EstSuperUtilisateurExistant(999));
}

TEST(AffectationsUTI, EMailSuperUtilisateur) {
  struct TypeCas {
    std::vector<std::string> Adresses;
    std::string Attendue;
  } const KCas[] = {
      {{"", "a@b.fr"}, "a@b.fr"},
      {{"x@y.fr", "a@b.fr"}, "x@y.fr"},
      {{"", ""}, ""},
      {{}, ""},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Attendue);
    TBaseUTIEssai E;
    for (size_t I = 0; I < C.Adresses.size(); ++I)
      DonnerFonctions(E, E.Utilisateur("su" + std::to_string(I)), {FU_SuperUtilisateur}, C.Adresses[I]);
    EXPECT_EQ(E.T().RequetesUtilisateur()->EMailSuperUtilisateur(), C.Attendue);
  }
}

TEST(AffectationsUTI, ModelesDeServeur) {
  TSite T;
  TXiModeleServeurDonnees& M = *T.E.T().ModelesServeurDonnees();
  const uint32_t LModele = M.Ajouter(TypeModeleServeurDonnees{0, "Standard"});
  EXPECT_EQ(Essayer([&] { return M.Ajouter(TypeModeleServeurDonnees{0, "Standard"}); }), 0u);
  EXPECT_EQ(M.NumeroModeleServeurDonneesDeNom("Standard"), LModele);
  EXPECT_EQ(M.NumeroModeleServeurDonneesDeNom("Autre"), 0u);
  TXiModeleAffectationUtilisateur& R = *T.E.T().ModelesAffectations();
  const auto Ligne = [&](uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeModeleAffectationUtilisateur L;
    R.InitialiserArticle(L);
    L.NumeroModeleServeurDonnees = LModele;
    L.NumeroUtilisateur = AUtilisateur;
    L.NumeroGroupeUtilisateurs = AGroupe;
    return Essayer([&] { return R.Ajouter(L); });
  };
  EXPECT_NE(Ligne(T.Simple, T.GModif), 0u);
  EXPECT_NE(Ligne(T.Potentiel, T.GModif), 0u);
  EXPECT_NE(Ligne(T.Libre, T.GAdmin), 0u);
  EXPECT_EQ(Ligne(T.Simple, T.GAdmin), 0u);
  EXPECT_FALSE(R.GetArticle(R.AffectationsDuModele(LModele).front()).Synchronise);
  EXPECT_EQ(R.UtilisateursDuModeleEtGroupe(LModele, T.GModif), (std::vector<uint32_t>{T.Potentiel, T.Simple}));
  EXPECT_EQ(R.AffectationsDuModele(LModele).size(), 3u);
  // A model that still has rows cannot go.
  EXPECT_FALSE(SupprimerUn(M, LModele));
}

TEST(ExpediteursUTI, ComptesEtInformations) {
  TSite T;
  TXiCompteExpediteurUTI& C = *T.E.T().ComptesExpediteurs();
  TXiInformationsExpediteur& I = *T.E.T().InformationsExpediteurs();
  const auto Compte = [&](const std::string& AAdresse) {
    TypeCompteExpediteur L;
    L.Nom = TypeLoginChiffre::Create("Secrétariat");
    L.Adresse = C.ChiffrerChaine(AAdresse);
    return Essayer([&] { return C.Ajouter(L); });
  };
  const uint32_t LCompte = Compte("secretariat@exemple.fr");
  ASSERT_NE(LCompte, 0u);
  EXPECT_EQ(Compte("secretariat@exemple.fr"), 0u);

  TypeInformationsExpediteur L;
  I.InitialiserArticle(L);
  EXPECT_TRUE(L.TousEnCopieCachee);
  EXPECT_TRUE(L.EnvoyerSurLeServeur);
  EXPECT_FALSE(L.Utilise);
  EXPECT_FALSE(L.AUneQuestionSecrete);
  L.NumeroCompteExpediteur = LCompte;
  L.NumeroUtilisateur = T.Simple;
  L.NumeroServeurDonnees = T.S1;
  const uint32_t LInfo = Essayer([&] { return I.Ajouter(L); });
  ASSERT_NE(LInfo, 0u);
  // Same account and user on another server only.
  EXPECT_EQ(Essayer([&] { return I.Ajouter(L); }), 0u);
  L.NumeroServeurDonnees = T.S2;
  const uint32_t LInfo2 = Essayer([&] { return I.Ajouter(L); });
  EXPECT_NE(LInfo2, 0u);
  // A user of a data server is looked for in its own table.
  L.GenreUtilisateur = GU_ServeurDonnees;
  EXPECT_EQ(Essayer([&] { return I.Ajouter(L); }), 0u);

  EXPECT_EQ(I.InformationsParAdresse("secretariat@exemple.fr", T.Simple, GU_BaseUti),
            (std::vector<uint32_t>{LInfo, LInfo2}));
  EXPECT_EQ(I.NumeroInformationParAdresse("secretariat@exemple.fr", T.Simple, GU_BaseUti, T.S2), LInfo2);
  EXPECT_EQ(I.CompteParAdresse("secretariat@exemple.fr", T.Simple, GU_BaseUti), LCompte);
  EXPECT_EQ(I.CompteParAdresseEtServeur("secretariat@exemple.fr", T.Simple, GU_BaseUti, T.S1), LCompte);
  EXPECT_EQ(I.InformationsParAdresse("autre@exemple.fr", T.Simple, GU_BaseUti), std::vector<uint32_t>{});
  EXPECT_EQ(I.CompteParAdresse("autre@exemple.fr", T.Simple, GU_BaseUti), 0u);
  EXPECT_EQ(I.InformationsDuCompte(LCompte).size(), 2u);
  EXPECT_EQ(I.InformationsDeUtilisateur(T.Simple, GU_BaseUti).size(), 2u);
  EXPECT_EQ(I.InformationsDeUtilisateur(T.Simple, GU_ServeurDonnees).size(), 0u);
}

TEST(NotificationsUTI, CiblesEtContextes) {
  TSite T;
  TXiNotificationApplicativeUTI& N = *T.E.T().NotificationsApplicatives();
  TypeNotificationApplicativeCP LNotif;
  LNotif.GenreNotifApp = GNotifApp_Securite;
  LNotif.Titre = N.ChiffrerChaine("Alerte");
  const uint32_t LNumero = N.Ajouter(LNotif);
  TXiCibleNotificationApplicative& C = *T.E.T().CiblesNotifications();
  const auto Cible = [&](uint32_t ANotif, uint32_t AUtilisateur) {
    return Essayer([&] { return C.Ajouter(TypeCibleNotificationApplicative{0, ANotif, AUtilisateur, false}); });
  };
  EXPECT_NE(Cible(LNumero, T.Simple), 0u);
  EXPECT_EQ(Cible(LNumero, T.Simple), 0u);
  EXPECT_NE(Cible(LNumero, T.Libre), 0u);
  EXPECT_EQ(Cible(LNumero, 999), 0u);
  TXiContexteNotificationApplicative& X = *T.E.T().ContextesNotifications();
  const auto Contexte = [&](uint32_t AContexte) {
    return Essayer([&] {
      return X.Ajouter(TypeContexteNotificationApplicative{0, LNumero, GContexteNotif_Utilisateur, AContexte, {1, 2}});
    });
  };
  EXPECT_NE(Contexte(T.Simple), 0u);
  EXPECT_EQ(Contexte(999), 0u);
}

// ---- guarded calls

class TServiceServeurDonneesEssai : public TAvecInterfaces<TObjetInterfacable, IServiceServeurDonnees> {
public:
  TServiceServeurDonneesEssai() : TAvecInterfaces(true) {}
  std::string FAppel;
  bool FRefuser = false;

  void Creer(const std::string&, bool, TSortie<uint32_t>&) override {}
  void CreerSansNom(TSortie<uint32_t>&) override {}
  void CreerAvecGUID(const std::string&, TSortie<uint32_t>&) override {}
  void Dupliquer(uint32_t, bool, TSortie<uint32_t>&) override {}
  void ModifierNomSysteme(uint32_t N, const std::string& A) override { Noter("NomSysteme", N, A); }
  void ModifierNomPublie(uint32_t N, const std::string& A) override { Noter("NomPublie", N, A); }
  void ModifierAdresseIpEcoute(uint32_t N, const std::string& A) override { Noter("AdresseIpEcoute", N, A); }
  void ModifierPortTcpEcoute(uint32_t N, uint16_t A) override { Noter("PortTcpEcoute", N, std::to_string(A)); }
  void ModifierAdresseIpEcouteAdmin(uint32_t N, const std::string& A) override { Noter("AdresseIpEcouteAdmin", N, A); }
  void ModifierPortTcpEcouteAdmin(uint32_t N, uint16_t A) override { Noter("PortTcpEcouteAdmin", N, std::to_string(A)); }
  void ModifierAdressesIpLocales(uint32_t, const std::vector<std::string>&) override {}
  void ModifierNomMachineLocale(uint32_t, const std::string&) override {}
  void ModifierAdressePublique(uint32_t N, const std::string& A) override { Noter("AdressePublique", N, A); }
  void ModifierPortTcpPublic(uint32_t N, uint16_t A) override { Noter("PortTcpPublic", N, std::to_string(A)); }
  void SupprimerAssociationPosteHote(uint32_t N) override { Noter("PosteHote", N, ""); }
  void Supprimer(uint32_t) override {}
  void SupprimerTableau(const std::vector<uint32_t>&) override {}
  void AppliquerUnModele(uint32_t, uint32_t) override {}

private:
  void Noter(const std::string& AChamp, uint32_t ANumero, const std::string& AValeur) {
    if (FRefuser) throw Exception("Modification refusée");
    FAppel = AChamp + " " + std::to_string(ANumero) + " " + AValeur;
  }
};

class TGestionEssai : public TAvecInterfaces<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
  explicit TGestionEssai(TBaseXiUTI* ABase) : TAvecInterfaces(true), FBase(ABase) {}
  TRef<IInformationApplication> GetInformationApplication() override { return nullptr; }
  TBaseXiUTI* GetBase() override { return FBase; }
  bool GetBaseSecondaireCreee() override { return false; }
  bool GetOptionCreation() override { return false; }
  TBaseXiUTI* FBase;
};

TEST(AppelsServiceServeurDonnees, FauxQuandLeServiceManqueOuRefuse) {
  using A = TAppelsServiceServeurDonnees;
  struct TypeCas {
    std::function<bool(IGestionBaseUtilisateurs*)> Appel;
    const char* Attendu;
  } const KCas[] = {
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierNomSysteme(G, 3, "Lycée"); }, "NomSysteme 3 Lycée"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierNomPublie(G, 3, "Public"); }, "NomPublie 3 Public"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierAdresseIpEcoute(G, 4, ""); }, "AdresseIpEcoute 4 "},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierPortTcpEcoute(G, 4, 21201); }, "PortTcpEcoute 4 21201"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierAdresseIpEcouteAdmin(G, 5, "10.0.0.1"); },
       "AdresseIpEcouteAdmin 5 10.0.0.1"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierPortTcpEcouteAdmin(G, 5, 8443); }, "PortTcpEcouteAdmin 5 8443"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierAdressePublique(G, 6, "qv.exemple.fr"); },
       "AdressePublique 6 qv.exemple.fr"},
      {[](IGestionBaseUtilisateurs* G) { return A::ModifierPortTcpPublic(G, 6, 443); }, "PortTcpPublic 6 443"},
      {[](IGestionBaseUtilisateurs* G) { return A::SupprimerAssociationPosteHote(G, 7); }, "PosteHote 7 "},
  };
  TBaseUTIEssai E;
  TRef<IGestionBaseUtilisateurs> LGestion = InterfaceDe<IGestionBaseUtilisateurs>(Creer<TGestionEssai>(&E.T()));
  auto* LInterlocuteur = Creer<TInterlocuteur>(0, nullptr, nullptr, false);
  TGestionnaireInvocateursMultiplesCS LGestCS(geiAbandonner);
  TSetupBaseXi::AffecterInterlocuteur(E.T(), InterfaceDe<IInterlocuteur>(LInterlocuteur), &LGestCS);
  auto* LService = Creer<TServiceServeurDonneesEssai>();
  TRef<IInterface> LImplementation = LService->EnInterface();
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Attendu);
    // No service registered yet, then the service, then a service that refuses.
    LInterlocuteur->GetListeProxies().Vider();
    EXPECT_FALSE(C.Appel(LGestion.Get()));
    EXPECT_FALSE(C.Appel(nullptr));
    auto* LProxy = Creer<TProxyServiceLocal>(IServiceServeurDonnees::IID);
    LProxy->SetImplementation(LImplementation);
    LInterlocuteur->GetListeProxies().AjouterProxy(TRef<IProxyServiceInvocable>(LProxy));
    LService->FRefuser = false;
    LService->FAppel.clear();
    EXPECT_TRUE(C.Appel(LGestion.Get()));
    EXPECT_EQ(LService->FAppel, C.Attendu);
    LService->FRefuser = true;
    EXPECT_FALSE(C.Appel(LGestion.Get()));
  }
  TSetupBaseXi::AffecterInterlocuteur(E.T(), nullptr, nullptr);
}

}  // namespace
}  // namespace qv
