#include "comm/tcp/CommunicationTcp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/CommunicationTcpEssai_test.h"
#include "comm/tcp/SocketTcp.h"
#include "comm/transport/AdressesIp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/BufferDynamique.h"
#include "core/base/FichiersEssai_test.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

using test::PaireTcp;
using test::TCommunicationEssai;


TypeOctetsTcp Octets(const std::string& A) { return TypeOctetsTcp(A.begin(), A.end()); }

void Ajouter(TypeOctetsTcp& A, uint64_t AValeur, int ATaille) {
  for (int I = 0; I < ATaille; ++I) A.push_back(static_cast<uint8_t>(AValeur >> (8 * I)));
}

// A frame written field by field, for what no writer of ours makes.
TypeOctetsTcp TrameBrute(uint8_t AGenreTrame, uint8_t AVersion, uint8_t AGenre, uint32_t AOrdre, const TypeOctetsTcp& AOctets) {
  TypeOctetsTcp LOrdre;
  Ajouter(LOrdre, KSignatureTrame | AVersion, 8);
  LOrdre.push_back(AGenre);
  Ajouter(LOrdre, AOrdre, 4);
  Ajouter(LOrdre, 1, 4);
  Ajouter(LOrdre, AOctets.size(), 4);
  LOrdre.insert(LOrdre.end(), AOctets.begin(), AOctets.end());
  return EncapsulerTrame(5, AGenreTrame, LOrdre);
}

TypeOctetsTcp Trame(uint32_t AOrdre, const TypeOctetsTcp& AOctets = {}) {
  TypePiecesOrdre LPieces{AOctets};
  return ConstruireTrameOrdre(1, AOrdre, LPieces);
}

TypeOctetsTcp EnteteTaille(int32_t ATaille) {
  TypeOctetsTcp L;
  Ajouter(L, KSignatureTrame | 5, 8);
  L.push_back(1);
  Ajouter(L, static_cast<uint32_t>(ATaille), 4);
  return L;
}

TypeOctetsTcp operator+(TypeOctetsTcp A, const TypeOctetsTcp& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

class CommunicationTcp : public ::testing::Test {
protected:
  CommunicationTcp() {
    FGestionnaire.GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(
        TEvenementMauvaisFormatEchangeDonnees::De<&CommunicationTcp::SurMauvaisFormat>(this));
    std::tie(FDescripteur, FPair) = PaireTcp();
    FComm.Activer();
  }
  ~CommunicationTcp() override {
    if (FPair >= 0) ::close(FPair);
  }
  void SurMauvaisFormat(std::string ANomCanal, std::string ARaison) {
    EXPECT_EQ(ANomCanal, "{\"id\":1}");
    FRaisons.push_back(ARaison);
  }
  void Envoyer(const TypeOctetsTcp& A) {
    ASSERT_EQ(::send(FPair, A.data(), A.size(), MSG_NOSIGNAL), static_cast<ssize_t>(A.size()));
  }
  // Turns the loop until ACondition holds (at most two seconds), or for ADuree when none.
  bool Tourner(const std::function<bool()>& ACondition, std::chrono::milliseconds ADuree = std::chrono::milliseconds(2000)) {
    return test::TournerBoucle(FBoucle, ACondition, ADuree);
  }
  void Attendre(std::chrono::milliseconds ADuree) { Tourner({}, ADuree); }
  // Reads what the peer received; frames are decoded out of it.
  std::vector<TypeOrdreTcp> OrdresRecusParLePair(size_t ANombre) {
    std::vector<TypeOrdreTcp> L;
    Tourner([&] {
      uint8_t LBloc[65536];
      const ssize_t N = ::recv(FPair, LBloc, sizeof(LBloc), MSG_DONTWAIT);
      if (N > 0) FRecuParLePair.Put(LBloc, static_cast<uint32_t>(N));
      TypeOrdreTcp LOrdre;
      while (DecoderEnteteTrame(FRecuParLePair, LOrdre, "pair") == TypeResultatTrame::trOrdre) L.push_back(LOrdre);
      return L.size() >= ANombre;
    });
    return L;
  }

  platform::TBouclePrincipale FBoucle;
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  TCommunicationEssai FComm{FBoucle, &FGestionnaire, false};
  int FDescripteur = -1;
  int FPair = -1;
  std::vector<std::string> FRaisons;
  TBufferDynamique FRecuParLePair;
};

// A frame that arrives one byte per read is decoded once its last byte is there.
TEST_F(CommunicationTcp, UneTrameOctetParOctetSeDecodeUneFoisEntiere) {
  FComm.Brancher(FDescripteur);
  TypePiecesOrdre LPieces = PiecesOrdreReseau(1, 0, TypeOctetsTcp(20, 7));
  const TypeOctetsTcp L = ConstruireTrameOrdre(1, CM_ENVOYER_OrdreReseau, LPieces);
  for (size_t I = 0; I + 1 < L.size(); ++I) {
    Envoyer({L[I]});
    ASSERT_TRUE(Tourner([&] { return FComm.FReception->GetSize() == static_cast<int32_t>(I + 1); })) << I;
  }
  EXPECT_TRUE(FComm.FOrdres.empty());
  Envoyer({L.back()});
  EXPECT_TRUE(Tourner([&] { return FComm.FOrdres.size() == 1; }));
  EXPECT_EQ(FComm.FReception->GetSize(), 0);
  EXPECT_TRUE(FRaisons.empty());
}

// Frames received together all dispatch in that read, unless a handler stops the decoding:
// the rest waits for the next read.
TEST_F(CommunicationTcp, LesTramesRecuesEnsembleSontToutesTraiteesSaufArret) {
  FComm.Brancher(FDescripteur);
  FComm.FArreterApres = 1;
  Envoyer(Trame(CM_HEARTBIT) + Trame(CM_ENVOYER_OrdreReseau, TypeOctetsTcp(14, 0)));
  ASSERT_TRUE(Tourner([&] { return !FComm.FOrdres.empty(); }));
  Attendre(std::chrono::milliseconds(30));
  EXPECT_EQ(FComm.FOrdres, (std::vector<uint32_t>{CM_HEARTBIT}));
  Envoyer(Trame(CM_HEARTBIT));
  ASSERT_TRUE(Tourner([&] { return FComm.FOrdres.size() == 3; }));
  EXPECT_EQ(FComm.FOrdres, (std::vector<uint32_t>{CM_HEARTBIT, CM_ENVOYER_OrdreReseau, CM_HEARTBIT}));
  EXPECT_TRUE(FRaisons.empty());
}

// Every fault of the peer's bytes is signalled with its reason and closes the connection;
// what is not a fault is dispatched or waits.
TEST_F(CommunicationTcp, LesFautesDuPairSontSignaleesEtFermentLaConnexion) {
  TEnvoiHostClient LHost;
  LHost.FHost = "h";
  std::vector<uint8_t> LMessage;
  LHost.Serialiser(VHC_HostClient, LMessage);
  TypeParametresDemandeIdentConnexionAvecCanal LDemande;
  LDemande.NomCanal = "{}";
  const std::string KTaille = "Exception (Taille erronée !) pendant le décodage de l'ordre";
  const struct {
    const char* Nom;
    TypeOctetsTcp Octets;
    std::vector<uint32_t> Ordres;
    std::string Raison;  // empty: no fault, the connection stays
    int32_t TailleMax = KTailleMaxTrame;
  } KCas[] = {
      {"version 6", {6}, {}, "Version 6 non supportée"},
      {"signature", Octets("\x05VexSyss"), {}, "Signature inconnue \"7373795378655600\""},
      {"taille -1", EnteteTaille(-1), {}, KTaille},
      {"taille max + 1", EnteteTaille(524'288'001), {}, KTaille},
      {"taille max", EnteteTaille(524'288'000), {}, ""},
      {"genre 0", TrameBrute(3, 9, 0, CM_HEARTBIT, {}), {CM_HEARTBIT}, ""},
      {"genre 1 ordre reseau", TrameBrute(3, 5, 1, CM_ENVOYER_OrdreReseau, TypeOctetsTcp(14, 0)), {},
       "Exception (Mauvais format de paquet) pendant le décodage de l'ordre"},
      {"ordre reseau compresse", TrameBrute(1, 5, 3, CM_ENVOYER_OrdreReseau, TypeOctetsTcp(14, 0)) + Trame(CM_HEARTBIT), {}, ""},
      {"host 9", Trame(CM_ENVOYER_HOST, TypeOctetsTcp(9, 'x')), {CM_ENVOYER_HOST}, "Taille erronée 9 pour ordre CM_ENVOYER_HOST"},
      {"host 102401", Trame(CM_ENVOYER_HOST, TypeOctetsTcp(102'401, 'x')), {CM_ENVOYER_HOST},
       "Taille erronée 102401 pour ordre CM_ENVOYER_HOST"},
      {"host 10 et 102400", Trame(CM_ENVOYER_HOST, TypeOctetsTcp(10, 'x')) + Trame(CM_ENVOYER_HOST, TypeOctetsTcp(102'400, 'x')),
       {CM_ENVOYER_HOST, CM_ENVOYER_HOST}, ""},
      {"host xml", Trame(CM_ENVOYER_HOST, LMessage), {CM_ENVOYER_HOST}, ""},
      {"demande ident + 1", Trame(CM_DEMANDER_IDENT_CONNEXION, EcrireDemandeIdentConnexion(LDemande) + TypeOctetsTcp{0}),
       {CM_DEMANDER_IDENT_CONNEXION}, "Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION"},
      {"ordre reseau 13", Trame(CM_ENVOYER_OrdreReseau, TypeOctetsTcp(13, 0)), {CM_ENVOYER_OrdreReseau},
       "Taille erronée 13 pour ordre CM_ENVOYER_OrdreReseau"},
      {"heartbeat avec octets", Trame(CM_HEARTBIT, {1}), {CM_HEARTBIT}, "Heart bit avec paramètres (taille paramètres = 1)"},
      {"ordre inconnu", Trame(0x99), {0x99}, "Ordre réseau 0x99 non trouvé"},
      // Inflates far past the connection's cap: refused while the buffer stays small.
      {"bombe zlib", Trame(CM_HEARTBIT, TypeOctetsTcp(8 << 20, 0)), {}, KTaille, 1 << 20},
  };
  for (const auto& Cas : KCas) {
    SCOPED_TRACE(Cas.Nom);
    FRaisons.clear();
    FComm.FOrdres.clear();
    FComm.FFermetures = 0;
    FComm.FReception->Clear();
    FComm.FTailleMax = Cas.TailleMax;
    std::tie(FDescripteur, FPair) = PaireTcp();
    FComm.Brancher(FDescripteur);
    Envoyer(Cas.Octets);
    if (Cas.Raison.empty()) {
      Attendre(std::chrono::milliseconds(50));
      EXPECT_TRUE(FRaisons.empty());
      EXPECT_EQ(FComm.FFermetures, 0);
      EXPECT_TRUE(FComm.FSocket->Connecte());
    } else {
      ASSERT_TRUE(Tourner([&] { return !FRaisons.empty(); }));
      EXPECT_EQ(FRaisons, std::vector<std::string>{Cas.Raison});
      EXPECT_EQ(FComm.FFermetures, 1);
      EXPECT_FALSE(FComm.FSocket->Connecte());
      EXPECT_LT(FComm.FReception->GetSize(), 1 << 20);
    }
    EXPECT_EQ(FComm.FOrdres, Cas.Ordres);
    FComm.FSocket->Fermer();
    ::close(FPair);
    FPair = -1;
  }
}

// A peer that reads slowly: what the socket does not take waits in the queue and leaves,
// in order, as the peer reads; a peer that stops reading is closed once the queue is too long.
TEST_F(CommunicationTcp, LesEnvoisAttendentEnFileEtPartentDansLOrdre) {
  FComm.Brancher(FDescripteur);
  // A small send buffer on our side: most of the order has to wait in the queue.
  EcrireTaillesTamponsSocket(FDescripteur, 0, 4096);
  std::mt19937 LAlea(7);
  TypeOctetsTcp LGros(3 << 20);
  for (auto& O : LGros) O = static_cast<uint8_t>(LAlea());
  TypeOctetsTcp LCopie = LGros;
  FComm.EnvoyerOrdreReseau(1, 0x55, LCopie);
  EXPECT_TRUE(LCopie.empty());
  EXPECT_GT(FComm.FEmission->GetSize(), 0);
  FComm.EnvoyerOrdre(1, 0x42);
  const auto L = OrdresRecusParLePair(2);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Ordre, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(LireOrdreReseau(L[0], "").Parametre, LGros);
  EXPECT_EQ(LireOrdreReseau(L[0], "").AutorisationsSpeciales, 0x55);
  EXPECT_EQ(L[1].Ordre, 0x42u);
  EXPECT_TRUE(FComm.FEmission->EstVide());

  FComm.FTailleMaxFileEmission = 1 << 20;
  TypeOctetsTcp LTrop(LGros);
  FComm.EnvoyerOrdreReseau(1, 0, LTrop);
  EXPECT_EQ(FComm.FFermetures, 1);
  EXPECT_FALSE(FComm.FSocket->Connecte());
}

TEST_F(CommunicationTcp, LeBattementNePartQuAvecKeepAlive) {
  FComm.SetIntervalleKeepAlive(20);
  FComm.Brancher(FDescripteur);
  Attendre(std::chrono::milliseconds(100));
  uint8_t LOctet;
  EXPECT_EQ(::recv(FPair, &LOctet, 1, MSG_DONTWAIT), -1);
  FComm.SetKeepAlive(true);
  const auto L = OrdresRecusParLePair(2);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Ordre, CM_HEARTBIT);
  EXPECT_TRUE(L[0].Octets.empty());
  // A deactivated communication sends none.
  FComm.Desactiver(MDA_Aucun);
  Attendre(std::chrono::milliseconds(30));
  while (::recv(FPair, &LOctet, 1, MSG_DONTWAIT) > 0) {
  }
  Attendre(std::chrono::milliseconds(100));
  EXPECT_EQ(::recv(FPair, &LOctet, 1, MSG_DONTWAIT), -1);
}

TEST_F(CommunicationTcp, LAdresseNeChangePasPendantLActivite) {
  int LActivations = 0, LDesactivations = 0;
  std::vector<TypeModeDeconnexionApplicatif> LImminentes;
  struct TAbonne {
    std::vector<TypeModeDeconnexionApplicatif>* Modes;
    void Sur(TypeModeDeconnexionApplicatif A) { Modes->push_back(A); }
  } LAbonne{&LImminentes};
  FGestionnaire.GetInvocateur<TEvenementDesactivationImminente>()->Abonner(TEvenementDesactivationImminente::De<&TAbonne::Sur>(&LAbonne));
  FComm.SurActivation = [&](TCommunicationTcp&) { ++LActivations; };
  FComm.SurDesactivation = [&](TCommunicationTcp&) { ++LDesactivations; };
  ASSERT_TRUE(FComm.Actif());
  for (const auto& LChanger : {std::function<void()>([&] { FComm.SetAdresseDistant("10.0.0.1"); }),
                               std::function<void()>([&] { FComm.SetPortDistant(80); })}) {
    try {
      LChanger();
      ADD_FAILURE() << "changé pendant l'activité";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Impossible de modifier l'adresse après avoir activé la communication");
    }
  }
  EXPECT_EQ(FComm.AdresseDistant(), "127.0.0.1");
  EXPECT_TRUE(FComm.Desactiver(MDA_ArretFonctionServeur));
  EXPECT_TRUE(FComm.Desactiver(MDA_Silencieux));  // already inactive: nothing more
  FComm.SetAdresseDistant("10.0.0.1");
  FComm.SetPortDistant(80);
  EXPECT_EQ(FComm.AdresseDistant(), "10.0.0.1");
  EXPECT_TRUE(FComm.Activer());
  EXPECT_TRUE(FComm.Activer());
  EXPECT_EQ(LActivations, 1);
  EXPECT_EQ(LDesactivations, 1);
  EXPECT_EQ(LImminentes, std::vector<TypeModeDeconnexionApplicatif>{MDA_ArretFonctionServeur});
}

// The sizes of ConfigReseau.ini, read at activation, apply to each socket watched; without the
// file, nothing changes.
TEST_F(CommunicationTcp, LesTaillesDeConfigReseauSAppliquentAuSocket) {
  test::TDossierTemporaireEssai LDossier;
  FComm.SetDossierDonnees(LDossier.Chemin().string());
  int32_t LAvantReception = 0, LAvantEmission = 0, LReception = 0, LEmission = 0;
  LireTaillesTamponsSocket(FDescripteur, LAvantReception, LAvantEmission);
  FComm.Brancher(FDescripteur);
  LireTaillesTamponsSocket(FDescripteur, LReception, LEmission);
  EXPECT_EQ(LReception, LAvantReception);
  EXPECT_EQ(LEmission, LAvantEmission);
  std::ofstream(LDossier / "ConfigReseau.ini") << "[sockets]\nrcvbuf=64\n";
  FComm.Desactiver(MDA_Aucun);
  FComm.Activer();
  auto [LAutre, LPair] = PaireTcp();
  FComm.Brancher(LAutre);
  LireTaillesTamponsSocket(LAutre, LReception, LEmission);
  EXPECT_EQ(LReception, 131'072);  // Linux reports twice what it was given
  ::close(LPair);
}

// Two ends on one loop: the client's host message is answered with the server's, each filled
// by its owner; a network order reaches the receiver with its authorisations.
TEST_F(CommunicationTcp, LesDeuxBoutsEchangentHostsEtOrdresReseau) {
  TCommunicationEssai LServeur(FBoucle, &FGestionnaire, true);
  LServeur.Activer();
  LServeur.SetGenreApplication(DIZ_ServeurDonnees);
  LServeur.Brancher(FPair);
  FPair = -1;
  FComm.Brancher(FDescripteur);
  FComm.OnRemplirInfosHostClient = [](TCommunicationTcp&, int32_t, TEnvoiHostClient& H) { H.FIdPoste = "poste-7"; };
  LServeur.OnRemplirInfosHostServeur = [](TCommunicationTcp&, int32_t, TEnvoiHostServeur& H) { H.FNomPlanning = "Planning"; };
  std::string LPosteRecu, LPlanningRecu, LHoteRecu;
  bool LViaRelais = true;
  TypeGenreApplicationVexor LGenre = GAV_Indefini;
  LServeur.OnReceptionHostClient = [&](int32_t, TEnvoiHostClient& H, bool) {
    LPosteRecu = H.FIdPoste;
    LHoteRecu = H.FHost;
    LViaRelais = H.FViaRelais;
  };
  FComm.OnReceptionHostServeur = [&](int32_t, const sockaddr_in& A, TEnvoiHostServeur& H) {
    LPlanningRecu = H.FNomPlanning;
    LGenre = H.FGenreApplication;
    EXPECT_EQ(ntohl(A.sin_addr.s_addr), INADDR_LOOPBACK);
    return true;
  };
  FComm.EnvoyerHostClient(1, VHC_HostClient);
  ASSERT_TRUE(Tourner([&] { return !LPlanningRecu.empty(); }));
  EXPECT_EQ(LPosteRecu, "poste-7");
  EXPECT_EQ(LHoteRecu, NomCompletMachine());
  EXPECT_FALSE(LViaRelais);
  EXPECT_EQ(LPlanningRecu, "Planning");
  EXPECT_EQ(LGenre, DIZ_ServeurDonnees);

  TypeOctetsTcp LParametreRecu;
  int32_t LAutorisations = 0;
  LServeur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&, int32_t AIdent, int32_t AAutorisations, TypeOctetsTcp& AParametre) {
    EXPECT_EQ(AIdent, 1);
    LAutorisations = AAutorisations;
    LParametreRecu = AParametre;
  };
  TypeOctetsTcp LParametre = Octets("parametre");
  FComm.EnvoyerOrdreReseau(1, 0x1000001, LParametre);
  ASSERT_TRUE(Tourner([&] { return !LParametreRecu.empty(); }));
  EXPECT_EQ(LParametreRecu, Octets("parametre"));
  EXPECT_EQ(LAutorisations, 0x1000001);

  // The peer leaves: its disconnection is seen once and the socket closed.
  LServeur.FSocket->Fermer();
  ASSERT_TRUE(Tourner([&] { return !FComm.FSocket->Connecte(); }));
  Attendre(std::chrono::milliseconds(20));
  EXPECT_EQ(FComm.FDeconnexions, 1);
  EXPECT_TRUE(FRaisons.empty());
}

}  // namespace
}  // namespace qv
