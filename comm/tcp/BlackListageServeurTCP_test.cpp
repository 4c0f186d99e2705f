#include "comm/tcp/BlackListageServeurTCP.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/tcp/BlackListageEssai_test.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/EnvoiHost.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/domains/Calendrier.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

const TypeGenresApplicationsVexor KServeurs{DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData};
const TypeGenresApplicationsVexor KClients{GAV_Client};

TRef<test::TPersistanceMemoire> Persistance(const std::string& ATexte = {}) {
  return TRef<test::TPersistanceMemoire>(Creer<test::TPersistanceMemoire>(ATexte));
}

TRef<TBlackListageServeurTCP> Service(TRef<IPersistanceParametresApplicatif> APersistance, const std::string& AJournaux = {},
                                      TGestionnaireInvocateursMultiples* AEvenements = nullptr) {
  return TRef<TBlackListageServeurTCP>(Creer<TBlackListageServeurTCP>(nullptr, AEvenements, std::move(APersistance), KServeurs,
                                                                      KClients, AJournaux, "connexions_serveur", nullptr));
}

std::string Xpath(const std::string& AXml, const std::string& AExpression) {
  std::string L = test::ExecuterCommande("xmllint --xpath '" + AExpression + "' -", AXml);
  while (!L.empty() && L.back() == '\n') L.pop_back();
  return L;
}

// Every value a level sets, read back from the black-list, the presence limiter and the log.
TEST(BlackListageServeurTCP, NiveauxDeSecurite) {
  struct {
    int32_t Niveau;
    bool Desactivee;
    int64_t DelaiIP, DelaiMachine, Permanence;
    int32_t NombreMax;
    uint32_t LimiteIP, LimiteMachine, Sortie, K, Centaine, Echange;
    uint32_t ParSeconde, Limitation;
    bool LogActif;
    int64_t Intervalle;
  } const Cas[] = {
      {1, true, 120'000, 60'000, 3'540'000, 500, 0, 0, 0, 0, 0, 0, 1000, 0, false, 1'800'000},
      {2, false, 119'000, 59'000, 1'860'000, 1000, 5000, 500, 300, 1, 100, 500, 200, 5, true, 1'800'000},
      {3, false, 119'000, 59'000, 1'860'000, 1000, 3000, 300, 200, 2, 100, 500, 100, 20, true, 1'800'000},
      {4, false, 600'000, 300'000, 660'000, 500, 3000, 300, 200, 5, 100, 500, 50, 30, true, 600'000},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Niveau);
    TRef<TBlackListageServeurTCP> S = Service(Persistance());
    // Level 1 keeps what the construction at level 3 set, as a fresh black-list would not.
    auto* B = &S->BlackListe();
    if (C.Niveau == 1) {
      TBlackListageClientServeur LNeuve(KServeurs, KClients, "");
      S->SetNiveauSecurite(2);
      S->SetNiveauSecurite(1);
      EXPECT_EQ(B->GetLimiteBlackListage(EntiteMachine), 500u);
      EXPECT_EQ(B->GetLimiteBlackListage(EntiteIP), 5000u);
      EXPECT_EQ(B->GetDelaiSortieBlackList(EntiteIP), 119'000);
      EXPECT_TRUE(B->DesactiverLaBlackliste());
      EXPECT_EQ(B->DelaiDePermanenceDansLaBlackListe(), 3'540'000);
    } else {
      S->SetNiveauSecurite(C.Niveau);
      EXPECT_EQ(B->GetDelaiSortieBlackList(EntiteIP), C.DelaiIP);
      EXPECT_EQ(B->GetDelaiSortieBlackList(EntiteMachine), C.DelaiMachine);
      EXPECT_EQ(B->DelaiDePermanenceDansLaBlackListe(), C.Permanence);
      EXPECT_EQ(B->LimiteNombreEnregistrementBlackList(), C.NombreMax);
      EXPECT_EQ(B->GetLimiteBlackListage(EntiteIP), C.LimiteIP);
      EXPECT_EQ(B->GetLimiteBlackListage(EntiteMachine), C.LimiteMachine);
      EXPECT_EQ(B->GetValeurSortieBlacklistage(EntiteIP), C.Sortie);
      EXPECT_EQ(B->GetValeurSortieBlacklistage(EntiteMachine), C.Sortie);
      EXPECT_EQ(B->DesactiverLaBlackliste(), C.Desactivee);
    }
    auto Evenement = [&](const char* ANom) { return B->TableEvenements().Contenu(B->TableEvenements().Chercher(ANom)); };
    EXPECT_EQ(B->TableEvenements().NombreArticles(), 7u);
    const TypeBlackListageCSEvenement LConnexion = Evenement("connexion");
    EXPECT_EQ(LConnexion.Malus, C.K);
    EXPECT_TRUE(LConnexion.Ip && !LConnexion.Machine);
    EXPECT_EQ(Evenement("IdentificationMachine").Bonus, C.K);
    for (const char* N : {"Identification", "Authentification", "VerificationCodePIN", "VerificationCodeReinitPIN"}) {
      EXPECT_EQ(Evenement(N).Malus, C.Centaine) << N;
      EXPECT_TRUE(Evenement(N).Machine && Evenement(N).Ip) << N;
    }
    EXPECT_EQ(Evenement("EchangeDonnées").Malus, C.Echange);
    EXPECT_EQ(S->Limitation().FNombreSignalerPresenceParSecondeMaximum, C.ParSeconde);
    EXPECT_EQ(S->Limitation().FDelaiLimitationPourLesDemandesDePresenceEnSecondes, C.Limitation);
    EXPECT_EQ(S->Log().Actif(), C.LogActif);
    EXPECT_EQ(S->Log().Intervalle(), C.Intervalle);
    EXPECT_EQ(S->GetNiveauSecurite(), C.Niveau);
  }
}

TEST(BlackListageServeurTCP, ModesMachineEtSansBlacklistage) {
  TRef<TBlackListageServeurTCP> S = Service(Persistance());
  TBlackListageClientServeur& B = S->BlackListe();
  B.EnregistrerResultatEvenement("Connexion", "10.0.0.1", "", true, "");
  S->SetModeBlackListageMachine(false);
  EXPECT_TRUE(B.ListeIPPostesConnectes().empty());
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 300u);
  EXPECT_EQ(B.GetDelaiSortieBlackList(EntiteIP), 59'000);
  EXPECT_EQ(B.GetValeurSortieBlacklistage(EntiteIP), 200u);
  S->SetModeBlackListageMachine(true);
  S->SetModePasDeBlackListage(true);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteIP), 3'000'000u);
  EXPECT_EQ(B.GetLimiteBlackListage(EntiteMachine), 300'000u);
  // Raising the level clears the records and sets the level's delays.
  B.EnregistrerResultatEvenement("Connexion", "10.0.0.1", "", true, "");
  S->SetModePasDeBlackListage(false);
  S->SetNiveauSecurite(4);
  EXPECT_TRUE(B.ListeIPPostesConnectes().empty());
  EXPECT_EQ(B.GetDelaiSortieBlackList(EntiteIP), 600'000);
}

// The section as another XML reader sees it, read back by a new service.
TEST(BlackListageServeurTCP, SectionEcriteEtRelue) {
  TRef<test::TPersistanceMemoire> P = Persistance();
  {
    TRef<TBlackListageServeurTCP> S = Service(P);
    EXPECT_EQ(P->Ecritures, 0);
    S->SetNiveauSecurite(4);
    S->SetOptionsSecurite(true, false);
    S->SetInterdictionApplication(64);
    S->SetListeIPBlackListage({{ParametreSecurite_AdresseControlee, TypeAdresseIP::FromString("10.1.0.0/16"), {}},
                               {ParametreSecurite_AdressePrivilegiee, TypeAdresseIP::FromString("192.168.0.5"),
                                TypeAdresseIP::FromString("192.168.0.20")}});
    S->AjouterIPBlackListage(TypeAdresseIP::FromString("10.1.2.3"), ParametreSecurite_AdresseControlee);
    S->AjouterIPBlackListage(TypeAdresseIP::FromString("192.168.0.7"), ParametreSecurite_AdressePrivilegiee);
    EXPECT_EQ(P->Ecritures, 4);
    S->AjouterIPBlackListage(TypeAdresseIP::FromString("172.16.0.1"), ParametreSecurite_AdresseInterdite);
    S->SupprimerIPBlackListage(TypeAdresseIP::FromString("172.16.0.1"), ParametreSecurite_AdresseInterdite);
    EXPECT_EQ(P->Ecritures, 6);
  }
  const std::string LXml = P->Texte();
  const std::string R = "/ROOT/ParametresSecuriteClientServeur";
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/@VERSION)"), "2");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/NiveauSecurite)"), "4");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/GererParInterdiction)"), "false");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/InterdictionApplication)"), "64");
  EXPECT_EQ(Xpath(LXml, "count(" + R + "/AdressesIPBlacklistage/IP)"), "2");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP[1]/@genre)"), "ParametreSecurite_AdresseControlee");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP[1]/@adresse)"), "10.1.0.0/16");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP[2]/@debut)"), "192.168.0.5");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP[2]/@fin)"), "192.168.0.20");

  TRef<TBlackListageServeurTCP> S = Service(Persistance(LXml));
  int32_t LNiveau;
  bool LFiltrage, LInterdiction;
  uint32_t LBits;
  TypeListeIPBlackListage LListe;
  S->GetParametres(LNiveau, LFiltrage, LInterdiction, LBits, LListe);
  EXPECT_EQ(LNiveau, 4);
  EXPECT_TRUE(LFiltrage);
  EXPECT_FALSE(LInterdiction);
  EXPECT_EQ(LBits, 64u);
  ASSERT_EQ(LListe.size(), 2u);
  EXPECT_EQ(LListe[1].IPFin.EnChaine(), "192.168.0.20");
  EXPECT_EQ(S->BlackListe().GetDelaiSortieBlackList(EntiteIP), 600'000);
  EXPECT_TRUE(S->BlackListe().TableAdresseIPGenre().Contient(ParametreSecurite_AdresseControlee, TypeAdresseIP::FromString("10.1.9.9")));
}

TEST(BlackListageServeurTCP, AncienneFormeMigreeEtGenreInconnuOublie) {
  const std::string LV1 =
      "<ROOT><PARAMETRESSECURITECLIENTSERVEUR VERSION=\"1\"><TOUSPARAMETRES>version 1.0;"
      "IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseControlee:;"
      "IP:::ParametreSecuriteClientServeur_AdresseServeur:ParametreSecuriteClientServeur_AdresseClient;"
      "BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:1;NiveauSecurite:2</TOUSPARAMETRES>"
      "<MODEPASDEBLACKLISTAGE>true</MODEPASDEBLACKLISTAGE></PARAMETRESSECURITECLIENTSERVEUR></ROOT>";
  TRef<test::TPersistanceMemoire> P = Persistance(LV1);
  TRef<TBlackListageServeurTCP> S = Service(P);
  EXPECT_EQ(P->Ecritures, 1);
  EXPECT_EQ(S->GetNiveauSecurite(), 2);
  EXPECT_TRUE(S->GetModePasDeBlackListage());
  const std::string LXml = P->Texte();
  EXPECT_EQ(Xpath(LXml, "count(//PARAMETRESSECURITECLIENTSERVEUR)"), "0");
  const std::string R = "/ROOT/ParametresSecuriteClientServeur";
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/@VERSION)"), "2");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/NiveauSecurite)"), "2");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/FiltrageDesApplications)"), "true");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/GererParInterdiction)"), "false");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/ModePasDeBlacklistage)"), "true");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/InterdictionApplication)"), "8");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP/@debut)"), "10.0.0.1");
  EXPECT_EQ(Xpath(LXml, "string(" + R + "/AdressesIPBlacklistage/IP/@fin)"), "10.0.0.9");

  // A genre this version does not know gives a rule without effect, gone at the next save.
  const std::string LV2 =
      "<ROOT><ParametresSecuriteClientServeur VERSION=\"2\"><AdressesIPBlacklistage>"
      "<IP genre=\"ParametreSecurite_Inconnu\" adresse=\"10.5.0.0/16\"/>"
      "<IP genre=\"ParametreSecurite_AdresseInterdite\" adresse=\"10.6.0.1\"/>"
      "</AdressesIPBlacklistage></ParametresSecuriteClientServeur></ROOT>";
  TRef<test::TPersistanceMemoire> P2 = Persistance(LV2);
  TRef<TBlackListageServeurTCP> S2 = Service(P2);
  EXPECT_EQ(P2->Ecritures, 0);
  EXPECT_FALSE(S2->BlackListe().TableAdresseIPGenre().Contient(ParametreSecurite_Erreur, TypeAdresseIP::FromString("10.5.0.1")));
  EXPECT_EQ(S2->BlackListe().TableAdresseIPGenre().NombreArticles(), 1u);
  S2->SetNiveauSecurite(3);
  EXPECT_EQ(Xpath(P2->Texte(), "count(//AdressesIPBlacklistage/IP)"), "1");
  EXPECT_EQ(Xpath(P2->Texte(), "string(//AdressesIPBlacklistage/IP/@adresse)"), "10.6.0.1");
}

// The day's log: a header once, then one snapshot per tick, read by libxml2's HTML parser.
TEST(BlackListageServeurTCP, JournalHtmlDesConnexions) {
  test::TDossierTemporaireEssai D;
  TRef<TBlackListageServeurTCP> S = Service(Persistance(), (D / "Journaux").string());
  S->BlackListe().EnregistrerResultatEvenement("EchangeDonnées", "127.0.0.1", "poste-1", true, "Taille erronée !");
  S->Log().EcrireSuivi();
  S->Log().EcrireSuivi();
  const std::string LChemin = S->Log().CheminFichier(Maintenant());
  EXPECT_EQ(fs::path(LChemin).parent_path(), D / "Journaux" / "connexions_serveur");
  const std::string L = test::LireFichier(LChemin);
  EXPECT_EQ(L.substr(0, 11), "\xEF\xBB\xBF<HTML>\r\n");
  EXPECT_NE(L.find("<BODY class=body>\r\nSuivi des connexions du " + FormaterDate(Maintenant(), "yyyy-mm-dd") + "<BR><BR>\r\n"),
            std::string::npos);
  size_t LSnapshots = 0;
  for (size_t P = L.find("Adresses IP connectées"); P != std::string::npos; P = L.find("Adresses IP connectées", P + 1)) ++LSnapshots;
  EXPECT_EQ(LSnapshots, 2u);
  EXPECT_NE(L.find("127.0.0.1 - poste-1</TD><TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"), std::string::npos);
  test::ExecuterCommande("xmllint --html --noout '" + LChemin + "'");
  EXPECT_EQ(S->Log().NomFournisseur(), "ConnexionsTCP");
}

// The server object's events, raised as the TCP server and the login services raise them.
class Evenements : public ::testing::Test {
protected:
  void SetUp() override {
    S = TRef<TBlackListageServeurTCP>(Creer<TBlackListageServeurTCP>(nullptr, &FApplication, Persistance(), KServeurs, KClients,
                                                                    "", "connexions_serveur", nullptr));
    S->AbonnerServeur(FServeur, nullptr);
  }
  bool Ouvrir(const std::string& AIp) {
    bool L = true;
    FServeur.Invocateur<TEvenementBlacklistageSurOuvertureCanal>()(AIp, L);
    return L;
  }
  bool Lire(const std::string& ACanal) {
    bool L = true;
    int32_t LDuree = 0;
    FServeur.Invocateur<TEvenementBlacklistageSurLectureDonnees>()(ACanal, L, LDuree);
    if (!L) DureeRefus = LDuree;
    return L;
  }
  uint32_t PointsIP(const std::string& AIp) {
    for (const auto& R : S->GetListePostesConnectes())
      if (R.IP.EnChaine() == AIp && R.IdentifiantMachine.empty()) return R.PointBlackList;
    return 0;
  }
  static std::string Canal(int32_t AIdent, const std::string& AIp = "10.0.0.1") {
    return R"({"type":"tcp","role":"server","localaddress":"127.0.0.1:21201","remoteaddress":")" + AIp +
           R"(:4000","cnxid":"#)" + std::to_string(AIdent) + "\"}";
  }

  TGestionnaireInvocateursMultiples FServeur{geiAbandonner};
  TGestionnaireInvocateursMultiples FApplication{geiAbandonner};
  TRef<TBlackListageServeurTCP> S;
  int32_t DureeRefus = 0;
};

TEST_F(Evenements, ConnexionLectureMauvaisFormatEtDeconnexion) {
  EXPECT_TRUE(Ouvrir("10.0.0.1"));
  EXPECT_EQ(PointsIP("10.0.0.1"), 2u);
  EXPECT_TRUE(Lire(Canal(1)));
  EXPECT_EQ(S->NombreCanaux(), 1u);
  EXPECT_FALSE(Lire("pas une description"));
  // A rule declared meanwhile applies to the channels already read.
  S->AjouterIPBlackListage(TypeAdresseIP::FromString("10.0.0.0/24"), ParametreSecurite_AdresseInterdite);
  EXPECT_FALSE(Lire(Canal(1)));
  S->SetListeIPBlackListage({});
  EXPECT_TRUE(Lire(Canal(1)));
  // Six malformed connections reach the address's limit of 3,000: the next one is refused.
  for (int I = 0; I < 5; ++I) {
    FServeur.Invocateur<TEvenementMauvaisFormatEchangeDonnees>()(Canal(1), "Taille erronée !");
    if (I < 4) {
      EXPECT_TRUE(Ouvrir("10.0.0.1"));
    }
  }
  FServeur.Invocateur<TEvenementDeconnexionServeur>()(Canal(1));
  EXPECT_EQ(S->NombreCanaux(), 0u);
  EXPECT_EQ(PointsIP("10.0.0.1"), 2510u);
  EXPECT_TRUE(Ouvrir("10.0.0.1"));
  // Told after the channel went, the fault is counted and leaves no entry behind.
  FServeur.Invocateur<TEvenementMauvaisFormatEchangeDonnees>()(Canal(2), "Signature invalide");
  EXPECT_EQ(S->NombreCanaux(), 0u);
  EXPECT_FALSE(Ouvrir("10.0.0.1"));
  EXPECT_FALSE(Lire(Canal(3)));
  EXPECT_EQ(DureeRefus, 119'000);
  EXPECT_TRUE(Ouvrir("10.0.0.2"));
}

TEST_F(Evenements, IdentificationDuPosteEtContraintes) {
  EXPECT_TRUE(Ouvrir("10.0.0.1"));
  EXPECT_TRUE(Lire(Canal(1)));
  TEnvoiHostClient LHost;
  LHost.FIdPoste = "P1";
  LHost.FIdSession = "S1";
  LHost.FGenreApplication = GAV_Client;
  LHost.FVersion = VersionApplication();
  FServeur.Invocateur<TEvenementReceptionHostClientBrut>()(Canal(1), LHost, true);
  EXPECT_NO_THROW(S->VerifierContraintesApplicatives(Canal(1), true));
  // The connection malus comes back once, when the workstation is known.
  S->SurIdentificationMachine({}, Canal(1));
  EXPECT_EQ(PointsIP("10.0.0.1"), 0u);
  EXPECT_EQ(S->CanalConnu(Canal(1))->IdBlacklistage, "P1-S1");
  EXPECT_TRUE(Ouvrir("10.0.0.1"));
  S->SurIdentificationMachine({}, Canal(1));
  EXPECT_EQ(PointsIP("10.0.0.1"), 2u);
  // Login failures count for the workstation and its address, on direct connections only.
  FApplication.Invocateur<TEvenementVerificationCodePIN>()(Canal(1), TGUID{}, false, false);
  EXPECT_EQ(PointsIP("10.0.0.1"), 2u);
  FApplication.Invocateur<TEvenementReponseAuthentificationServeur>()(Canal(1), TGUID{}, true, RRL_MotDePasseIncorrect);
  FApplication.Invocateur<TEvenementVerificationCodeReinitPIN>()(Canal(1), TGUID{}, true, false);
  EXPECT_EQ(PointsIP("10.0.0.1"), 202u);

  auto Refuse = [&](const std::string& ACanal, bool ATrouve = true) {
    try {
      S->VerifierContraintesApplicatives(ACanal, ATrouve);
    } catch (const EExceptionDeconnexionClient& E) {
      return E.ModeDeconnexion() == MDA_AdresseIpInterditeACeTypeDeClient;
    }
    return false;
  };
  EXPECT_TRUE(Refuse(Canal(1), false));
  EXPECT_TRUE(Refuse(Canal(2)));  // no host message
  LHost.FVersion = TypeVersion::Create({2023, 1});
  FServeur.Invocateur<TEvenementReceptionHostClientBrut>()(Canal(1), LHost, true);
  EXPECT_TRUE(Refuse(Canal(1)));
  // A TCP channel without an address is refused, another channel may have none.
  LHost.FVersion = VersionApplication();
  const std::string LSansAdresse = R"({"type":"tcp","remoteaddress":"10.0.0.3"})";
  const std::string LTube = R"({"type":"namedpipe","name":"x"})";
  for (const std::string& C : {LSansAdresse, LTube}) FServeur.Invocateur<TEvenementReceptionHostClientBrut>()(C, LHost, true);
  EXPECT_TRUE(Refuse(LSansAdresse));
  EXPECT_FALSE(Refuse(LTube));
  // A relay is kept to an address, whatever the rules say of it.
  bool LRelais = true;
  FServeur.Invocateur<TEvenementBlacklistageSurAnnonceRelais>()("", LRelais);
  EXPECT_FALSE(LRelais);
}

TEST_F(Evenements, ActivationRefuseeSansAdresseAutorisee) {
  EXPECT_NO_THROW(FServeur.Invocateur<TEvenementQueryActivation>()(TypeContexteActivation{}));
  S->SetOptionsSecurite(false, false);
  EXPECT_THROW(FServeur.Invocateur<TEvenementQueryActivation>()(TypeContexteActivation{}),
               EErreurMiseEnServiceParametresSecuriteIncorrects);
  S.Reset();
  // Once the service is gone, nothing answers any more.
  EXPECT_NO_THROW(FServeur.Invocateur<TEvenementQueryActivation>()(TypeContexteActivation{}));
  bool L = true;
  FServeur.Invocateur<TEvenementBlacklistageSurOuvertureCanal>()("10.0.0.1", L);
  EXPECT_TRUE(L);
}

}  // namespace
}  // namespace qv
