#include "comm/reseau/ClientServeur.h"

#include <gtest/gtest.h>

#include <cstring>

#include "comm/reseau/ConnecteurReseau.h"
#include "comm/reseau/ExceptionsServices.h"
#include "comm/reseau/ReseauEssai_test.h"
#include "core/base/Attente.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

using test::IdentiteEssai;
using test::Tourner;

const TGUID KSource = TGUID::De("{11111111-2222-3333-4444-555555555555}");
const TGUID KCible = TGUID::De("{66666666-7777-8888-9999-AAAAAAAAAAAA}");

std::string MessageDe(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

TypeOctetsTcp AvecLongueur(TypeOctetsTcp A, int32_t ALongueur) {
  std::memcpy(A.data() + 40, &ALongueur, 4);
  return A;
}

TEST(EnveloppeReseau, LayoutAndRoundTrip) {
  const TypeOctetsTcp L = ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{7, 0x104, {1, 2, 3}});
  ASSERT_EQ(L.size(), 47u);
  EXPECT_EQ(std::memcmp(L.data(), &KSource, 16), 0);
  EXPECT_EQ(std::memcmp(L.data() + 16, &KCible, 16), 0);
  EXPECT_EQ((TypeOctetsTcp(L.begin() + 32, L.end())), (TypeOctetsTcp{7, 0, 0, 0, 4, 1, 0, 0, 3, 0, 0, 0, 1, 2, 3}));
  TGUID S, C;
  TypeMessageReseau M;
  LireEnveloppeReseau(L, S, C, M);
  EXPECT_EQ(S, KSource);
  EXPECT_EQ(C, KCible);
  EXPECT_EQ(M.IdEchange, 7u);
  EXPECT_EQ(M.Autorisations, 0x104);
  EXPECT_EQ(M.Donnees, (TypeOctets{1, 2, 3}));
}

TEST(EnveloppeReseau, MalformedBlocksAreRefused) {
  const TypeOctetsTcp LBonne = ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{1, 4, {9, 9}});
  struct Cas {
    const char* Nom;
    TypeOctetsTcp Octets;
  };
  const std::vector<Cas> LCas = {
      {"empty", {}},
      {"43 bytes", TypeOctetsTcp(43, 0)},
      {"length too long", AvecLongueur(LBonne, 3)},
      {"length too short", AvecLongueur(LBonne, 1)},
      {"negative length", AvecLongueur(LBonne, -1)},
      {"length minus 2^32 plus the rest", AvecLongueur(LBonne, static_cast<int32_t>(0x80000002u))},
  };
  for (const Cas& C : LCas) {
    TGUID S, D;
    TypeMessageReseau M;
    EXPECT_EQ(MessageDe([&] { LireEnveloppeReseau(C.Octets, S, D, M); }), KMessageFormatFluxIncorrect) << C.Nom;
  }
}

// An intermediary of the index that records what it is offered.
class TIntermediaireTemoin : public TAvecInterfaces<TObjetInterfacable, IIntermediaireReseau> {
public:
  explicit TIntermediaireTemoin(int32_t AIdent) : TAvecInterfaces(true), FIdent(AIdent) {}
  void TraiterOrdreReseau(int32_t AIdentConnexion, const TGUID&, const TGUID&, int32_t, int32_t AAutorisations, const TypeOctets& ADonnees,
                          bool& ATraite) override {
    if (AIdentConnexion != FIdent) return;
    Recus.push_back({AAutorisations, ADonnees});
    ATraite = true;
  }
  void TesterIdentAttribue(int32_t AIdent, bool& AAttribue) override { AAttribue = AAttribue || AIdent == FIdent; }
  std::vector<std::pair<int32_t, TypeOctets>> Recus;

private:
  int32_t FIdent;
};

class ObjetsClientServeur : public ::testing::Test {
protected:
  platform::TBouclePrincipale Boucle;
};

TEST_F(ObjetsClientServeur, AnEnvelopeReachesTheIntermediaryOfItsConnectionOnly) {
  const TRef<TVxClientDonnees> LClient(Creer<TVxClientDonnees>(Boucle, IdentiteEssai(), nullptr));
  auto* LTemoin = Creer<TIntermediaireTemoin>(3);
  const TRef<IIntermediaireReseau> LGarde(LTemoin);
  LClient->InscrireIntermediaire(3, LGarde);
  // Exactly the header, with length 0: an empty message.
  EXPECT_TRUE(LClient->GererOrdreReseau(3, ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{1, 4, {}})));
  ASSERT_EQ(LTemoin->Recus.size(), 1u);
  EXPECT_TRUE(LTemoin->Recus[0].second.empty());
  // Nobody for connection 4: refused, unless the message is a disconnection declaration.
  EXPECT_EQ(MessageDe([&] { LClient->GererOrdreReseau(4, ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{1, 4, {}})); }),
            KMessageIntermediaireNonTrouve);
  EXPECT_TRUE(LClient->GererOrdreReseau(4, ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{1, 0x102, {}})));
  EXPECT_EQ(MessageDe([&] { LClient->GererOrdreReseau(3, TypeOctetsTcp(10, 0)); }), KMessageFormatFluxIncorrect);
  LClient->RetirerIntermediaire(3, LTemoin);
  EXPECT_EQ(MessageDe([&] { LClient->GererOrdreReseau(3, ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{1, 4, {}})); }),
            KMessageIntermediaireNonTrouve);
  // A subscriber outside the index still hears of an envelope the index does not take.
  LClient->GetGestionnaireEvenements().GetInvocateur<IIntermediaireReseau>()->Abonner(LGarde);
  EXPECT_TRUE(LClient->GererOrdreReseau(3, ConstruireEnveloppeReseau(KSource, KCible, TypeMessageReseau{2, 4, {5}})));
  EXPECT_EQ(LTemoin->Recus.size(), 2u);
  LClient->GetGestionnaireEvenements().GetInvocateur<IIntermediaireReseau>()->Desabonner(LGarde);
}

// Records the events of activation.
struct TTemoinActivation {
  void SurChangement(TypeGenreEvenementChangementActivation G, bool AAvant, bool AApres) {
    Journal.push_back((G == ECA_Pre ? "pre " : "post ") + std::to_string(AAvant) + std::to_string(AApres));
  }
  void SurQuery(const TypeContexteActivation&) {
    Journal.push_back("query");
    if (Refuser) throw EArgumentInvalide("refusé");
  }
  void SurQueryDesactivation(const TypeContexteDesactivation&) {
    Journal.push_back("query-desactivation");
    if (RefuserArret) throw EArgumentInvalide("arrêt refusé");
  }
  void Abonner(TGestionnaireInvocateursMultiples& G) {
    G.GetInvocateur<TEvenementChangementActivation>()->Abonner(
        TEvenementChangementActivation{TEvenementChangementActivation::De<&TTemoinActivation::SurChangement>(this)});
    G.GetInvocateur<TEvenementQueryActivation>()->Abonner(TEvenementQueryActivation{TEvenementQueryActivation::De<&TTemoinActivation::SurQuery>(this)});
    G.GetInvocateur<TEvenementQueryDesactivation>()->Abonner(
        TEvenementQueryDesactivation{TEvenementQueryDesactivation::De<&TTemoinActivation::SurQueryDesactivation>(this)});
  }
  std::vector<std::string> Journal;
  bool Refuser = false;
  bool RefuserArret = false;
};

TEST_F(ObjetsClientServeur, ActivationIsAskedAndSurroundedByItsEvents) {
  const TRef<TVxServeurDonnees> LServeur(Creer<TVxServeurDonnees>(Boucle, IdentiteEssai(), 0, TypeProduitsVexorSystemes{}, nullptr, nullptr));
  LServeur->SetAdresseLocale("127.0.0.1");
  TTemoinActivation T;
  T.Abonner(LServeur->GetGestionnaireEvenements());
  T.Refuser = true;
  EXPECT_EQ(MessageDe([&] { LServeur->SetActif(true); }), "refusé");
  EXPECT_FALSE(LServeur->GetActif());
  // The refusal deactivates by force, which asks nobody.
  EXPECT_EQ(T.Journal, (std::vector<std::string>{"pre 01", "query", "pre 00", "post 00"}));
  T.Journal.clear();
  T.Refuser = false;
  LServeur->SetActif(true);
  EXPECT_TRUE(LServeur->GetActif());
  EXPECT_NE(LServeur->PortEcoute(), 0);
  EXPECT_EQ(T.Journal, (std::vector<std::string>{"pre 01", "query", "post 01"}));
  T.Journal.clear();
  LServeur->SetActif(true);
  EXPECT_TRUE(T.Journal.empty());
  // Activer on an active object: the events, not the communication.
  LServeur->Activer(TypeContexteActivation{}, false);
  EXPECT_EQ(T.Journal, (std::vector<std::string>{"pre 11", "post 11"}));
  T.Journal.clear();
  T.RefuserArret = true;
  EXPECT_EQ(MessageDe([&] { LServeur->SetActif(false); }), "arrêt refusé");
  EXPECT_TRUE(LServeur->GetActif());
  LServeur->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
  EXPECT_FALSE(LServeur->GetActif());
  EXPECT_EQ(T.Journal, (std::vector<std::string>{"pre 10", "query-desactivation", "pre 10", "post 10"}));
}

TEST_F(ObjetsClientServeur, TheFirstNonZeroPortIsTheDefault) {
  const TRef<TVxServeurDonnees> LServeur(Creer<TVxServeurDonnees>(Boucle, IdentiteEssai(), 0, TypeProduitsVexorSystemes{}, nullptr, nullptr));
  EXPECT_EQ(LServeur->PortParDefaut(), 0);
  LServeur->SetPort(21300);
  LServeur->SetPort(0);
  LServeur->SetPort(21400);
  EXPECT_EQ(LServeur->GetPort(), 21400);
  LServeur->Reinitialiser();
  EXPECT_EQ(LServeur->GetPort(), 21300);
  const TRef<TVxClientDonnees> LClient(Creer<TVxClientDonnees>(Boucle, IdentiteEssai(), nullptr));
  LClient->SetPort(0);
  LClient->SetPort(21500);
  LClient->SetPort(21600);
  LClient->Reinitialiser();
  EXPECT_EQ(LClient->GetPort(), 21500);
}

// Released while listening, with a client still connected: the server stops while its own
// handlers can still run, the client sees the end and the port is free again.
TEST_F(ObjetsClientServeur, AServerReleasedWhileListeningStopsCleanly) {
  TRef<TVxServeurDonnees> LServeur(Creer<TVxServeurDonnees>(Boucle, IdentiteEssai(), 0, TypeProduitsVexorSystemes{}, nullptr, nullptr));
  LServeur->SetAdresseLocale("127.0.0.1");
  LServeur->Activer(TypeContexteActivation{}, false);
  const uint16_t LPort = LServeur->PortEcoute();
  ASSERT_NE(LPort, 0);
  const TRef<TVxClientDonnees> LClient(Creer<TVxClientDonnees>(Boucle, IdentiteEssai(), nullptr));
  LClient->Connecter("127.0.0.1", LPort);
  ASSERT_TRUE(Tourner(Boucle, [&] { return LClient->EstConnecte(); }));
  LServeur = nullptr;
  EXPECT_TRUE(Tourner(Boucle, [&] { return !LClient->EstConnecte(); }));
  const TRef<TVxServeurDonnees> LSuivant(Creer<TVxServeurDonnees>(Boucle, IdentiteEssai(), LPort, TypeProduitsVexorSystemes{}, nullptr, nullptr));
  LSuivant->SetAdresseLocale("127.0.0.1");
  EXPECT_NO_THROW(LSuivant->Activer(TypeContexteActivation{}, false));
}

TEST_F(ObjetsClientServeur, TheVersionTestOfAServerHostMessage) {
  const TRef<TVxClientDonnees> LClient(Creer<TVxClientDonnees>(Boucle, IdentiteEssai(PVX_QV, {{2024, 1, 0, 0}}), nullptr));
  struct Cas {
    TypeProduitVexorSystemes Produit;
    TypeVersion Version;
    TypeCompatibiliteApplications Attendue;
    TypeCauseIncompatibiliteApplication Cause;
  };
  const std::vector<Cas> LCas = {
      {PVX_QV, {{2024, 1, 0, 0}}, CA_MiseAJourInutile, CIA_AucuneIncompatibilite},
      {PVX_QV, {{2024, 1, 0, 3}}, CA_MiseAJourPossible, CIA_AucuneIncompatibilite},
      {PVX_QV, {{2024, 1, 0}}, CA_MiseAJourPossible, CIA_AucuneIncompatibilite},
      {PVX_QV, {{2024, 2, 0, 0}}, CA_MiseAJourObligatoire, CIA_ProduitsIncompatibles},
      {PVX_NONASSIGNE, {{2024, 1, 0, 0}}, CA_ApplicationsIncompatibles, CIA_ProduitsIncompatibles},
  };
  for (const Cas& C : LCas) {
    TEnvoiHostServeur LHost;
    LHost.FGenreProduit = C.Produit;
    LHost.FVersion = C.Version;
    TypeCauseIncompatibiliteApplication LCause = CIA_VersionsIncompatibles;
    EXPECT_EQ(LClient->VerifierCompatibilite(LHost, LCause), C.Attendue) << C.Version.EnChaine();
    EXPECT_EQ(LCause, C.Cause) << C.Version.EnChaine();
  }
}

// Records what a client hears of the server's host message.
struct TTemoinHost {
  void SurMettreAJour(const TEnvoiHost&, TypeCompatibiliteApplications C, bool& AReussie) {
    Journal.push_back("maj " + std::to_string(C));
    AReussie = MiseAJourReussie;
  }
  void SurIncompatible(const TEnvoiHost&, TypeCauseIncompatibiliteApplication C) { Journal.push_back("incompatible " + std::to_string(C)); }
  void SurVerifie(const TypeVersion&, const TEnvoiHostServeur& H) { Journal.push_back("verifie " + H.FVersion.EnChaine()); }
  void SurHostClient(const TEnvoiHostClient& H, const std::string& AAdresse) { Journal.push_back("client " + AAdresse + " " + H.FIdPoste); }
  void Abonner(TGestionnaireInvocateursMultiples& G) {
    G.GetInvocateur<TEvenementMettreAJour>()->Abonner(TEvenementMettreAJour{TEvenementMettreAJour::De<&TTemoinHost::SurMettreAJour>(this)});
    G.GetInvocateur<TEvenementVersionServeurIncompatible>()->Abonner(
        TEvenementVersionServeurIncompatible{TEvenementVersionServeurIncompatible::De<&TTemoinHost::SurIncompatible>(this)});
    G.GetInvocateur<TEvenementReceptionHostServeurVerifie>()->Abonner(
        TEvenementReceptionHostServeurVerifie{TEvenementReceptionHostServeurVerifie::De<&TTemoinHost::SurVerifie>(this)});
  }
  std::vector<std::string> Journal;
  bool MiseAJourReussie = false;
};

// A client of one identity meets a server of another over the loopback.
TEST_F(ObjetsClientServeur, HostMessagesDecideWhetherTheClientStays) {
  struct Cas {
    const char* Nom;
    TypeProduitVexorSystemes Produit;
    TypeVersion Version;
    bool MiseAJourReussie;
    bool Actif;
    std::vector<std::string> Journal;
  };
  const std::vector<Cas> LCas = {
      {"same version", PVX_QV, {{2024, 1, 0, 0}}, false, true, {"maj 0", "verifie 2024.1.0.0"}},
      {"fourth number", PVX_QV, {{2024, 1, 0, 9}}, false, true, {"maj 1", "verifie 2024.1.0.9"}},
      {"fourth number, updated", PVX_QV, {{2024, 1, 0, 9}}, true, true, {"maj 1"}},
      {"other product", PVX_NONASSIGNE, {{2024, 1, 0, 0}}, false, false, {"incompatible 1"}},
      {"older version", PVX_QV, {{2023, 0, 0, 0}}, false, false, {"maj 2", "incompatible 1"}},
  };
  for (const Cas& C : LCas) {
    test::TServeurReseauEssai LServeur(Boucle, IdentiteEssai(C.Produit, C.Version));
    TTemoinHost LServeurTemoin;
    LServeur.Objet->GetGestionnaireEvenements().GetInvocateur<TEvenementReceptionHostClient>()->Abonner(
        TEvenementReceptionHostClient{TEvenementReceptionHostClient::De<&TTemoinHost::SurHostClient>(&LServeurTemoin)});
    test::TClientReseauEssai LClient(Boucle, LServeur.Port());
    TTemoinHost T;
    T.MiseAJourReussie = C.MiseAJourReussie;
    T.Abonner(LClient.Objet->GetGestionnaireEvenements());
    EXPECT_TRUE(Tourner(Boucle, [&] { return T.Journal.size() >= C.Journal.size() && !LServeurTemoin.Journal.empty(); })) << C.Nom;
    Tourner(Boucle, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(T.Journal, C.Journal) << C.Nom;
    EXPECT_EQ(LServeurTemoin.Journal, std::vector<std::string>{"client 127.0.0.1 {}"}) << C.Nom;
    EXPECT_EQ(LClient.Objet->GetActif(), C.Actif) << C.Nom;
    EXPECT_EQ(LClient.Objet->VersionServeur().Numeros.empty(), !C.Actif || C.MiseAJourReussie) << C.Nom;
  }
}

TEST_F(ObjetsClientServeur, ASocketErrorIsReportedAndNeverRaised) {
  const TRef<TVxClientDonnees> LClient(Creer<TVxClientDonnees>(Boucle, IdentiteEssai(), nullptr));
  struct TTemoin {
    void SurBas(TErrorEvent E, int32_t ACode, const std::string&, const std::string& AAdresse) {
      Journal.push_back(std::to_string(E) + " " + std::to_string(ACode) + " [" + AAdresse + "]");
    }
    void Sur(TErrorEvent E, int32_t ACode) { Journal.push_back(std::to_string(E) + " " + std::to_string(ACode)); }
    std::vector<std::string> Journal;
  } T;
  auto& G = LClient->GetGestionnaireEvenements();
  G.GetInvocateur<TEvenementErreurSocketTCPBasNiveau>()->Abonner(
      TEvenementErreurSocketTCPBasNiveau{TEvenementErreurSocketTCPBasNiveau::De<&TTemoin::SurBas>(&T)});
  G.GetInvocateur<TEvenementErreurSocketTCP>()->Abonner(TEvenementErreurSocketTCP{TEvenementErreurSocketTCP::De<&TTemoin::Sur>(&T)});
  LClient->SetAdresseDistante("127.0.0.1");
  for (const TErrorEvent E : {eeSend, eeReceive}) {
    int32_t LCode = 104;
    LClient->Communication().SurErreurSocket(LClient->Communication(), E, LCode);
    EXPECT_EQ(LCode, 0);
  }
  EXPECT_EQ(T.Journal, (std::vector<std::string>{"1 104 [127.0.0.1]", "1 104", "2 104 [127.0.0.1]", "2 104"}));
}

// A communicating object whose activity the test sets, and which may close on a send.
class TCommuniquantEssai : public TAvecInterfaces<TObjetInterfacable, ICommuniquantReseau> {
public:
  TCommuniquantEssai() : TAvecInterfaces(true), FGestionnaire(geiAbandonner) {}
  bool GetActif() override { return Actif; }
  void SetActif(bool A) override { Actif = A; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FGestionnaire; }
  void EnvoyerOrdreReseauInterlocuteur(int32_t, const TGUID&, const TGUID&, const TypeMessageReseau& AMessage) override {
    Envois.push_back(AMessage.Autorisations);
    if (FermerAuPremierEnvoi) Actif = false;
  }
  void DeconnecterDeForce(int32_t, TypeInformationsFermetureCanal, const std::string&) override {}
  void InscrireIntermediaire(int32_t, TRef<IIntermediaireReseau>) override {}
  void RetirerIntermediaire(int32_t, IIntermediaireReseau*) override {}
  bool Actif = false;
  bool FermerAuPremierEnvoi = false;
  std::vector<int32_t> Envois;

private:
  TGestionnaireInvocateursMultiples FGestionnaire;
};

TEST(ConnecteurReseau, SendingOnAClosedConnection) {
  auto* C = Creer<TCommuniquantEssai>();
  const TRef<IConnecteurReseau> LConnecteur(Creer<TConnecteurReseau>(InterfaceDe<ICommuniquantReseau>(C), nullptr));
  EXPECT_FALSE(LConnecteur->EstActif());
  // Notifications and callbacks are lost silently; anything else is refused.
  for (const int32_t LMot : {0x10, 0x100000, 0x100010})
    EXPECT_NO_THROW(LConnecteur->EnvoyerMessage(1, KSource, KCible, 0, LMot, {1})) << LMot;
  EXPECT_THROW(LConnecteur->EnvoyerMessage(1, KSource, KCible, 0, 4, {1}), EAbort);
  EXPECT_EQ(MessageDe([&] { LConnecteur->EnvoyerMessage(1, KSource, KCible, 0, 4, {1}); }), KMessageEnvoiConnexionClose);
  EXPECT_TRUE(C->Envois.empty());
  LConnecteur->Activer(true);
  LConnecteur->EnvoyerMessage(1, KSource, KCible, 0, 4, {1});
  // A send that closes the connection is refused after the data was handed over.
  C->FermerAuPremierEnvoi = true;
  EXPECT_EQ(MessageDe([&] { LConnecteur->EnvoyerMessage(1, KSource, KCible, 0, 0x10, {1}); }), KMessageEnvoiConnexionClose);
  EXPECT_EQ(C->Envois, (std::vector<int32_t>{4, 0x10}));
}

// ---- The services' exceptions

std::string EnOctets(const std::exception& E) { return ExceptionEnOctets(E); }

TEST(ExceptionsServices, AnInvalidReferenceTravelsWithItsNumber) {
  EReferenceInvalide E("réf");
  E.Numero = 7;
  const std::string L = EnOctets(E);
  // The parent's data (the message), "NIL" for the class, then the number's 4 bytes.
  const std::string LMessage = std::string("\x04\x00\x00\x00", 4) + "r\xc3\xa9" "f";
  ASSERT_GE(L.size(), 4u + LMessage.size());
  EXPECT_EQ(L.substr(L.size() - 4), std::string("\x07\x00\x00\x00", 4));
  const size_t LPosMessage = L.find(LMessage);
  ASSERT_NE(LPosMessage, std::string::npos);
  EXPECT_NE(L.find("NIL", LPosMessage + LMessage.size()), std::string::npos);
  const std::unique_ptr<EExceptionSerialisable> R = ExceptionDepuisOctets(L);
  auto* LRelue = dynamic_cast<EReferenceInvalide*>(R.get());
  ASSERT_NE(LRelue, nullptr);
  EXPECT_EQ(LRelue->Numero, 7u);
  EXPECT_EQ(LRelue->ClasseXi, nullptr);
  EXPECT_STREQ(LRelue->what(), "réf");
  EXPECT_THROW(R->Lever(), EReferenceInvalide);
}

TEST(ExceptionsServices, EachClassKeepsItsDataAcrossTheTransfer) {
  EAmenagementDomaineFerie LFerie("férié");
  LFerie.FCyclesConflit.Bits = 0x8000000000000005ull;
  auto LRelue = ExceptionDepuisOctets(EnOctets(LFerie));
  ASSERT_NE(dynamic_cast<EAmenagementDomaineFerie*>(LRelue.get()), nullptr);
  EXPECT_EQ(dynamic_cast<EAmenagementDomaineFerie*>(LRelue.get())->FCyclesConflit.Bits, 0x8000000000000005ull);
  EXPECT_NE(dynamic_cast<EOperationNonApplicable*>(LRelue.get()), nullptr);

  for (const TypeModeDeconnexionApplicatif M : {MDA_Aucun, MDA_AdresseIpBlacklistee, MDA_DeconnexionParAdministrateurAvantRedemarrage}) {
    LRelue = ExceptionDepuisOctets(EnOctets(EExceptionDeconnexionClient(M)));
    ASSERT_NE(dynamic_cast<EExceptionDeconnexionClient*>(LRelue.get()), nullptr);
    EXPECT_EQ(dynamic_cast<EExceptionDeconnexionClient*>(LRelue.get())->ModeDeconnexion(), M);
  }
  // A reason byte outside the enumeration reads as the neutral one.
  std::string L = EnOctets(EExceptionDeconnexionClient(MDA_AdresseIpBlacklistee));
  L.back() = static_cast<char>(0x7F);
  EXPECT_EQ(dynamic_cast<EExceptionDeconnexionClient*>(ExceptionDepuisOctets(L).get())->ModeDeconnexion(), MDA_Aucun);

  for (const auto& [LNom, LOctets] : std::vector<std::pair<std::string, std::string>>{
           {"EEtapeRefusee", EnOctets(EEtapeRefusee("étape"))},
           {"EErreurAnormale", EnOctets(EErreurAnormale("anormal"))},
           {"EContenuArticleAvecRefInvalide", EnOctets(EContenuArticleAvecRefInvalide("contenu"))},
       })
    EXPECT_EQ(ExceptionDepuisOctets(LOctets)->ClassName(), LNom);
}

TEST(ExceptionsServices, AnInvalidArgumentTravelsAsItself) {
  const std::string L = EnOctets(EArgumentInvalide("mauvais argument"));
  // Class names travel upper-cased.
  EXPECT_EQ(L.substr(0, 21), std::string("\x11\x00\x00\x00", 4) + "EARGUMENTINVALIDE");
  const auto R = ExceptionDepuisOctets(L);
  EXPECT_EQ(R->ClassName(), "EArgumentInvalide");
  EXPECT_EQ(MessageDe([&] {
              try {
                R->Lever();
              } catch (const EArgumentInvalide& E) {
                throw std::runtime_error(std::string("EArgumentInvalide ") + E.what());
              }
            }),
            "EArgumentInvalide mauvais argument");
}

}  // namespace
}  // namespace qv
