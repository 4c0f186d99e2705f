#include "comm/transport/ServiceCommunication.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

#include "comm/transport/CommunicationEssai_test.h"
#include "core/base/ErreurSysteme.h"

namespace qv {
namespace {

using test::Octets;
using test::TServiceEssai;

class ServiceCommunication : public test::CommunicationEssai {
protected:
  // A server and a client service whose channel is open on both sides.
  void Relier(TServiceEssai& AServeur, TServiceEssai& AClient) {
    AServeur.Service->SetActif(true);
    AClient.Service->SetActif(true);
    ASSERT_TRUE(Attendre([&] { return !AServeur.J().Canaux.empty() && !AClient.J().Canaux.empty(); }));
  }
};

// An endpoint whose activation and openings answer what the test asks; its deactivation
// may hold the communication thread until the test lets it go.
class TPointDAttacheEssai : public TPointDAttacheBase {
public:
  uint32_t Activer(TypeContexteES&) override { return CodeActivation; }
  uint32_t Desactiver() override {
    DansDesactiver = true;
    while (Retenir) std::this_thread::yield();
    return 0;
  }
  uint32_t OuvrirCanal(TypeContexteES&, TFinOuvertureCanal, TypeCanal&) override { return CodeOuverture; }
  bool DecrireCanal(TypeCanal, std::string&) override { return false; }
  uint32_t FermerCanal(TypeCanal) override { return 0; }
  bool EstModeMessage() override { return false; }

  uint32_t CodeActivation = 0;
  uint32_t CodeOuverture = ECONNREFUSED;
  std::atomic<bool> DansDesactiver = false;
  std::atomic<bool> Retenir = false;
};

TEST_F(ServiceCommunication, MessagesEtAccusesDEnvoiArriventUneFoisDansLOrdre) {
  TServiceEssai LServeur(ServeurTube(), FAttente), LClient(ClientTube(), FAttente);
  Relier(LServeur, LClient);
  EXPECT_NE(LServeur.J().Noms[0].find(R"("type":"namedpipe","role":"server")"), std::string::npos) << LServeur.J().Noms[0];
  const TypeCanal LCanal = LClient.J().Canaux[0];
  constexpr int KNombre = 200;
  for (int I = 0; I < KNombre; ++I) LClient.Envoyer(LCanal, "message " + std::to_string(I), I % 2 ? LClient.Service->NouvelIdEchange() : 0);
  ASSERT_TRUE(Attendre([&] { return LServeur.J().Recus.size() >= KNombre && LClient.J().Nombre("envoi " + std::to_string(KNombre / 2)) == 1; }));
  ASSERT_EQ(LServeur.J().Recus.size(), size_t(KNombre));
  for (int I = 0; I < KNombre; ++I) EXPECT_EQ(LServeur.J().Recus[I], Octets("message " + std::to_string(I)));
  // Only the writes with an exchange id are acknowledged, once each and in order.
  std::vector<std::string> LEnvois;
  for (const std::string& L : LClient.J().Journal)
    if (L.starts_with("envoi ")) LEnvois.push_back(L);
  ASSERT_EQ(LEnvois.size(), size_t(KNombre / 2));
  for (int I = 0; I < KNombre / 2; ++I) EXPECT_EQ(LEnvois[I], "envoi " + std::to_string(I + 1));
}

TEST_F(ServiceCommunication, LaFermetureParLePairEstSignaleeUneFoisPuisLEnvoiEstRefuse) {
  TServiceEssai LServeur(ServeurTube(), FAttente);
  const TypeCanal LCanal = [&] {
    TServiceEssai LClient(ClientTube(), FAttente);
    Relier(LServeur, LClient);
    return LServeur.J().Canaux[0];
  }();
  ASSERT_TRUE(Attendre([&] { return LServeur.J().Fermetures[LCanal] > 0; }));
  LServeur.Envoyer(LCanal, "trop tard", 5);
  ASSERT_TRUE(Attendre([&] { return !LServeur.J().Erreurs.empty(); }));
  EXPECT_EQ(LServeur.J().Fermetures[LCanal], 1);
  EXPECT_EQ(LServeur.J().Erreurs, std::vector<std::string>{"Impossible d'accéder à un canal de communication fermé."});
  EXPECT_EQ(LServeur.J().Nombre("envoi 5"), 0);
}

TEST_F(ServiceCommunication, UnMessageDeCentKioEnModeMessageArriveEntierParLecturesDeSeizeKio) {
  TServiceEssai LServeur(ServeurTube(KPipeTypeMessage | KPipeReadModeMessage), FAttente);
  TServiceEssai LClient(ClientTube(KPipeReadModeMessage), FAttente);
  Relier(LServeur, LClient);
  TypeOctets LMessage(100 * 1024);
  std::mt19937 LHasard(37);
  for (uint8_t& O : LMessage) O = static_cast<uint8_t>(LHasard());
  TypeOctets LCopie = LMessage;
  LClient.Service->DemanderEnvoiDonnees(LClient.J().Canaux[0], LCopie, 0);
  LClient.Envoyer(LClient.J().Canaux[0], "suivant");
  ASSERT_TRUE(Attendre([&] { return LServeur.J().Recus.size() == 2; }));
  EXPECT_EQ(LServeur.J().Recus[0], LMessage);
  EXPECT_EQ(LServeur.J().Recus[1], Octets("suivant"));
}

TEST_F(ServiceCommunication, UnArretGracieuxGardeLeCanalDontUneEcritureEstEnCours) {
  TServiceEssai LServeur(ServeurTube(), FAttente);
  LServeur.Service->SetActif(true);
  // A peer that reads nothing: the server's write stays pending once the buffers are full.
  const int LPair = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un LAdresse = {};
  LAdresse.sun_family = AF_UNIX;
  Chemin().copy(LAdresse.sun_path, sizeof(LAdresse.sun_path) - 1);
  ASSERT_EQ(::connect(LPair, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
  ASSERT_TRUE(Attendre([&] { return !LServeur.J().Canaux.empty(); }));
  const TypeCanal LCanal = LServeur.J().Canaux[0];
  TypeOctets LGros(16 * 1024 * 1024, 'x');
  LServeur.Service->DemanderEnvoiDonnees(LCanal, LGros, 1);
  LServeur.Service->DemanderArret(false);
  // A broadcast travels behind the requests: once it is back, the graceful stop is done.
  LServeur.Service->DemanderDiffusionParametre(LCanal, nullptr);
  ASSERT_TRUE(Attendre([&] { return LServeur.J().Contient("diffusion"); }));
  EXPECT_EQ(LServeur.J().Fermetures[LCanal], 0);
  EXPECT_EQ(LServeur.J().Nombre("fermeture"), 2);  // the two openings still pending
  LServeur.Service->DemanderArret(true);
  ASSERT_TRUE(Attendre([&] { return LServeur.J().Contient("arret"); }));
  EXPECT_EQ(LServeur.J().Fermetures[LCanal], 1);
  EXPECT_EQ(LServeur.J().Nombre("envoi 1"), 0);
  EXPECT_FALSE(LServeur.Service->GetActif());
  ::close(LPair);
}

TEST_F(ServiceCommunication, DeuxServicesNeSePartagentPasUnPointDAttache) {
  const TRef<IPointDAttacheCanauxCommunication> LPoint = ServeurTube();
  TServiceEssai LPremier(LPoint, FAttente), LSecond(LPoint, FAttente);
  LPremier.Service->SetActif(true);
  try {
    LSecond.Service->SetActif(true);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
  }
  EXPECT_TRUE(LPoint->GetVerrouille());
  TServiceEssai LClient(ClientTube(), FAttente);
  LClient.Service->SetActif(true);
  ASSERT_TRUE(Attendre([&] { return !LPremier.J().Canaux.empty(); }));
}

TEST_F(ServiceCommunication, UnDemarrageImpossibleLeveLesErreursDuDemarrage) {
  auto* LPoint = Creer<TPointDAttacheEssai>();
  const TRef<IPointDAttacheCanauxCommunication> LRef(LPoint);
  LPoint->CodeActivation = EACCES;
  TServiceEssai LService(LRef, FAttente);
  try {
    LService.Service->SetActif(true);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), FormaterMessageErreurSysteme("Communication impossible (0x%0:.8x) : %1:s", EACCES, ""));
    EXPECT_TRUE(E.Message().starts_with("Communication impossible (0x0000000D) : ")) << E.Message();
  }
  EXPECT_FALSE(LService.Service->GetActif());
  EXPECT_FALSE(LPoint->GetVerrouille());
  // A second start raises the same.
  EXPECT_THROW(LService.Service->SetActif(true), Exception);
}

TEST_F(ServiceCommunication, LesDemandesQueLeThreadNAPasPrisesSontAnnuleesDansLOrdre) {
  auto* LPoint = Creer<TPointDAttacheEssai>();
  const TRef<IPointDAttacheCanauxCommunication> LRef(LPoint);
  LPoint->Retenir = true;
  TServiceEssai LService(LRef, FAttente);
  const TRef<IInterface> LParametre = EnInterface(Creer<test::TAbonneJournal>());
  // At the first error the thread's loop is over: what is asked now is never run.
  LService.J().SurErreur = [&] {
    if (LService.J().Erreurs.size() != 1) return;
    while (!LPoint->DansDesactiver) std::this_thread::yield();
    LService.Envoyer(7, "perdu", 12);
    LService.Envoyer(7, "perdu sans accusé", 0);
    LService.Service->DemanderDiffusionParametre(7, LParametre);
    LPoint->Retenir = false;
  };
  LService.Service->Demarrer();
  ASSERT_TRUE(Attendre([&] { return LService.J().Contient("arret"); }));
  const std::string LConnexion = "erreur " + FormaterMessageErreurSysteme("Erreur de connexion (0x%0:.8x) : %1:s", ECONNREFUSED, "");
  EXPECT_EQ(LService.J().Journal, (std::vector<std::string>{"initialisation", LConnexion, LConnexion,
                                                            "erreur La communication a dû être interrompue.", "diffusion", "arret"}));
  ASSERT_EQ(LService.J().Parametres.size(), 1u);
  EXPECT_EQ(LService.J().Parametres[0], LParametre);
}

TEST_F(ServiceCommunication, SansThreadLEnvoiEstIgnoreEtLaDiffusionImmediate) {
  TServiceEssai LService(ServeurTube(), FAttente);
  TypeOctets L = Octets("rien");
  LService.Service->DemanderEnvoiDonnees(1, L, 3);
  EXPECT_TRUE(L.empty());
  LService.Service->DemanderDiffusionParametre(1, nullptr);
  EXPECT_EQ(LService.J().Journal, std::vector<std::string>{"diffusion"});
  // Stopping an inactive service, starting an active one: nothing happens.
  LService.Service->SetActif(false);
  LService.Service->SetActif(true);
  const size_t LAvant = LService.J().Journal.size();
  LService.Service->SetActif(true);
  EXPECT_EQ(LService.J().Journal.size(), LAvant);
}

class TServiceCommunicationEssai : public TServiceCommunication {
public:
  using TServiceCommunication::TServiceCommunication;
  using TServiceCommunication::FIdEchange;
};

TEST(ServiceCommunicationIds, NouvelIdEchangeRepartDeUnEtNeDonneJamaisZero) {
  auto* LService = Creer<TServiceCommunicationEssai>(nullptr, nullptr, true);
  const TRef<IServiceCommunication> LRef(LService);
  EXPECT_EQ(LService->NouvelIdEchange(), 1);
  EXPECT_EQ(LService->NouvelIdEchange(), 2);
  LService->FIdEchange = std::numeric_limits<int32_t>::max() - 1;
  EXPECT_EQ(LService->NouvelIdEchange(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(LService->NouvelIdEchange(), 1);
}

// The condition of a start or a stop: what it records, and when it ends.
TEST(ConditionActivation, CollecteLesErreursDUnDemarrage) {
  struct TCas {
    const char* Nom;
    bool Activation;
    std::function<void(TConditionAttenteActivationServiceCommunication&)> Evenements;
    bool Terminee;
    const char* Message;  // nullptr: VerifierErreur does not raise
  } LCas[] = {
      {"démarrage réussi", true, [](auto& C) { C.TraiterFinInitialisation(); }, true, nullptr},
      {"fin silencieuse", true, [](auto& C) { C.TraiterArret(1); }, true, "Échec de l'ouverture du canal de communication."},
      {"fin pendant une passe imbriquée", true, [](auto& C) { C.TraiterArret(2); }, true, nullptr},
      {"erreurs puis fin", true,
       [](auto& C) {
         C.TraiterErreur(KCanalInvalide, "une");
         C.TraiterErreur(3, "deux");
         C.TraiterArret(1);
         C.TraiterErreur(KCanalInvalide, "après");
       },
       true, "une\r\ndeux"},
      {"application qui s'arrête", true, [](auto& C) { C.EstTerminee(true, false); }, true, "Arrêt de l'application en cours..."},
      {"arrêt: erreurs ignorées", false,
       [](auto& C) {
         C.TraiterErreur(KCanalInvalide, "une");
         C.TraiterFinInitialisation();
         C.EstTerminee(true, false);
       },
       false, nullptr},
      {"arrêt au-delà du délai", false,
       [](auto& C) {
         C.DefinirDelaiMax(-1);
         C.EstTerminee(false, false);
       },
       true, "Le délai maximal pour l'ouverture du canal de communication est dépassé."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    auto* L = Creer<TConditionAttenteActivationServiceCommunication>(C.Activation);
    const TRef<IConditionAttenteActivationServiceCommunication> LRef(L);
    C.Evenements(*L);
    EXPECT_EQ(L->EstTerminee(false, false), C.Terminee);
    if (!C.Message) {
      EXPECT_NO_THROW(L->VerifierErreur());
      continue;
    }
    try {
      L->VerifierErreur();
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
}

// Starts, exchanges and stops in a loop, as the remote administration does; run under
// ThreadSanitizer (make tsan) it checks the hand-overs between the threads.
TEST_F(ServiceCommunication, DemarragesEnvoisEtArretsRepetes) {
  const int LTours = std::getenv("QV_STRESS_COMMUNICATION") ? 200 : 10;
  for (int LTour = 0; LTour < LTours; ++LTour) {
    SCOPED_TRACE(LTour);
    TServiceEssai LServeur(ServeurTube(), FAttente), LClient(ClientTube(), FAttente);
    Relier(LServeur, LClient);
    for (int I = 0; I < 20; ++I) {
      LClient.Envoyer(LClient.J().Canaux[0], "c" + std::to_string(I), I + 1);
      LServeur.Envoyer(LServeur.J().Canaux[0], "s" + std::to_string(I), I + 1);
      LServeur.Service->DemanderDiffusionParametre(LServeur.J().Canaux[0], nullptr);
    }
    ASSERT_TRUE(Attendre([&] { return LServeur.J().Recus.size() == 20 && LClient.J().Recus.size() == 20; }));
    if (LTour % 2) LClient.Service->SetActif(false);
    LServeur.Service->SetActif(false);
    EXPECT_FALSE(LServeur.Service->GetActif());
  }
}

}  // namespace
}  // namespace qv
