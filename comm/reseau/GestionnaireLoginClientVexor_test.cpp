// The client login against a test server over the TCP layer on the loopback: the server's
// login service checks both challenges with the same cipher and keys the channel.
#include "comm/reseau/GestionnaireLoginClientVexor.h"

#include <gtest/gtest.h>

#include "comm/reseau/ReseauEssai_test.h"
#include "core/crypto/ChiffreurDefiLogin.h"
#include "core/crypto/Cryptographie.h"

namespace qv {
namespace {

constexpr int32_t KFonctionsServeurLogin = test::KFonctionsServeurReseau | KFonctionsInterlocuteurLogin;
const char KAlea[] = "{5F0E8C3A-1B2D-4E6F-8A9B-C0D1E2F30415}";

// The server's login service: one user, "Élodie" / "s3cret", ident 7, genre 0.
class TServiceLoginEssai : public TAvecInterfaces<TServiceInvocable, IServiceLoginVexor> {
public:
  TServiceLoginEssai(TListeProxiesServicesInvocables* AListe, TInterlocuteurReseau* AInterlocuteur)
      : TAvecInterfaces(AListe), FInterlocuteur(AInterlocuteur) {}

  TypeOctets InitialiserLogin(TypeGenreApplicationVexor, TypeProduitVexorSystemes, TypeModeDeLogin, TypeMethodeDeLogin, const std::string&,
                              TypeGenreBaseDemandee, const std::string&, uint32_t) override {
    return Refuser ? TypeOctets{} : TypeOctets{'d', 'o', 'n', 'n', 'e', 'e', 's'};
  }
  TypeResultatReponseLogin SeLoguer(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton, const TGUID& AJetonRelogin,
                                    const TypeMotDePasseChiffre&, std::span<const TypeMotDePasseChiffre>, const TypeMotDePasseChiffre&,
                                    const TypeOctets&, TSortie<TypeStatutConnexion>& AStatutObtenu, TSortie<bool>&, TSortie<TGUID>& AJetonObtenu,
                                    TSortie<TypeInfosIHMSecurisationCompte>&) override {
    ++AppelsSeLoguer;
    StatutDemande = AStatutDemande;
    DemandeJeton = ADemanderJeton;
    JetonRelogin = AJetonRelogin;
    AStatutObtenu.Valeur = TypeStatutConnexion::AutoriseConsult;
    AJetonObtenu.Valeur = KJeton;
    return RRL_LoginOk;
  }
  void SeDeloguer(const TGUID&) override {}
  TypeReponseIdentificationUtilisateurLoginVexor IdentifierUtilisateur(TypeOctets& ADonnees, const TypeOctets& AReponse) override {
    IdentificationReconnue = TChiffreurDefiLoginVexor::CreateAvecLogin(Login)->TryDechiffrementDefi(ADonnees, AReponse);
    return {coIgnoreCase, 0, KAlea};
  }
  TypeOctets AuthentifierUtilisateur(TypeOctets& ADonnees, const TypeOctets& AReponse) override {
    const TypeMotDePasseChiffre LEmpreinte =
        CalculerEmpreinteMotDePasse(TypeMotDePasseChiffre::Create("s3cret"), TypeMotDePasseChiffre::Create(KAlea), false);
    auto LChiffreur = TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(Login, coIgnoreCase, LEmpreinte);
    if (!LChiffreur->TryDechiffrementDefi(ADonnees, AReponse)) return {};
    TypeReponseAuthentificationUtilisateur L;
    L.GenreUtilisateur = 0;
    L.IdentUtilisateur = 7;
    L.SecretChiffrement.resize(16);
    GenererOctetsAleatoires(L.SecretChiffrement.data(), 16);
    for (TIntermediaireReseau* I : FInterlocuteur->Intermediaires()) I->DefinirCleChiffrement(L.SecretChiffrement);
    return LChiffreur->Chiffrer(L.Ecrire());
  }
  void GetJetonLogin(TypeGenreSession, TypeProduitVexorSystemes, TypeGenreApplicationVexor, const TypeVersion&, TypeStatutConnexion,
                     TypeStatutConnexion, uint8_t, uint32_t, TypeProtocoleLogin, bool, bool, const std::string&, TGUID&) override {}
  void FermerSessionUtilisateurDId(const TGUID&) override {}
  void MemoriserInfosLoginService(uint32_t, const TypeLoginChiffre&, const TypeMotDePasseChiffre&) override {}

  static inline const TGUID KJeton = TGUID::De("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
  TypeLoginChiffre Login = TypeLoginChiffre::Create("Élodie");
  bool Refuser = false;
  bool IdentificationReconnue = false;
  int AppelsSeLoguer = 0;
  TypeStatutConnexion StatutDemande = TypeStatutConnexion::NonAutorise;
  TypeDemandeJeton DemandeJeton = DJ_Non;
  TGUID JetonRelogin;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceLoginVexor>();
    for (int32_t I = 3; I < LInfo->GetNombreMethodes(); ++I) LInfo->GetMethode(I).AutorisationsSpeciales = AUT_SansDonneesAnnexes;
    // The exchange before the channel key travels under the fixed cipher.
    for (const char* L : {"InitialiserLogin", "IdentifierUtilisateur", "AuthentifierUtilisateur"})
      LInfo->ChercherMethode(L)->AutorisationsSpeciales = AUT_SansDonneesAnnexes | AUT_ChiffrementFixe;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientServeurReseau, false)));
  }

private:
  TInterlocuteurReseau* FInterlocuteur;
};

// Callbacks do not cross the network yet: the users base and the disconnection callback are
// served beside the client's image of the server.
class TServicesCallbackEssai
    : public TAvecInterfaces<TServiceInvocable, IServiceRecupBaseUtilisateurs, IServiceSignalementCallbackRaisonDeconnexion> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  TypeOctets RecupererBaseUtilisateurs(const TGUID& ACible, TRef<ICallbackFinFabricationFlux> ACallback) override {
    Cible = ACible;
    if (ACallback) ACallback->SurFinTraitementServeur();
    return {'b', 'a', 's', 'e'};
  }
  void FournirCallback(TRef<ICallbackRaisonDeconnexion> ACallback) override { Callback = std::move(ACallback); }
  TGUID Cible;
  TRef<ICallbackRaisonDeconnexion> Callback;

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceRecupBaseUtilisateurs>(), -1, false)));
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceSignalementCallbackRaisonDeconnexion>(), -1, false)));
  }
};

class TCollaborateursEssai : public TAvecInterfaces<TObjetInterfacable, IFournisseurInterlocuteur, IGestionnaireSessionsLogin,
                                                     ISourceSessionCourante, IMemoireJetonLogin, IGestionnaireBaseUtilisateursClient> {
public:
  TCollaborateursEssai() : TAvecInterfaces(true) {}
  TRef<IInterlocuteur> GetInterlocuteurObligatoire(int32_t AFonctions) override {
    if (!Image) throw Exception(KMessageInterlocuteurNonTrouve);
    return GetInterlocuteur(AFonctions);
  }
  TRef<IInterlocuteur> GetInterlocuteur(int32_t) override { return Image; }
  TGUID CreerSession(const TypeCreationSessionLogin& A) override {
    Sessions.push_back(A);
    Session = TGUID::De("{11111111-2222-4333-8444-555555555555}");
    Statut = A.StatutObtenu;
    return Session;
  }
  TGUID SessionDeJeton(const TGUID&) override { return Session; }
  void TraiterSession(const TGUID&, int32_t) override {}
  void Annuler() override { Session = {}; }
  TRef<ISourceSessionCourante> GetSourceSessionCourante() override { return InterfaceDe<ISourceSessionCourante>(this); }
  TGUID GetIdSessionCourante() override { return Session; }
  TypeStatutConnexion GetStatutObtenuCourant() override { return Statut; }
  void Memoriser(const TGUID& AJeton, bool) override { Jeton = AJeton; }
  void Oublier() override { Jeton = {}; }
  void Reinitialiser() override { Base.clear(); }
  void Charger(const TypeOctets& AFlux) override { Base = AFlux; }
  bool TryLireEmpreinteUtilisateur(uint32_t, TypeMotDePasseChiffre&) override { return false; }

  TRef<IInterlocuteur> Image;
  std::vector<TypeCreationSessionLogin> Sessions;
  TGUID Session, Jeton;
  TypeStatutConnexion Statut = TypeStatutConnexion::NonAutorise;
  TypeOctets Base;
};

struct GestionnaireLoginClient : ::testing::Test {
  platform::TBouclePrincipale Boucle;
  test::TExtremiteReseau<TVxServeurDonnees> Serveur{
      Boucle, TRef<TVxServeurDonnees>(Creer<TVxServeurDonnees>(Boucle, test::IdentiteEssai(), 0, TypeProduitsVexorSystemes{}, nullptr, nullptr)),
      KFonctionsServeurLogin, true};
  TServiceLoginEssai* Service = Creer<TServiceLoginEssai>(&Serveur.Interlocuteur->GetListeProxies(), Serveur.Interlocuteur.Get());
  std::unique_ptr<test::TClientReseauEssai> Client;
  TRef<TInterlocuteur> Utilisateurs{Creer<TInterlocuteur>(KFonctionsInterlocuteurBaseUtilisateurs, nullptr, nullptr, false)};
  TCollaborateursEssai* Collaborateurs = Creer<TCollaborateursEssai>();
  TRef<IInterface> GardeCollaborateurs{Collaborateurs->EnInterface()};
  TServicesCallbackEssai* Callbacks = nullptr;
  std::unique_ptr<TGestionnaireInvocateursMultiples, TLibererObjet> Evenements{Creer<TGestionnaireInvocateursMultiples>(geiAbandonner)};
  TRef<TGestionDeconnexionApplicatif> Deconnexion;
  TRef<IGestionnaireLoginClient> Gestionnaire;
  std::vector<TypeResultatReponseLogin> Reponses;

  void SurReponse(uint8_t, uint32_t, bool, TypeStatutConnexion, TypeStatutConnexion, bool, TypeResultatReponseLogin AResultat,
                  const std::string&) {
    Reponses.push_back(AResultat);
  }

  void SetUp() override {
    Serveur.Objet->SetAdresseLocale("127.0.0.1");
    Serveur.Objet->Activer(TypeContexteActivation{}, false);
    Client = std::make_unique<test::TClientReseauEssai>(Boucle, Serveur.Objet->PortEcoute());
    ConnecterInterlocuteurs(Client->Interlocuteur.Get(), Utilisateurs.Get());
    ASSERT_TRUE(test::Tourner(Boucle, [&] {
      Client->Image = TrouverInterlocuteurConnecte(Client->Interlocuteur.Get(), KFonctionsInterlocuteurLogin);
      return Client->Image != nullptr;
    }));
    Client->Image->ChargerProxies(&Client->Notifications);
    Callbacks = Creer<TServicesCallbackEssai>(&Client->Image->GetListeProxies());
    Collaborateurs->Image = Client->Image;
    Evenements->GetInvocateur<TEvenementReponseLoginClient>()->Abonner(
        TEvenementReponseLoginClient{TEvenementReponseLoginClient::De<&GestionnaireLoginClient::SurReponse>(this)});
    Deconnexion = TRef<TGestionDeconnexionApplicatif>(Creer<TGestionDeconnexionApplicatif>(Evenements.get(), Client->Objet.Get()));
    TypeCollaborateursLoginClient C;
    C.InformationApplication = test::IdentiteEssai();
    C.GestionDeconnexion = InterfaceDe<IGestionDeconnexionApplicatif>(Deconnexion.Get());
    C.Client = Client->Objet.Get();
    C.GestionnaireSessions = InterfaceDe<IGestionnaireSessionsLogin>(Collaborateurs);
    C.MemoireJeton = InterfaceDe<IMemoireJetonLogin>(Collaborateurs);
    C.GestionBaseUtilisateurs = InterfaceDe<IGestionnaireBaseUtilisateursClient>(Collaborateurs);
    C.FournisseurInterlocuteurs = InterfaceDe<IFournisseurInterlocuteur>(Collaborateurs);
    Gestionnaire = InterfaceDe<IGestionnaireLoginClient>(Creer<TGestionnaireLoginClientVexor>(C));
    Gestionnaire->SetGestionnaireEvenements(Evenements.get());
  }
  void TearDown() override {
    Gestionnaire = nullptr;
    Collaborateurs->Image = nullptr;
    Client->Image->DechargerProxies(&Client->Notifications);
    DeconnecterInterlocuteurs(Client->Interlocuteur.Get(), Utilisateurs.Get());
    Client.reset();
  }
  TRef<IInfosLoginVexor> Infos(std::string_view AMotDePasse, TypeDemandeJeton ADemande = DJ_Non) {
    auto* L = Creer<TInfosLoginVexor>();
    TRef<IInfosLoginVexor> R(L);
    L->Login = TypeLoginChiffre::Create("ÉLODIE");
    L->MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
    L->DemandeJeton = ADemande;
    return R;
  }
};

TEST_F(GestionnaireLoginClient, LoginReussi) {
  const TRef<IInfosLoginVexor> L = Infos("s3cret");
  EXPECT_EQ(Gestionnaire->Authentifier(L), RRL_LoginOk);
  EXPECT_TRUE(Service->IdentificationReconnue);
  // SeLoguer travels under the channel key: it got through, so both ends hold the same key.
  EXPECT_EQ(Service->AppelsSeLoguer, 1);
  EXPECT_EQ(L->GetIdentUtilisateur(), 7u);
  EXPECT_EQ(L->GetJetonRelogin(), TServiceLoginEssai::KJeton);
  EXPECT_EQ(Collaborateurs->Jeton, TServiceLoginEssai::KJeton);
  EXPECT_EQ(Collaborateurs->Base, (TypeOctets{'b', 'a', 's', 'e'}));
  EXPECT_EQ(Callbacks->Cible, Utilisateurs->GetIdentifiant());
  ASSERT_EQ(Collaborateurs->Sessions.size(), 1u);
  EXPECT_EQ(Collaborateurs->Sessions[0].StatutObtenu, TypeStatutConnexion::AutoriseConsult);
  EXPECT_EQ(Collaborateurs->Sessions[0].IdentUtilisateur, 7u);
  EXPECT_TRUE(Callbacks->Callback);
  EXPECT_EQ(Reponses, std::vector<TypeResultatReponseLogin>{RRL_LoginOk});
  // The calls go on under the key.
  TRef<IInterface> LService = Client->Image->GetListeProxies().GetServiceDeGuid(IServiceLoginVexor::IID);
  EXPECT_NO_THROW(static_cast<IServiceLoginVexor*>(LService.Get())->FermerSessionUtilisateurDId(TServiceLoginEssai::KJeton));
}

TEST_F(GestionnaireLoginClient, MauvaisMotDePasse) {
  EXPECT_EQ(Gestionnaire->Authentifier(Infos("S3CRET")), RRL_MotDePasseIncorrect);
  EXPECT_TRUE(Service->IdentificationReconnue);
  EXPECT_EQ(Service->AppelsSeLoguer, 0);
  EXPECT_TRUE(Collaborateurs->Sessions.empty());
  EXPECT_EQ(Reponses, std::vector<TypeResultatReponseLogin>{RRL_MotDePasseIncorrect});
}

TEST_F(GestionnaireLoginClient, DonneesDeLoginVides) {
  Service->Refuser = true;
  try {
    Gestionnaire->Authentifier(Infos("s3cret"));
    ADD_FAILURE();
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.");
  }
  EXPECT_TRUE(Reponses.empty());
}

TEST_F(GestionnaireLoginClient, EmpreinteMemoriseeUtiliseeTelleQuelle) {
  // The fingerprint stored for another random is used as is: the password no longer matters.
  TRef<IInfosLoginVexor> L = Infos("faux");
  L->SetEmpreinte(CalculerEmpreinteMotDePasse(TypeMotDePasseChiffre::Create("s3cret"), TypeMotDePasseChiffre::Create(KAlea), false));
  EXPECT_EQ(Gestionnaire->Authentifier(L), RRL_LoginOk);
  L = Infos("s3cret");
  L->SetEmpreinte(CalculerEmpreinteMotDePasse(TypeMotDePasseChiffre::Create("s3cret"), TypeMotDePasseChiffre::Create("{autre}"), false));
  EXPECT_EQ(Gestionnaire->Authentifier(L), RRL_MotDePasseIncorrect);
}

TEST_F(GestionnaireLoginClient, ReloginApresConsultation) {
  ASSERT_EQ(Gestionnaire->Authentifier(Infos("s3cret", DJ_Oui)), RRL_LoginOk);
  EXPECT_EQ(Service->DemandeJeton, DJ_Oui);
  EXPECT_EQ(Gestionnaire->Reauthentifier(0, 0), RRL_LoginOk);
  EXPECT_EQ(Service->StatutDemande, TypeStatutConnexion::DemandeConsult);
  EXPECT_EQ(Service->DemandeJeton, DJ_Forcee);
  EXPECT_EQ(Service->JetonRelogin, TServiceLoginEssai::KJeton);
  EXPECT_EQ(Collaborateurs->Sessions.size(), 1u);
}

TEST_F(GestionnaireLoginClient, DeconnexionParLeServeur) {
  ASSERT_EQ(Gestionnaire->Authentifier(Infos("s3cret")), RRL_LoginOk);
  std::vector<TypeModeDeconnexionApplicatif> LModes;
  struct TTemoin {
    std::vector<TypeModeDeconnexionApplicatif>* Modes;
    void Sur(TypeModeDeconnexionApplicatif A, int64_t) { Modes->push_back(A); }
  } LTemoin{&LModes};
  Evenements->GetInvocateur<TEvenementDeconnexionApplicatif>()->Abonner(
      TEvenementDeconnexionApplicatif{TEvenementDeconnexionApplicatif::De<&TTemoin::Sur>(&LTemoin)});
  const int32_t LIdent = Client->Objet->GetIdentConnexionDirecte();
  Deconnexion->SurDeconnecteClient(LIdent + 1, 0, MDA_ArretFonctionServeur, 0);
  EXPECT_TRUE(Client->Objet->GetActif());
  EXPECT_TRUE(LModes.empty());
  Deconnexion->SurDeconnecteClient(LIdent, 0, MDA_DeconnexionParAdministrateur, 500);
  EXPECT_FALSE(Client->Objet->GetActif());
  EXPECT_EQ(LModes, std::vector<TypeModeDeconnexionApplicatif>{MDA_DeconnexionParAdministrateur});
  // The callback the server holds: it reports, until its registration ends.
  Callbacks->Callback->SurDeconnexionParLeServeur(MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(LModes.size(), 2u);
  Interroger<ICallbackServiceAsynchrone>(Callbacks->Callback)->SurFinCallback(false, "");
  Callbacks->Callback->SurDeconnexionParLeServeur(MDA_Silencieux);
  EXPECT_EQ(LModes.size(), 2u);
  Evenements->GetInvocateur<TEvenementDeconnexionApplicatif>()->Vider();
}

TEST(ReponseAuthentification, LectureDesOctets) {
  TypeReponseAuthentificationUtilisateur L;
  EXPECT_FALSE(TypeReponseAuthentificationUtilisateur::TryLire({1, 2, 3, 4}, L));
  ASSERT_TRUE(TypeReponseAuthentificationUtilisateur::TryLire({3, 0x78, 0x56, 0x34, 0x12}, L));
  EXPECT_EQ(L.GenreUtilisateur, 3);
  EXPECT_EQ(L.IdentUtilisateur, 0x12345678u);
  EXPECT_TRUE(L.SecretChiffrement.empty());
  ASSERT_TRUE(TypeReponseAuthentificationUtilisateur::TryLire({0, 1, 0, 0, 0, 9, 8}, L));
  EXPECT_EQ(L.SecretChiffrement, (TypeOctets{9, 8}));
  EXPECT_EQ(L.Ecrire(), (TypeOctets{0, 1, 0, 0, 0, 9, 8}));
}

}  // namespace
}  // namespace qv
