#include "app/server/ServicesApplicationServeur.h"
#include "app/server/ServiceInfosServeur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/base/AdminJournalEvenement.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Rights granted or not, as a session's base holds them.
struct TDroitsEssai : TAvecInterfaces<TObjetInterfacable, IDroitsAdministrationMetier> {
  explicit TDroitsEssai(bool AAccorde) : TAvecInterfaces(true), Accorde(AAccorde) {}
  bool ADroit(uint32_t ACode) override { return Accorde && ACode == KDroitAdministrationMetier; }
  bool Accorde;
};


// The black-listing as the security service sees it: what it was told.
struct TBlackListageEssai : TAvecInterfaces<TObjetInterfacable, IBlackListageServeurTCP> {
  TBlackListageEssai() : TAvecInterfaces(true) {}
  void AbonnerServeur(TGestionnaireInvocateursMultiples&, TCommunicationTcpServeur*) override {}
  void AbonnerInterlocuteurs(IInterlocuteur*) override {}
  bool GetModePasDeBlackListage() override { return false; }
  bool GetModeBlackListageMachine() override { return false; }
  std::vector<TypeIPPosteConnecte> GetListePostesConnectes() override { return {}; }
  std::vector<double> GetDatesSaturation() override { return {}; }
  int32_t GetNiveauSecurite() override { return Niveau; }
  void GetParametres(int32_t& ANiveau, bool&, bool&, uint32_t&, TypeListeIPBlackListage&) override { ANiveau = Niveau; }
  void SetModePasDeBlackListage(bool) override {}
  void SetModeBlackListageMachine(bool) override {}
  void SetNiveauSecurite(int32_t ANiveau) override { Niveau = ANiveau; }
  void SetOptionsSecurite(bool, bool) override {}
  void SetInterdictionApplication(uint32_t) override {}
  void AjouterIPBlackListage(const TypeAdresseIP&, TypeParametreSecuriteClientServeur) override {}
  void SupprimerIPBlackListage(const TypeAdresseIP&, TypeParametreSecuriteClientServeur) override {}
  void SetListeIPBlackListage(const TypeListeIPBlackListage&) override {}
  void EffacerBlackList() override {
    if (Echec) throw Exception("disque plein");
    ++Effacements;
  }
  int32_t Niveau = 3;
  int32_t Effacements = 0;
  bool Echec = false;
};

struct TJournalAdminEssai : TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
  TJournalAdminEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    Lignes.push_back(ACategories.at(0) + "," + ACategories.at(1) + ":" + std::to_string(ANiveau) + ":" + ATexte);
  }
  std::vector<std::string> Lignes;
};

enum class TypeAppelant { SansSession, SansDroit, AvecDroit };

// The services on one proxy list; the caller is the interlocutor the test names.
class ServicesApplication : public ::testing::Test {
public:
  ServicesApplication() {
    Dossier = fs::temp_directory_path() / ("qv_services_" + TGUID::Nouveau().EnChaine());
    fs::create_directories(Dossier);
    Sessions.Gestion->CreerSessionApplicative();
    const TypeAppelantCourant LAppelant = [this] { return Appelant; };
    const TRef<IGestionSessionsUtilisateurs> LSessions = Sessions.Interface();
    Fichiers = Creer<TServiceInfosFichiersServeurCP>(&Proxies, LSessions, LAppelant, nullptr);
    Securite = Creer<TServiceSecuriteServeurTCP>(&Proxies, LSessions, LAppelant, TRef<IBlackListageServeurTCP>(BlackListage.Get()),
                                                 TRef<IAdminJournalEvenement>(Journal.Get()));
    // Certificates off: the manager's stand-in key wraps and unwraps.
    Rsa = Creer<TServiceGestionChiffrementRSACertificat>(
        &Proxies, LSessions, LAppelant,
        InterfaceDe<IGestionChiffrementRSACertificat>(Creer<TGestionChiffrementRSACertificatServeur>(nullptr, false, false)));
  }
  ~ServicesApplication() override {
    std::error_code E;
    fs::permissions(Dossier / "lecture", fs::perms::owner_all, E);
    fs::remove_all(Dossier, E);
  }

  // A client connected as AGenre; its interlocutor becomes the caller and its session the
  // current one, as the token of its calls makes it (the application's session without one).
  void Connecter(TypeAppelant AGenre) {
    Appelant = TGUID::Nouveau();
    Sessions.Gestion->RestaurerContexteSession({TGUID{}, 0});
    if (AGenre == TypeAppelant::SansSession) return;
    TRef<ISessionUtilisateur> L = Sessions.Ouvrir(TGUID::Nouveau(), Appelant, 0);
    L->AjouterExtension(IDroitsAdministrationMetier::IID, InterfaceDe<IInterface>(Creer<TDroitsEssai>(AGenre == TypeAppelant::AvecDroit)));
    Sessions.Gestion->DefinirSessionCourante(L, -1);
  }

  fs::path Dossier;
  TListeProxiesServicesInvocables Proxies;
  test::TSessionsEssai Sessions;
  TRef<TBlackListageEssai> BlackListage{Creer<TBlackListageEssai>()};
  TRef<TJournalAdminEssai> Journal{Creer<TJournalAdminEssai>()};
  TServiceInfosFichiersServeurCP* Fichiers = nullptr;
  TServiceSecuriteServeurTCP* Securite = nullptr;
  TServiceGestionChiffrementRSACertificat* Rsa = nullptr;
  TGUID Appelant;
};

TEST_F(ServicesApplication, LesOperationsSensiblesDemandentUneSessionOuLeDroitDAdministration) {
  const std::string LFichier = (Dossier / "a.txt").string();
  struct TypeCas {
    const char* Nom;
    TypeAppelant Minimum;  // the least caller that is served
    std::function<void(ServicesApplication&)> Appel;
  };
  const std::vector<TypeCas> LCas = {
      {"ExisteRepertoireOuFichier", TypeAppelant::SansDroit,
       [&](ServicesApplication& T) {
         TSortie<TypesExisteCptr> C;
         T.Fichiers->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire}, T.Dossier.string(), C);
       }},
      {"ExisteRepertoireOuFichier+Creer", TypeAppelant::AvecDroit,
       [&](ServicesApplication& T) {
         TSortie<TypesExisteCptr> C;
         T.Fichiers->ExisteRepertoireOuFichier({eTAV_CreerRepertoire}, (T.Dossier / "neuf").string(), C);
       }},
      {"TailleFichier", TypeAppelant::SansDroit, [&](ServicesApplication& T) { TSortie<int64_t> L; T.Fichiers->TailleFichier(LFichier, L); }},
      {"DateHeureDerniereModifFichier", TypeAppelant::SansDroit,
       [&](ServicesApplication& T) { TSortie<double> L; T.Fichiers->DateHeureDerniereModifFichier(LFichier, L); }},
      {"SupprimerFichier", TypeAppelant::AvecDroit, [&](ServicesApplication& T) { T.Fichiers->SupprimerFichier(LFichier); }},
      {"SetNiveauSecurite", TypeAppelant::AvecDroit, [](ServicesApplication& T) { T.Securite->SetNiveauSecurite(4); }},
      {"SetModePasDeBlackListage", TypeAppelant::AvecDroit, [](ServicesApplication& T) { T.Securite->SetModePasDeBlackListage(true); }},
      {"SetListeIPBlackListage", TypeAppelant::AvecDroit, [](ServicesApplication& T) { T.Securite->SetListeIPBlackListage({}); }},
      {"EffacerBlackList", TypeAppelant::AvecDroit, [](ServicesApplication& T) { T.Securite->EffacerBlackList(); }},
      {"GetNiveauSecurite", TypeAppelant::SansSession, [](ServicesApplication& T) { T.Securite->GetNiveauSecurite(); }},
      {"Chiffrer", TypeAppelant::AvecDroit,
       [](ServicesApplication& T) { TSortie<TypeEmpreinteSha1> E; T.Rsa->Chiffrer({1, 2, 3}, false, E); }},
      {"RecupererInfosChiffrementAESRSA", TypeAppelant::AvecDroit,
       [](ServicesApplication& T) {
         TSortie<TGUID> C, V;
         TSortie<std::string> E;
         TSortie<TypeOctets> B;
         T.Rsa->RecupererInfosChiffrementAESRSA(C, V, E, B);
       }},
  };
  for (const TypeCas& C : LCas)
    for (TypeAppelant LAppelant : {TypeAppelant::SansSession, TypeAppelant::SansDroit, TypeAppelant::AvecDroit}) {
      SCOPED_TRACE(std::string(C.Nom) + " appelant " + std::to_string(static_cast<int>(LAppelant)));
      std::ofstream(LFichier) << "x";
      Connecter(LAppelant);
      if (LAppelant < C.Minimum) {
        try {
          C.Appel(*this);
          ADD_FAILURE() << "servi sans droit";
        } catch (const EExceptionDroitsInsuffisants& E) {
          EXPECT_STREQ(E.what(), "Droits insuffisants");
        }
      } else {
        EXPECT_NO_THROW(C.Appel(*this));
      }
    }
  EXPECT_EQ(BlackListage->Niveau, 4);
  std::ofstream(LFichier) << "x";
  Fichiers->SupprimerFichier(LFichier);
  EXPECT_FALSE(fs::exists(LFichier));
  EXPECT_TRUE(fs::is_directory(Dossier / "neuf"));
}

TEST_F(ServicesApplication, LeCertificatDuServeurChiffreEtRendLesClesAESQuIlEmballe) {
  Connecter(TypeAppelant::AvecDroit);
  TSortie<TypeEmpreinteSha1> LEmpreinte;
  // A key block, as clients send them; it comes back in the certificate's whole block.
  const TypeOctets LClair = NouveauBlocCle();
  const TypeOctets LChiffre = Rsa->Chiffrer(LClair, false, LEmpreinte);
  EXPECT_NE(LChiffre, LClair);
  const TypeOctets LDechiffre = Rsa->Dechiffrer(LChiffre, LEmpreinte.Valeur);
  ASSERT_GE(LDechiffre.size(), LClair.size());
  EXPECT_EQ(TypeOctets(LDechiffre.begin(), LDechiffre.begin() + static_cast<std::ptrdiff_t>(LClair.size())), LClair);
  // A key made for the client comes back the same from its wrapped block.
  TSortie<TGUID> LCle, LVecteur, LCleLue, LVecteurLu;
  TSortie<std::string> LCertificat;
  TSortie<TypeOctets> LBloc;
  Rsa->RecupererInfosChiffrementAESRSA(LCle, LVecteur, LCertificat, LBloc);
  EXPECT_FALSE(LCle.Valeur.EstNul());
  Rsa->RecupererInfosDechiffrementAESRSA(LCertificat.Valeur, LBloc.Valeur, LCleLue, LVecteurLu);
  EXPECT_EQ(LCleLue.Valeur, LCle.Valeur);
  EXPECT_EQ(LVecteurLu.Valeur, LVecteur.Valeur);
  // The clear key is the administrator's only.
  Connecter(TypeAppelant::SansDroit);
  EXPECT_THROW(Rsa->RecupererInfosDechiffrementAESRSA(LCertificat.Valeur, LBloc.Valeur, LCleLue, LVecteurLu), EExceptionDroitsInsuffisants);
  EXPECT_THROW(Rsa->Dechiffrer(LChiffre, LEmpreinte.Valeur), EExceptionDroitsInsuffisants);
}

TEST_F(ServicesApplication, EffacerLaBlackListLeJournaliseOuDitPourquoiElleAEchoue) {
  Connecter(TypeAppelant::AvecDroit);
  Securite->EffacerBlackList();
  EXPECT_EQ(BlackListage->Effacements, 1);
  ASSERT_EQ(Journal->Lignes.size(), 1u);
  EXPECT_EQ(Journal->Lignes[0], "HIST,SECURITE:0:Déblocage des IP suspendues");
  BlackListage->Echec = true;
  try {
    Securite->EffacerBlackList();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Echec lors du déblocage des IP suspendues (disque plein)");
  }
  EXPECT_EQ(Journal->Lignes.size(), 1u);
}

TEST_F(ServicesApplication, LesNomsQuiSortentDeLeurDossierSontRefuses) {
  Connecter(TypeAppelant::AvecDroit);
  const std::string LDossier = Dossier.string();
  for (const std::string& LNom : {LDossier + "/../x.txt", LDossier + "/a/../../x", std::string("x.txt"),
                                  LDossier + std::string("/a\0b", 4)}) {
    SCOPED_TRACE(LNom);
    try {
      Fichiers->SupprimerFichier(LNom);
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "Action refusée par le serveur");
    }
  }
  TSortie<TypesExisteCptr> C;
  EXPECT_THROW(Fichiers->ExisteRepertoireOuFichier({eTAV_CreerRepertoire}, LDossier + "/../evasion", C), Exception);
  EXPECT_FALSE(fs::exists(Dossier.parent_path() / "evasion"));
}

TEST_F(ServicesApplication, ExisteRepertoireOuFichierDonneSesBits) {
  const std::string D = Dossier.string();
  fs::create_directories(Dossier / "lecture");
  fs::permissions(Dossier / "lecture", fs::perms::owner_read | fs::perms::owner_exec);
  struct TypeCas {
    TypesExisteAVerifier Verifier;
    std::string Nom;
    TypesExisteCptr Attendu;
  };
  std::vector<TypeCas> LCas = {
      {{eTAV_ExisteRepertoire}, "", {eTEC_NomRepertoireVide}},
      {{eTAV_NomFichierComplet}, "seul.txt", {eTEC_NomRepertoireVide}},
      {{eTAV_ExisteRepertoire}, D + "/absent", {eTEC_RepertoireNotExiste}},
      {{eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, D + "/absent2", {eTEC_RepertoireNotExiste}},
      {{eTAV_CreerRepertoire}, D + "/cree/sous", {}},
      {{eTAV_NomFichierComplet, eTAV_ExisteFichier}, D + "/pas-la.txt", {eTEC_FichierNotExiste}},
      {{eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire, eTAV_Local}, D, {}},
      {{eTAV_UNCOuLocalSiEnServiceWindows, eTAV_Local}, D, {}},
  };
  // Root writes anywhere: the read-only folder only refuses an ordinary account.
  if (::geteuid() != 0) LCas.push_back({{eTAV_DroitReelDEcrire}, D + "/lecture", {eTEC_PasDroitEcriture}});
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_TRUE(TServiceInfosFichiersServeurCP::Examiner(C.Verifier, C.Nom) == C.Attendu);
  }
  EXPECT_TRUE(fs::is_directory(Dossier / "cree" / "sous"));
}

TEST_F(ServicesApplication, TailleEtDateRepondentFauxPourUnFichierAbsentOuVide) {
  Connecter(TypeAppelant::SansDroit);
  std::ofstream(Dossier / "vide.txt").close();
  std::ofstream(Dossier / "plein.txt") << "abc";
  TSortie<int64_t> T;
  EXPECT_FALSE(Fichiers->TailleFichier((Dossier / "absent.txt").string(), T));
  EXPECT_FALSE(Fichiers->TailleFichier((Dossier / "vide.txt").string(), T));
  EXPECT_TRUE(Fichiers->TailleFichier((Dossier / "plein.txt").string(), T));
  EXPECT_EQ(T.Valeur, 3);
  TSortie<double> H;
  EXPECT_FALSE(Fichiers->DateHeureDerniereModifFichier((Dossier / "absent.txt").string(), H));
  EXPECT_TRUE(Fichiers->DateHeureDerniereModifFichier((Dossier / "plein.txt").string(), H));
  EXPECT_EQ(Fichiers->NomCompletBaseEnMemoire(), "");
}

TEST(DiagnosticPerformances, EnvoyerFluxRendLeNombreDOctetsRecus) {
  TListeProxiesServicesInvocables LProxies;
  auto* L = Creer<TServiceDiagnosticPerformancesConnexion>(&LProxies);
  EXPECT_TRUE(LProxies.ProxyRecense(IServiceDiagnosticPerformancesConnexion::IID));
  EXPECT_EQ(L->EnvoyerFlux({}), 0);
  const std::vector<uint8_t> LMio(1 << 20, 7);
  EXPECT_EQ(L->EnvoyerFlux(LMio), 1'048'576);
}

TEST(ModeExclusifVersion, UnClientPlusAncienEstRefuseSaufVersionDEssaiDuServeur) {
  auto* LServeur = Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV);
  TRef<IInformationApplication> LGarde = InterfaceDe<IInformationApplication>(LServeur);
  struct TypeCas {
    TypeVersion Serveur, Client;
    bool Refuse;
  };
  const std::vector<TypeCas> LCas = {
      {{{2024, 1, 0, 0}}, {{2024, 1, 0, 0}}, false},
      {{{2024, 1, 0, 0}}, {{2024, 2, 0, 0}}, false},
      {{{2024, 1, 0, 0}}, {{2023, 9, 0, 0}}, true},
      // A test server lets an ordinary client through, not an older test client.
      {{{2024, 1, 0, 200}}, {{2024, 1, 0, 0}}, false},
      {{{2024, 1, 0, 200}}, {{2024, 1, 0, 130}}, true},
      // Three numbers are no test version, whatever the last.
      {{{2024, 1, 200}}, {{2024, 1, 0}}, true},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Serveur.EnChaine() + " / " + C.Client.EnChaine());
    LServeur->Version = C.Serveur;
    TRef<IInformationsSessionClientExecutable> LClient =
        InterfaceDe<IInformationsSessionClientExecutable>(Creer<TInformationsSessionClientExecutable>(PVX_QV, GAV_Client, C.Client, "", true, TGUID{}));
    const std::string LMessage = TServiceGestionModeExclusif::RefusVersion(*LGarde, LClient.Get());
    EXPECT_EQ(!LMessage.empty(), C.Refuse) << LMessage;
    if (!C.Refuse) continue;
    EXPECT_NE(LMessage.find("ne vous permet pas de passer en mode usage exclusif sur cette base.<br/>"), std::string::npos);
    EXPECT_NE(LMessage.find("page=TelechargementCible&flag=DemanderModeExclusif"), std::string::npos) << LMessage;
    EXPECT_NE(LMessage.find("version=" + C.Serveur.EnChaine(".")), std::string::npos) << LMessage;
    EXPECT_NE(LMessage.find("(" + C.Serveur.EnChaine(".") + ")."), std::string::npos) << LMessage;
  }
  EXPECT_EQ(TServiceGestionModeExclusif::RefusVersion(*LGarde, nullptr), "");
}

struct TAbonneGenreEssai : TAvecInterfaces<TObjetInterfacable, IAbonneChangementGenreBaseDemandee> {
  TAbonneGenreEssai() : TAvecInterfaces(true) {}
  void SurChangementGenreBaseDemandee(const TGUID&, TypeGenreBaseDemandee AGenre, const std::string& ANom) override {
    Recus.push_back(std::to_string(AGenre) + ANom);
  }
  std::vector<std::string> Recus;
};

TEST(GenreBaseDemandee, ChaqueDeclarationEstDiteEtLaBaseOublieeQuandLInterlocuteurPart) {
  TRef<TInfosGenreBaseInterlocuteurDistant> L(Creer<TInfosGenreBaseInterlocuteurDistant>());
  TRef<TAbonneGenreEssai> LAbonne(Creer<TAbonneGenreEssai>());
  L->AjouterAbonne(LAbonne.Get());
  const TGUID A = TGUID::Nouveau();
  L->SetGenreBaseDemandee(A, GBD_BaseArchive, "a");
  L->SetGenreBaseDemandee(A, GBD_BaseArchive, "a");
  EXPECT_EQ(LAbonne->Recus.size(), 2u);
  EXPECT_EQ(L->NombreEnregistrements(), 1u);
  TypeGenreBaseDemandee G;
  std::string N;
  L->GetGenreBaseDemandee(A, G, N);
  EXPECT_EQ(G, GBD_BaseArchive);
  EXPECT_EQ(N, "a");
  L->SurSuppressionInterlocuteur(A);
  L->GetGenreBaseDemandee(A, G, N);
  EXPECT_EQ(G, GBD_Nul);
  EXPECT_EQ(N, "");
  EXPECT_EQ(LAbonne->Recus.size(), 2u);
  L->SetGenreBaseDemandee(A, GBD_BaseLocaleClient, "");
  EXPECT_EQ(L->NombreEnregistrements(), 1u);
  L->RetirerAbonne(LAbonne.Get());
}

struct TCallbackRaisonEssai : TAvecInterfaces<TObjetInterfacable, ICallbackRaisonDeconnexion> {
  explicit TCallbackRaisonEssai(std::string* AJournal) : TAvecInterfaces(true), Journal(AJournal) {}
  void SurDeconnexionParLeServeur(TypeModeDeconnexionApplicatif AMode) override { *Journal += "raison" + std::to_string(AMode) + ";"; }
  std::string* Journal;
};

struct TNotifInfosClientsEssai : TAvecInterfaces<TObjetInterfacable, INotifInfosClients> {
  TNotifInfosClientsEssai() : TAvecInterfaces(true) {}
  void DemandeInfosClients(const TypeSessionsClients& A) override { Recus += A.size(); }
  size_t Recus = 0;
};

// The server information service over the fixture's sessions: a desktop client A on an
// archive, a web client B, and the administrator who asks.
class InfosServeur : public ServicesApplication {
public:
  InfosServeur() {
    GenresBase = TRef<TInfosGenreBaseInterlocuteurDistant>(Creer<TInfosGenreBaseInterlocuteurDistant>());
    Service = Creer<TServiceInfosServeur>(
        &Proxies, Sessions.Interface(), [this] { return Appelant; },
        [this](const TGUID& AId, TypeModeDeconnexionApplicatif AMode) {
          Journal += (AId == InterlocuteurA ? std::string("coupeA") : std::string("coupe?")) + std::to_string(AMode) + ";";
        },
        TRef<IInfosGenreBaseInterlocuteurDistant>(GenresBase.Get()), nullptr);
    Sessions.Instanciateur->Noms[12] = "Ada";
    FixerMaintenant(45000.5);
    TRef<ISessionUtilisateur> A = Sessions.Gestion->CreerSessionClientExecutable(
        PVX_QV, GAV_Client, TypeVersion{{2024, 1, 0, 0}}, "poste-a", true, TGUID{}, false, SessionA, InterlocuteurA, nullptr,
        TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif, 0, 12, PL_VexorJetonSAV, false);
    FixerMaintenant(std::nullopt);
    A->AjouterExtension(ICallbackRaisonDeconnexion::IID, InterfaceDe<IInterface>(Creer<TCallbackRaisonEssai>(&Journal)));
    Sessions.Gestion->CreerSessionClientHttp(TGUID::Nouveau(), TGUID::Nouveau(), nullptr, TypeStatutConnexion::DemandeModif,
                                             TypeStatutConnexion::AutoriseModif, 0, 13, PL_Vexor, false, "espace");
    GenresBase->SetGenreBaseDemandee(InterlocuteurA, GBD_BaseArchive, "archive 2023");
    Connecter(TypeAppelant::AvecDroit);
  }
  TRef<TInfosGenreBaseInterlocuteurDistant> GenresBase;
  TServiceInfosServeur* Service = nullptr;
  const TGUID SessionA = TGUID::Nouveau();
  const TGUID InterlocuteurA = TGUID::Nouveau();
  std::string Journal;
};

TEST_F(InfosServeur, LesLignesViennentDesSessionsQueLeFiltreRetient) {
  TSortie<bool> LExclusif;
  TSortie<TAffUtilisateurConnecteDynArray> LLignes;
  Service->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  EXPECT_FALSE(LExclusif.Valeur);
  // The administrator's own session is a desktop one too.
  ASSERT_EQ(LLignes.Valeur.size(), 2u);
  // The rows come in the registry's order.
  const size_t LA = LLignes.Valeur[0].IdSession == SessionA ? 0 : 1;
  const TypeAffUtilisateurConnecte& A = LLignes.Valeur[LA];
  EXPECT_EQ(A.IdSession, SessionA);
  EXPECT_EQ(A.Poste, "poste-a");
  EXPECT_EQ(A.StrIdentite, "Ada");
  EXPECT_EQ(A.IdentUtilisateur, 12u);
  EXPECT_EQ(A.HeureConnexion, 45000.5);
  EXPECT_EQ(A.GenreBaseDemandee, GBD_BaseArchive);
  EXPECT_EQ(A.StrBase, "archive 2023");
  EXPECT_EQ(LLignes.Valeur[1 - LA].GenreBaseDemandee, GBD_Nul);
  Service->GetInfosClientsConnectes({FAS_ClientHttp}, LExclusif, LLignes);
  ASSERT_EQ(LLignes.Valeur.size(), 1u);
  EXPECT_EQ(LLignes.Valeur[0].Espace, "espace");
  EXPECT_EQ(LLignes.Valeur[0].Poste, "");
  EXPECT_EQ(LLignes.Valeur[0].ValeurTri, 0);
  TSortie<int32_t> N, R;
  Service->NombreClientsConnectes(N, R);
  EXPECT_EQ(N.Valeur, 0);
  EXPECT_EQ(R.Valeur, 0);
}

TEST_F(InfosServeur, DeconnecterDitLaRaisonPuisCoupeEtIgnoreUneSessionInconnue) {
  Service->DeconnecterClientConnecte(SessionA, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(Journal, "raison2;coupeA2;");
  Service->DeconnecterClientConnecte(TGUID::Nouveau(), MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(Journal, "raison2;coupeA2;");
}

TEST_F(InfosServeur, SansLeDroitRienNEstListeNiDeconnecteNiDemande) {
  Connecter(TypeAppelant::SansDroit);
  TSortie<bool> LExclusif;
  TSortie<TAffUtilisateurConnecteDynArray> LLignes;
  EXPECT_THROW(Service->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes), EExceptionDroitsInsuffisants);
  EXPECT_THROW(Service->DeconnecterClientConnecte(SessionA, MDA_DeconnexionParAdministrateur), EExceptionDroitsInsuffisants);
  EXPECT_THROW(Service->DemanderInfosClients({SessionA}), EExceptionDroitsInsuffisants);
  EXPECT_EQ(Journal, "");
}

TEST_F(InfosServeur, DemanderInfosClientsSansNotifieurEstIgnore) {
  EXPECT_NO_THROW(Service->DemanderInfosClients({SessionA}));
  TRef<TNotifInfosClientsEssai> L(Creer<TNotifInfosClientsEssai>());
  Service->SetNotifInfosClients(TRef<INotifInfosClients>(L.Get()));
  Service->DemanderInfosClients({SessionA, TGUID::Nouveau()});
  EXPECT_EQ(L->Recus, 2u);
}

// What the exclusive-mode state was told.
struct TEtatModeExclusifEssai : TAvecInterfaces<TObjetInterfacable, IConsultationEtatModeExclusifServeur, IManipulationEtatModeExclusif> {
  TEtatModeExclusifEssai() : TAvecInterfaces(true) {}
  void EnregistrerClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TRef<ICallbackGestionModeExclusif> ACallback) override {
    Clients.push_back({AIdSession, AIdInterlocuteur});
    Callbacks.push_back(std::move(ACallback));
  }
  bool ChangerModeExclusif(bool, TypeGenreApplicationVexor, const TGUID&, const TGUID&) override { return false; }
  bool ChangerVerrouModeExclusif(bool AVerrou, TypeGenreApplicationVexor AGenre, const TGUID& ACible) override {
    Verrous.push_back({AVerrou, AGenre == GAV_Client ? ACible : TGUID{}});
    return true;
  }
  void OperationSansEffet() override {}
  void SetActionModeExclusif(TypeActionExclusive) override {}
  void SetModificationsValidees(bool) override {}
  void SetIdInterlocuteurDemandeur(const TGUID&) override {}
  void SetIdentUtilisateurDemandeur(uint32_t) override {}
  void AjouterDetenteurVerrou(const void*) override {}
  void RetirerDetenteurVerrou(const void*) override {}
  std::vector<std::pair<TGUID, TGUID>> Clients;
  TypeCallbacksModeExclusif Callbacks;
  std::vector<std::pair<bool, TGUID>> Verrous;
};

struct TCallbackModeExclusifEssai : TAvecInterfaces<TObjetInterfacable, ICallbackGestionModeExclusif> {
  TCallbackModeExclusifEssai() : TAvecInterfaces(true) {}
  void SignalerChangementModeExclusif(TypeGenreApplicationVexor, const TGUID&, bool, bool, TypeActionExclusive, const TGUID&, uint32_t) override {}
  void SignalerChangementVerrouModeExclusif(TypeGenreApplicationVexor, const TGUID&, bool) override {}
  void SignalerDesinteretChangementModeExclusif() override {}
};

struct TInfosPointWebEssai : TAvecInterfaces<TObjetInterfacable, INotifReceptionInfosPointWeb> {
  TInfosPointWebEssai() : TAvecInterfaces(true) {}
  void NotifierPublicationPointWeb(const TGUID& AId, const std::string& AUrl, TypeModesAuthentificationPointWeb AModes) override {
    Recus.push_back({AId, AUrl + (AModes.Contient(MAPN_Cas) ? "+cas" : "")});
  }
  void NotifierDePublication(const TGUID& AId) override { Recus.push_back({AId, "depublie"}); }
  void NotifierUrlPubliqueConstatee(const TGUID& AId, const std::string& AUrl) override { Recus.push_back({AId, "constatee " + AUrl}); }
  std::vector<std::pair<TGUID, std::string>> Recus;
};

TEST_F(ServicesApplication, LeCallbackDeRaisonVaDansLaSessionDuClientQuiEnADonneUn) {
  auto* LService = Creer<TServiceSignalementCallbackRaisonDeconnexion>(&Proxies, Sessions.Interface(), [this] { return Appelant; }, nullptr);
  std::string LJournal;
  const TRef<ICallbackRaisonDeconnexion> LCallback(Creer<TCallbackRaisonEssai>(&LJournal));
  Connecter(TypeAppelant::SansSession);
  EXPECT_THROW(LService->FournirCallback(LCallback), EExceptionDroitsInsuffisants);
  Connecter(TypeAppelant::SansDroit);
  LService->FournirCallback(LCallback);
  const TGUID LSession = Sessions.Accesseur()->SessionCourante()->IdSession();
  DeconnecterSessionClient([&](const TGUID& AId, TypeModeDeconnexionApplicatif) { LJournal += AId == Appelant ? "coupe;" : "?;"; },
                           *Sessions.Gestion, LSession, MDA_ArretFonctionServeur);
  EXPECT_EQ(LJournal, "raison" + std::to_string(MDA_ArretFonctionServeur) + ";coupe;");
}

TEST_F(ServicesApplication, LeModeExclusifAsynchroneEnregistreLeClientDeSaSessionEtLibereSonVerrou) {
  TRef<TEtatModeExclusifEssai> LEtat(Creer<TEtatModeExclusifEssai>());
  auto* LService = Creer<TServiceGestionModeExclusifAsync>(&Proxies, Sessions.Interface(), [this] { return Appelant; }, nullptr,
                                                           TRef<IConsultationEtatModeExclusifServeur>(LEtat.Get()),
                                                           TRef<IManipulationEtatModeExclusif>(LEtat.Get()));
  const TRef<ICallbackGestionModeExclusif> LCallback(Creer<TCallbackModeExclusifEssai>());
  Connecter(TypeAppelant::SansSession);
  EXPECT_THROW(LService->SignalerNouveauClientPourModeExclusif(LCallback), EExceptionDroitsInsuffisants);
  EXPECT_TRUE(LEtat->Clients.empty());
  Connecter(TypeAppelant::SansDroit);
  LService->SignalerNouveauClientPourModeExclusif(LCallback);
  ASSERT_EQ(LEtat->Clients.size(), 1u);
  EXPECT_EQ(LEtat->Clients[0], std::make_pair(Sessions.Accesseur()->SessionCourante()->IdSession(), Appelant));
  EXPECT_EQ(LEtat->Callbacks[0], LCallback);
  LService->SignalerBonneReceptionBasePubliee();
  ASSERT_EQ(LEtat->Verrous.size(), 1u);
  EXPECT_EQ(LEtat->Verrous[0], std::make_pair(false, Appelant));
  // Without a state nothing is recorded and nothing fails.
  auto* LSansEtat = Creer<TServiceGestionModeExclusifAsync>(&Proxies, Sessions.Interface(), [this] { return Appelant; }, nullptr, nullptr, nullptr);
  EXPECT_NO_THROW(LSansEtat->SignalerBonneReceptionBasePubliee());
}

TEST_F(ServicesApplication, LesInfosDuPointWebSontRelayeesAvecLInterlocuteurQuiLesDonne) {
  const TRef<IInvocateurMultiple<INotifReceptionInfosPointWeb>> LInvocateur =
      TInvocateurMultiple::Creer<INotifReceptionInfosPointWeb>(geiPoursuivre);
  TRef<TInfosPointWebEssai> LAbonne(Creer<TInfosPointWebEssai>());
  LInvocateur->Abonner(TRef<INotifReceptionInfosPointWeb>(LAbonne.Get()));
  auto* LService = Creer<TServiceInfosPointWeb>(&Proxies, [this] { return Appelant; }, LInvocateur);
  Appelant = TGUID::Nouveau();
  LService->NotifierPublicationPointWeb("https://ecole.example/qv", {MAPN_Vexor, MAPN_Cas});
  LService->NotifierUrlPubliqueConstatee("https://ecole.example/qv");
  LService->NotifierDePublication();
  const std::vector<std::pair<TGUID, std::string>> LAttendus = {
      {Appelant, "https://ecole.example/qv+cas"}, {Appelant, "constatee https://ecole.example/qv"}, {Appelant, "depublie"}};
  EXPECT_EQ(LAbonne->Recus, LAttendus);
}

}  // namespace
}  // namespace qv
