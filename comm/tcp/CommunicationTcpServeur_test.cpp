#include "comm/tcp/CommunicationTcpServeur.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/CommunicationTcpEssai_test.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

using test::TPairEssai;

// The dead-client journal: the lines it was asked to write while on.
class TJournalEssai final : public TAvecInterfaces<TObjetInterfacable, ICustomJournal> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void Tracer(std::string_view ATexte) override {
    if (FActif) FLignes.emplace_back(ATexte);
  }
  void FormatterEtTracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) override {
    Tracer(Formater(AFormat, AArguments));
  }
  void Indenter() override {}
  void Desindenter() override {}
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  void SetEntete(const std::string&) override {}

  bool FActif = false;
  std::vector<std::string> FLignes;
};

class TJournalAdminEssai final : public TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
public:
  TJournalAdminEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    FLignes.push_back(ACategories.at(0) + "/" + std::to_string(ANiveau) + "/" + ATexte);
  }
  std::vector<std::string> FLignes;
};

TypeOctetsTcp HostClient(TypeGenreApplicationVexor AGenre) {
  TEnvoiHostClient L;
  L.FGenreApplication = AGenre;
  L.FHost = "poste";
  TypeOctetsTcp LOctets;
  L.Serialiser(VHC_HostClient, LOctets);
  return LOctets;
}

TypeOctetsTcp DemandeIdent(int32_t AIdentLocal, const std::string& ANomCanal) {
  TypeParametresDemandeIdentConnexionAvecCanal L;
  L.IdentConnexionClient = AIdentLocal;
  L.AdresseIpClient.sin_family = AF_INET;
  L.AdresseIpClient.sin_port = htons(4000 + AIdentLocal);
  L.AdresseIpClient.sin_addr.s_addr = htonl(0xC0A80000 + AIdentLocal);
  L.NomCanal = ANomCanal;
  return EcrireDemandeIdentConnexion(L);
}

std::string CanalRelaye(int32_t AIdentLocal) {
  return R"({"type":"tcp","role":"server","remoteaddress":"192.168.0.)" + std::to_string(AIdentLocal) + R"(:4000"})";
}

TypeOctetsTcp Int32(int32_t A) {
  TypeOctetsTcp L(4);
  for (int I = 0; I < 4; ++I) L[I] = static_cast<uint8_t>(static_cast<uint32_t>(A) >> (8 * I));
  return L;
}

// The server on an ephemeral loopback port, answered as the data server answers it: every
// connection that gets its identifier is sent it at once.
class CommunicationTcpServeur : public ::testing::Test {
protected:
  CommunicationTcpServeur() {
    FGestionnaire.GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(
        TEvenementMauvaisFormatEchangeDonnees::De<&CommunicationTcpServeur::SurMauvaisFormat>(this));
    FServeur.SetAdresseLocal("127.0.0.1");
    FServeur.SurCommunicationPrete = [this](int32_t AIdentLocal, int32_t AIdentDirect, int32_t, int32_t) {
      FPretes.push_back({AIdentLocal, AIdentDirect});
      FServeur.EnvoyerIdentConnexion(AIdentDirect, AIdentLocal, AIdentDirect, AIdentDirect, AIdentDirect);
    };
    FServeur.SurChangementsClientsConnectes = [this](TypeGenreChangementTableCommunication AGenre, const TypeTableauInfosConnexionsTcp& A) {
      std::string L = std::to_string(AGenre) + ":";
      for (const auto& I : A) L += (I.FNomCanal.empty() ? "-" : Ident(I.FNomCanal)) + ",";
      FChangements.push_back(L);
      if (AGenre == GCTC_Creation) FCreations.push_back(A.at(0));
    };
    FServeur.SurSuppressionInfosDistant = [this](int32_t AIdent, int32_t) { FSuppressions.push_back(AIdent); };
    FServeur.SurDeconnexion = [this](TCommunicationTcp&, int32_t AIdent, int32_t, const std::string&) { FDeconnexions.push_back(AIdent); };
    FServeur.ExecuterOrdreReseau = [this](TCommunicationTcp&, const sockaddr_in&, int32_t AIdent, int32_t, TypeOctetsTcp& AParametre) {
      FOrdresReseau.push_back({AIdent, AParametre.size()});
    };
  }
  void SurMauvaisFormat(std::string ANomCanal, std::string ARaison) { FRaisons.push_back(Ident(ANomCanal) + " " + ARaison); }

  // "#n" of a description, or the description itself.
  static std::string Ident(const std::string& ANomCanal) {
    const auto P = ANomCanal.find("\"cnxid\":\"");
    return P == std::string::npos ? ANomCanal : ANomCanal.substr(P + 9, ANomCanal.find('"', P + 9) - P - 9);
  }
  void Activer() {
    ASSERT_TRUE(FServeur.Activer());
    ASSERT_NE(FServeur.PortServeur(), 0);
  }
  bool Tourner(const std::function<bool()>& ACondition) { return test::TournerBoucle(FBoucle, ACondition); }
  // A new connection, once the server has sent it its identifier (checked).
  std::unique_ptr<TPairEssai> Connecter(int32_t AIdentAttendu) {
    auto L = std::make_unique<TPairEssai>(FBoucle, test::ConnecterBouclage(FServeur.PortServeur()));
    const TypeOrdreTcp LIdent = L->Recevoir();
    EXPECT_EQ(LIdent.Ordre, CM_ENVOYER_IDENT_CONNEXION);
    EXPECT_EQ(LIdent.IdentConnexion, AIdentAttendu);
    EXPECT_EQ(LIdent.Octets, EcrireIdentConnexion({0, AIdentAttendu, AIdentAttendu, AIdentAttendu}));
    return L;
  }
  // A relay: connected and announced by its host message, answered by the server's.
  std::unique_ptr<TPairEssai> ConnecterRelais(int32_t AIdentAttendu) {
    auto L = Connecter(AIdentAttendu);
    L->Envoyer(CM_ENVOYER_HOST, AIdentAttendu, HostClient(DIZ_Relais));
    EXPECT_EQ(L->Recevoir().Ordre, CM_ENVOYER_HOST);
    return L;
  }
  // Asks an identifier for a client of the relay, and checks the answer on the relay's socket.
  void DemanderClient(TPairEssai& ARelais, int32_t AIdentRelais, int32_t AIdentLocal, int32_t AIdentAttendu) {
    ARelais.Envoyer(CM_DEMANDER_IDENT_CONNEXION, AIdentRelais, DemandeIdent(AIdentLocal, CanalRelaye(AIdentLocal)));
    const TypeOrdreTcp L = ARelais.Recevoir();
    EXPECT_EQ(L.Ordre, CM_ENVOYER_IDENT_CONNEXION);
    EXPECT_EQ(L.IdentConnexion, AIdentAttendu);
    EXPECT_EQ(L.Octets, EcrireIdentConnexion({AIdentLocal, AIdentAttendu, AIdentAttendu, AIdentAttendu}));
  }
  TypeClientIP Entree(int32_t AIdent) {
    uint32_t LNumero = 0;
    TypeClientIP L;
    EXPECT_TRUE(FServeur.TrouverClientConnecteDIdent(AIdent, LNumero, L)) << AIdent;
    return L;
  }
  bool Present(int32_t AIdent) {
    uint32_t LNumero = 0;
    TypeClientIP L;
    return FServeur.TrouverClientConnecteDIdent(AIdent, LNumero, L);
  }

  platform::TBouclePrincipale FBoucle;
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  std::vector<std::pair<int32_t, int32_t>> FPretes;
  std::vector<std::string> FChangements;
  std::vector<TypeInfosConnexionTcp> FCreations;
  std::vector<int32_t> FSuppressions, FDeconnexions;
  std::vector<std::pair<int32_t, size_t>> FOrdresReseau;
  std::vector<std::string> FRaisons;
  TJournalEssai* FJournal = Creer<TJournalEssai>();
  // Last: it reports to all of the above until it is gone.
  TCommunicationTcpServeur FServeur{FBoucle, &FGestionnaire, InterfaceDe<ICustomJournal>(FJournal)};
};

// Direct and relayed connections share one sequence of identifiers; the relay's clients
// travel on its socket under their own identifier, and go with it in one suppression.
TEST_F(CommunicationTcpServeur, UneSequenceDIdentifiantsEtLesClientsDUnRelais) {
  Activer();
  EXPECT_EQ(FChangements, std::vector<std::string>{"0:-,"});
  auto LRelais = ConnecterRelais(1);
  ASSERT_EQ(FCreations.size(), 1u);
  EXPECT_EQ(FCreations[0].FNomCanal, Entree(1).NomCanal);
  EXPECT_NE(FCreations[0].FNomCanal.find(R"({"type":"tcp","role":"server","localaddress":"127.0.0.1:)"), std::string::npos);
  EXPECT_EQ(ntohl(FCreations[0].FAdresseIP.sin_addr.s_addr), INADDR_LOOPBACK);
  EXPECT_GT(FCreations[0].FTailleBufferReception, 0);
  EXPECT_GT(FCreations[0].FTailleBufferEmission, 0);
  EXPECT_TRUE(Entree(1).Relais);

  DemanderClient(*LRelais, 1, 50, 2);
  auto LAutre = Connecter(3);
  DemanderClient(*LRelais, 1, 51, 4);
  EXPECT_EQ(FPretes, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {50, 2}, {0, 3}, {51, 4}}));
  const TypeClientIP LRelaye = Entree(2);
  EXPECT_FALSE(LRelaye.ConnexionDirecte);
  EXPECT_EQ(LRelaye.IdentConnexionParent, 1);
  EXPECT_EQ(LRelaye.NomCanal, CanalRelaye(50));
  EXPECT_EQ(ntohl(LRelaye.Adresse.sin_addr.s_addr), 0xC0A80032u);
  EXPECT_EQ(FCreations[1].FNomCanal, CanalRelaye(50));
  EXPECT_EQ(FCreations[1].FTailleBufferReception, 0);
  EXPECT_EQ(FServeur.GetInfoConnexionDepuisIdent(99), "");

  // The relayed client's host message is not answered; an order to it leaves on the relay.
  std::vector<bool> LViaRelais;
  FServeur.OnReceptionHostClient = [&](int32_t, TEnvoiHostClient& H, bool) { LViaRelais.push_back(H.FViaRelais); };
  LRelais->Envoyer(CM_ENVOYER_HOST, 2, HostClient(GAV_Client));
  TypeOctetsTcp LParametre(20, 7);
  FServeur.EnvoyerOrdreReseau(2, 0, LParametre);
  FServeur.EnvoyerOrdreReseau(99, 0, LParametre);
  const TypeOrdreTcp LOrdre = LRelais->Recevoir();
  EXPECT_EQ(LOrdre.Ordre, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(LOrdre.IdentConnexion, 2);
  ASSERT_TRUE(Tourner([&] { return !LViaRelais.empty(); }));
  EXPECT_EQ(LViaRelais, std::vector<bool>{true});
  EXPECT_TRUE(LRelais->RienRecu());
  LRelais->Envoyer(CM_ENVOYER_OrdreReseau, 4, TypeOctetsTcp(14, 0));
  ASSERT_TRUE(Tourner([&] { return !FOrdresReseau.empty(); }));
  EXPECT_EQ(FOrdresReseau.front().first, 4);

  FChangements.clear();
  LRelais->Fermer();
  ASSERT_TRUE(Tourner([&] { return !Present(1); }));
  EXPECT_EQ(FChangements, std::vector<std::string>{"3:#1," + CanalRelaye(50) + "," + CanalRelaye(51) + ","});
  // Each entry once the entries it carries are gone.
  EXPECT_EQ(FSuppressions, (std::vector<int32_t>{2, 4, 1}));
  EXPECT_EQ(FDeconnexions, std::vector<int32_t>{1});
  EXPECT_TRUE(Present(3));
  EXPECT_EQ(FServeur.TableClientConnecte()->NombreArticles(), 1u);
  EXPECT_TRUE(FRaisons.empty());
}

// What a connection may not do closes it, and it alone; each fault is journalled.
TEST_F(CommunicationTcpServeur, UneConnexionQuiSortDeSonDroitEstFermeeSeule) {
  auto* LAdmin = Creer<TJournalAdminEssai>();
  const TRef<IAdminJournalEvenement> LGarde = InterfaceDe<IAdminJournalEvenement>(LAdmin);
  TSingletonDictionnaireExtensions::AjouterExtensions({IAdminJournalEvenement::IID}, InterfaceDe<IInterface>(LAdmin));
  Activer();
  // The victim: a relay (1) with one client (2).
  auto LRelais = ConnecterRelais(1);
  DemanderClient(*LRelais, 1, 7, 2);
  const std::string KFormat = "Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION";
  enum TypeIdent { iSoi, iZero, iRelais, iRelaye };
  const struct {
    const char* Nom;
    bool Relais;
    bool Identifiee;  // it sent an order under its identifier first
    uint32_t Ordre;
    TypeIdent Ident;
    TypeOctetsTcp Octets;
    std::string Raison;  // %d: its own identifier
  } LCas[] = {
      {"ordre pour une autre connexion", false, false, CM_ENVOYER_OrdreReseau, iRelais, TypeOctetsTcp(14, 0),
       "Ordre 0x70003 pour une connexion étrangère (#1)"},
      {"ordre pour le client d'un autre relais", true, false, CM_HEARTBIT, iRelaye, {}, "Ordre 0x0 pour une connexion étrangère (#2)"},
      {"ordre pour 0 une fois identifiée", false, true, CM_HEARTBIT, iZero, {}, "Ordre 0x0 pour une connexion étrangère (#0)"},
      {"déconnexion du client d'un autre relais", true, false, CM_NOTIFDECONNEXIONCLIENTPASSERELLE, iSoi, Int32(2),
       "Ordre 0x110004 pour une connexion étrangère (#2)"},
      {"déconnexion d'une connexion directe", true, false, CM_NOTIFDECONNEXIONCLIENTPASSERELLE, iSoi, Int32(1),
       "Ordre 0x110004 pour une connexion étrangère (#1)"},
      {"demande sans être un relais", false, false, CM_DEMANDER_IDENT_CONNEXION, iSoi, DemandeIdent(1, CanalRelaye(1)), KFormat},
      {"demande pour 0 d'un relais identifié", true, false, CM_DEMANDER_IDENT_CONNEXION, iZero, DemandeIdent(1, CanalRelaye(1)),
       "Ordre 0x110001 pour une connexion étrangère (#0)"},
      {"demande pour son client", true, false, CM_DEMANDER_IDENT_CONNEXION, iRelaye, DemandeIdent(1, CanalRelaye(1)),
       "Ordre 0x110001 pour une connexion étrangère (#2)"},
      {"canal qui n'est pas du JSON", true, false, CM_DEMANDER_IDENT_CONNEXION, iSoi, DemandeIdent(1, "{\"type\":\"tcp\""), KFormat},
      {"canal tableau", true, false, CM_DEMANDER_IDENT_CONNEXION, iSoi, DemandeIdent(1, "[]"), KFormat},
      {"canal d'un autre type", true, false, CM_DEMANDER_IDENT_CONNEXION, iSoi,
       DemandeIdent(1, R"({"type":"namedpipe","remoteaddress":"x"})"), KFormat},
      {"canal sans adresse", true, false, CM_DEMANDER_IDENT_CONNEXION, iSoi, DemandeIdent(1, R"({"type":"tcp"})"), KFormat},
      {"adresse qui n'est pas un texte", true, false, CM_DEMANDER_IDENT_CONNEXION, iSoi,
       DemandeIdent(1, R"({"type":"tcp","remoteaddress":5})"), KFormat},
  };
  int32_t LIdent = 3;
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FRaisons.clear();
    LAdmin->FLignes.clear();
    auto LPair = C.Relais ? ConnecterRelais(LIdent) : Connecter(LIdent);
    if (C.Identifiee) {
      LPair->Envoyer(CM_HEARTBIT, LIdent);
      ASSERT_TRUE(Tourner([&] { return Entree(LIdent).Identifiee; }));
    }
    const int32_t LVise[] = {LIdent, 0, 1, 2};
    LPair->Envoyer(C.Ordre, LVise[C.Ident], C.Octets);
    EXPECT_TRUE(LPair->FermeParLAutre());
    EXPECT_FALSE(Present(LIdent));
    ASSERT_EQ(FRaisons.size(), 1u);
    EXPECT_EQ(FRaisons[0], "#" + std::to_string(LIdent) + " " + C.Raison);
    ASSERT_EQ(LAdmin->FLignes.size(), 1u);
    EXPECT_EQ(LAdmin->FLignes[0], "BASE/2/GestionExceptionErreurCommunication - Exception EMauvaisFormatEchangeDonneesException : " + C.Raison);
    EXPECT_TRUE(Present(1) && Present(2));
    ++LIdent;
  }
  EXPECT_TRUE(FOrdresReseau.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

// A relay's clients are bounded by the setting: a request beyond it is left unanswered, the
// relay stays; its client leaving makes room again.
TEST_F(CommunicationTcpServeur, LesClientsDUnRelaisSontBornes) {
  FServeur.SetNombreMaxClientsParRelais(2);
  Activer();
  auto LRelais = ConnecterRelais(1);
  DemanderClient(*LRelais, 1, 10, 2);
  DemanderClient(*LRelais, 1, 11, 3);
  LRelais->Envoyer(CM_DEMANDER_IDENT_CONNEXION, 1, DemandeIdent(12, CanalRelaye(12)));
  EXPECT_TRUE(LRelais->RienRecu());
  EXPECT_EQ(FServeur.TableClientConnecte()->NombreArticles(), 3u);

  FChangements.clear();
  LRelais->Envoyer(CM_NOTIFDECONNEXIONCLIENTPASSERELLE, 1, Int32(2));
  ASSERT_TRUE(Tourner([&] { return !Present(2); }));
  EXPECT_EQ(FChangements, std::vector<std::string>{"3:" + CanalRelaye(10) + ","});
  // Naming a client that has gone already changes nothing.
  LRelais->Envoyer(CM_NOTIFDECONNEXIONCLIENTPASSERELLE, 1, Int32(2));
  DemanderClient(*LRelais, 1, 13, 4);
  EXPECT_TRUE(FRaisons.empty());
}

// The check every 10 s: a direct client silent since 18 checks is sent a heartbeat at the
// 19th and at each one after; one that keeps talking never is; a relayed one only counts down.
TEST_F(CommunicationTcpServeur, UnClientMuetRecoitUnHeartBeatAuDixNeuviemeControle) {
  Activer();
  EXPECT_TRUE(FJournal->FActif);
  auto LMuet = Connecter(1);
  auto LBavard = ConnecterRelais(2);
  DemanderClient(*LBavard, 2, 5, 3);
  for (int LControle = 1; LControle <= 21; ++LControle) {
    SCOPED_TRACE(LControle);
    LBavard->Envoyer(CM_HEARTBIT, 2);
    ASSERT_TRUE(Tourner([&] { return Entree(2).CompteurActivite == KCompteurActiviteInitial; }));
    FServeur.ControlerActiviteClients();
    if (LControle < 19) {
      EXPECT_TRUE(LMuet->RienRecu());
      EXPECT_EQ(Entree(1).CompteurActivite, 18 - LControle);
    } else {
      const TypeOrdreTcp L = LMuet->Recevoir();
      EXPECT_EQ(L.Ordre, CM_HEARTBIT);
      EXPECT_EQ(L.IdentConnexion, 1);
      EXPECT_EQ(Entree(1).CompteurActivite, 0);
    }
    EXPECT_TRUE(LBavard->RienRecu());
    EXPECT_EQ(Entree(3).CompteurActivite, 18 - LControle);
  }
  const std::string KLigne = "Le Client #1 n'est pas actif. On envoie un HeartBeat pour vérifier s'il est encore vivant.";
  EXPECT_EQ(FJournal->FLignes, (std::vector<std::string>{KLigne, KLigne, KLigne}));

  FJournal->FLignes.clear();
  LMuet->Fermer();
  LBavard->Fermer();
  ASSERT_TRUE(Tourner([&] { return FServeur.TableClientConnecte()->NombreArticles() == 0; }));
  EXPECT_EQ(FJournal->FLignes, (std::vector<std::string>{"Déconnexion du client mort #1 d'adresse IP 127.0.0.1.",
                                                          "Déconnexion du client mort #3 d'adresse IP 192.168.0.5."}));
  FServeur.SetDeconnecterClientsMorts(false);
  EXPECT_FALSE(FJournal->FActif);
}

// A disconnection with a reason: the subscribers hear of it first, whatever is sent then
// still leaves, nothing more is read, and the socket closes a moment later.
TEST_F(CommunicationTcpServeur, UneDeconnexionAvecRaisonLaissePartirLAvis) {
  Activer();
  auto LPair = Connecter(1);
  std::vector<std::string> LAvis;
  struct TAbonne {
    std::vector<std::string>* Avis;
    TCommunicationTcpServeur* Serveur;
    void SurDeconnecte(const TypeClientIP& AClient, TypeModeDeconnexionApplicatif AMode, int32_t ADelai) {
      Avis->push_back(std::to_string(AClient.IdentConnexion) + "/" + std::to_string(AMode) + "/" + std::to_string(ADelai));
      TypeOctetsTcp LAvis(3, 9);
      Serveur->EnvoyerOrdreReseau(AClient.IdentConnexion, 0, LAvis);
    }
  } LAbonne{&LAvis, &FServeur};
  FGestionnaire.GetInvocateur<TEvenementDeconnecteClient>()->Abonner(
      TEvenementDeconnecteClient::De<&TAbonne::SurDeconnecte>(&LAbonne));

  FServeur.DeconnecterClientAvecRaison(1, MDA_DeconnexionParAdministrateur, 500);
  EXPECT_EQ(LAvis, std::vector<std::string>{"1/2/500"});
  EXPECT_TRUE(Entree(1).EnFermeture);
  LPair->Envoyer(CM_ENVOYER_OrdreReseau, 1, TypeOctetsTcp(14, 0));
  const TypeOrdreTcp L = LPair->Recevoir();
  EXPECT_EQ(L.Ordre, CM_ENVOYER_OrdreReseau);
  EXPECT_TRUE(LPair->FermeParLAutre());
  EXPECT_FALSE(Present(1));
  EXPECT_TRUE(FOrdresReseau.empty());
  EXPECT_EQ(FDeconnexions, std::vector<int32_t>{1});

  // Without a reason: at once, and nobody is told beforehand.
  auto LAutre = Connecter(2);
  FServeur.DeconnecterClientAvecRaison(2, MDA_Aucun, 0);
  EXPECT_FALSE(Present(2));
  EXPECT_TRUE(LAutre->FermeParLAutre());
  EXPECT_EQ(LAvis.size(), 1u);
  EXPECT_EQ(FDeconnexions, (std::vector<int32_t>{1, 2}));
}

// The black-listing refuses a new connection before it has an entry, or a connection's data,
// which disconnects it with that reason and the refusal's duration.
TEST_F(CommunicationTcpServeur, LeBlacklistageRefuseOuvertureEtLecture) {
  struct TBlacklistage {
    bool RefuserOuverture = true;
    std::vector<std::string> Adresses, Canaux, Avis;
    void SurOuverture(std::string AAdresse, bool& AAcceptee) {
      Adresses.push_back(AAdresse);
      AAcceptee = !RefuserOuverture;
    }
    void SurLecture(std::string ANomCanal, bool& AAcceptee, int32_t& ADuree) {
      Canaux.push_back(ANomCanal);
      AAcceptee = false;
      ADuree = 3000;
    }
    void SurDeconnecte(const TypeClientIP& AClient, TypeModeDeconnexionApplicatif AMode, int32_t ADelai) {
      Avis.push_back(std::to_string(AClient.IdentConnexion) + "/" + std::to_string(AMode) + "/" + std::to_string(ADelai));
    }
  } L;
  FGestionnaire.GetInvocateur<TEvenementBlacklistageSurOuvertureCanal>()->Abonner(
      TEvenementBlacklistageSurOuvertureCanal::De<&TBlacklistage::SurOuverture>(&L));
  FGestionnaire.GetInvocateur<TEvenementBlacklistageSurLectureDonnees>()->Abonner(
      TEvenementBlacklistageSurLectureDonnees::De<&TBlacklistage::SurLecture>(&L));
  FGestionnaire.GetInvocateur<TEvenementDeconnecteClient>()->Abonner(TEvenementDeconnecteClient::De<&TBlacklistage::SurDeconnecte>(&L));
  Activer();
  TPairEssai LRefuse(FBoucle, test::ConnecterBouclage(FServeur.PortServeur()));
  EXPECT_TRUE(LRefuse.FermeParLAutre());
  EXPECT_EQ(L.Adresses, std::vector<std::string>{"127.0.0.1"});
  EXPECT_EQ(FChangements.size(), 1u);
  EXPECT_TRUE(FPretes.empty());

  L.RefuserOuverture = false;
  auto LPair = Connecter(1);
  const std::string LCanal = Entree(1).NomCanal;
  LPair->Envoyer(CM_HEARTBIT, 1);
  EXPECT_TRUE(LPair->FermeParLAutre());
  EXPECT_EQ(L.Canaux, std::vector<std::string>{LCanal});
  EXPECT_EQ(L.Avis, std::vector<std::string>{"1/6/3000"});
}

// Until a login succeeded on it, a connection's frames are held to the smaller size.
TEST_F(CommunicationTcpServeur, LesTramesAvantAuthentificationSontPlusPetites) {
  FServeur.SetTailleMaxTrameNonAuthentifiee(4096);
  Activer();
  auto LRelais = ConnecterRelais(1);
  auto LAnonyme = Connecter(2);
  DemanderClient(*LRelais, 1, 5, 3);
  // Random bytes: their frame stays larger than the cap once compressed.
  TypeOctetsTcp LGros(8192);
  for (size_t I = 0; I < LGros.size(); ++I) LGros[I] = static_cast<uint8_t>((I * 2654435761u) >> 13);
  FServeur.MarquerConnexionAuthentifiee(3);
  EXPECT_TRUE(Entree(1).Authentifiee);
  EXPECT_FALSE(Entree(2).Authentifiee);
  const auto LOrdreReseau = [&](int32_t AIdent) {
    TypePiecesOrdre LPieces = PiecesOrdreReseau(AIdent, 0, LGros);
    return ConstruireTrameOrdre(AIdent, CM_ENVOYER_OrdreReseau, LPieces);
  };
  LRelais->EnvoyerBrut(LOrdreReseau(3));
  ASSERT_TRUE(Tourner([&] { return !FOrdresReseau.empty(); }));
  EXPECT_EQ(FOrdresReseau[0], std::make_pair(3, LGros.size()));
  LAnonyme->EnvoyerBrut(LOrdreReseau(2));
  EXPECT_TRUE(LAnonyme->FermeParLAutre());
  EXPECT_EQ(FRaisons, std::vector<std::string>{"#2 Exception (Taille erronée !) pendant le décodage de l'ordre"});
}

// Deactivation closes every client and frees the table; the next activation starts from an
// empty one, the identifiers going on.
TEST_F(CommunicationTcpServeur, LaReactivationRepartDUneTableVide) {
  Activer();
  auto LPair = Connecter(1);
  ASSERT_TRUE(FServeur.Desactiver(MDA_Aucun));
  EXPECT_EQ(FServeur.TableClientConnecte(), nullptr);
  EXPECT_TRUE(LPair->FermeParLAutre());
  EXPECT_EQ(FChangements, (std::vector<std::string>{"0:-,", "2:#1,", "3:#1,", "1:-,"}));
  EXPECT_EQ(FDeconnexions, std::vector<int32_t>{1});
  FServeur.ControlerActiviteClients();

  FChangements.clear();
  Activer();
  EXPECT_EQ(FServeur.TableClientConnecte()->NombreArticles(), 0u);
  auto LSuivant = Connecter(2);
  EXPECT_EQ(FChangements, (std::vector<std::string>{"0:-,", "2:#2,"}));
}

// A port already taken gives EActivationImpossible; the table made for it is freed again.
TEST_F(CommunicationTcpServeur, UnPortPrisEmpecheLActivation) {
  TCommunicationTcpServeur LPremier(FBoucle, nullptr);
  LPremier.SetAdresseLocal("127.0.0.1");
  ASSERT_TRUE(LPremier.Activer());
  FServeur.SetPortLocal(LPremier.PortServeur());
  try {
    FServeur.Activer();
    FAIL() << "activé";
  } catch (const EActivationImpossible& E) {
    EXPECT_EQ(E.PortNum(), LPremier.PortServeur());
  }
  EXPECT_FALSE(FServeur.Actif());
  EXPECT_EQ(FServeur.TableClientConnecte(), nullptr);
  EXPECT_EQ(FChangements, (std::vector<std::string>{"0:-,", "1:-,"}));
  FServeur.SetAdresseLocal("pas une adresse");
  FServeur.SetPortLocal(0);
  EXPECT_THROW(FServeur.Activer(), EActivationImpossible);
}

}  // namespace
}  // namespace qv
