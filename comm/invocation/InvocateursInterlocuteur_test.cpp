#include "comm/invocation/InvocateursInterlocuteur.h"

#include <gtest/gtest.h>

#include <cstring>

#include "comm/invocation/InterlocuteurEssai_test.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiInvocateurs, "{6E1D9B34-08A7-4C52-93F1-B5E2C07D4A86}", (int32_t, Quadrupler, (int32_t, AValeur)));

namespace {

using test::MessageDe;
using test::TExtremiteEssai;

const TGUID KService = TGUID::De("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

class TServiceQuadrupler : public TAvecInterfaces<TServiceInvocable, IServiceEssaiInvocateurs> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Quadrupler(int32_t AValeur) override { return 4 * AValeur; }

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiInvocateurs>(), -1, false)));
  }
};

TypeOctets Entier(int32_t A) {
  TypeOctets L(4);
  std::memcpy(L.data(), &A, 4);
  return L;
}

// The method number of a request's payload.
int32_t LireMethode(const TypeOctets& A) {
  int32_t L = 0;
  std::memcpy(&L, A.data() + 16, 4);
  return L;
}

int32_t EnEntier(const TypeOctets& A) {
  int32_t L = 0;
  if (A.size() >= 4) std::memcpy(&L, A.data(), 4);
  return L;
}

// Interlocutor A reaches peer P through Q, which keeps every request until the test answers.
class Invocateurs : public ::testing::Test {
protected:
  void SetUp() override {
    Q->Local = A.Get();
    Q->Retenir = true;
    A->AjouterInterlocuteursConnectes({TypeInfoInterlocuteurConnecte::Create(P, A, {}, {}, false)}, Q, false);
    Timeout->SetHorloge([this] { return Maintenant; });
  }
  void TearDown() override { A->SetConnecte(false); }
  TRef<IInvocateurService> Invocateur(TRef<IGestionAttenteMaxInterlocuteur> AGestion) {
    return TRef<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(A, KTypeClientServeurReseau, P, TRef<IAttente>(Attente), AGestion));
  }
  int32_t Appeler(IInvocateurService& AInvocateur, int32_t AValeur, int32_t AOptions = 0) {
    TypeOctets L;
    AInvocateur.Invoquer(L, KService, 3, Entier(AValeur), AOptions, false);
    return EnEntier(L);
  }
  // P answers the kept request AIndice with AValeur.
  void Repondre(std::size_t AIndice, int32_t AValeur) {
    TypeOctets L{0, 4, 0, 0, 0};
    const TypeOctets V = Entier(AValeur);
    L.insert(L.end(), V.begin(), V.end());
    A->RecevoirDonnees(Q, P, A->GetIdentifiant(), Q->Retenus.at(AIndice).Echange, static_cast<int32_t>(AUT_Reponse), L);
  }
  TRef<IInterlocuteur> A{Creer<TInterlocuteur>(0x1000, nullptr, nullptr, false)};
  const TGUID P = TGUID::Nouveau();
  TExtremiteEssai* Q = Creer<TExtremiteEssai>();
  TRef<IIntermediaire> GardeQ{Q};
  test::TAttenteEssai* Attente = Creer<test::TAttenteEssai>();
  TRef<IAttente> GardeAttente{Attente};
  int64_t Maintenant = 1000000;
  TTimeoutInterlocuteur* Timeout = Creer<TTimeoutInterlocuteur>(1000);
  TRef<IGestionAttenteMaxInterlocuteur> GardeTimeout{Timeout};
};

TEST_F(Invocateurs, AReplyMadeDuringTheSendReturnsAtOnce) {
  const TRef<IInterlocuteur> B(Creer<TInterlocuteur>(0x2000, nullptr, nullptr, false));
  Creer<TServiceQuadrupler>(&B->GetListeProxies());
  ConnecterInterlocuteurs(A.Get(), B.Get());
  const TRef<IInvocateurService> I(
      Creer<TInvocateurServiceInterlocuteur>(A, KTypeClientServeurReseau, B->GetIdentifiant(), GardeAttente, GardeTimeout));
  TypeOctets L;
  I->Invoquer(L, IServiceEssaiInvocateurs::IID, 3, Entier(11), 0, false);
  EXPECT_EQ(EnEntier(L), 44);
  EXPECT_TRUE(Attente->Intervalles.empty());
  EXPECT_EQ(Timeout->NombreEchanges(), 0u);
  EXPECT_FALSE(Timeout->ServiceActif());
  B->SetConnecte(false);
}

TEST_F(Invocateurs, NestedWaitsAnsweredInReverseEachGetTheirOwnReply) {
  const TRef<IInvocateurService> I = Invocateur(nullptr);
  std::vector<int32_t> LResultats;
  Attente->Tour = [&](int AProfondeur, int ATour) {
    if (ATour != 0) return;
    if (AProfondeur < 3) {
      LResultats.push_back(Appeler(*I, AProfondeur + 1));
      return;
    }
    for (std::size_t K = 3; K-- > 0;) Repondre(K, 100 * static_cast<int32_t>(K + 1));
  };
  LResultats.push_back(Appeler(*I, 1));
  EXPECT_EQ(LResultats, (std::vector<int32_t>{300, 200, 100}));
  // Without a maximum-wait manager the loop is woken only by its own events.
  EXPECT_EQ(Attente->Intervalles, (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(Invocateurs, OverlappingCallsAreInterruptedTogetherPastTheDelay) {
  const TRef<IInvocateurService> I = Invocateur(GardeTimeout);
  std::string LSecond, LTroisieme;
  bool LActifPendant = false;
  Attente->Tour = [&](int AProfondeur, int ATour) {
    if (AProfondeur == 1 && ATour == 0) {
      LSecond = MessageDe([&] { Appeler(*I, 2); });
      LTroisieme = MessageDe([&] { Appeler(*I, 3); });
    }
    if (AProfondeur == 2 && ATour == 0) {
      LActifPendant = Timeout->ServiceActif() && Timeout->NombreEchanges() == 2;
      Maintenant += 1001;
    }
  };
  EXPECT_EQ(MessageDe([&] { Appeler(*I, 1); }), "La durée d'exécution maximale est dépassée.");
  EXPECT_EQ(LSecond, "La durée d'exécution maximale est dépassée.");
  EXPECT_EQ(LTroisieme, "Interruption en cours.");
  EXPECT_TRUE(LActifPendant);
  EXPECT_EQ(Attente->Intervalles, (std::vector<int64_t>{500, 500}));
  EXPECT_EQ(Timeout->NombreEchanges(), 0u);
  EXPECT_FALSE(Timeout->ServiceActif());
  // Once every call has ended, calls start again.
  Attente->Tour = [&](int, int) { Repondre(Q->Retenus.size() - 1, 5); };
  EXPECT_EQ(Appeler(*I, 4), 5);
  EXPECT_EQ(Timeout->Echeance(), Maintenant + 1000);
}

TEST_F(Invocateurs, TheDefaultDelayComesFromTheLibraryOptions) {
  auto* LDefaut = Creer<TTimeoutInterlocuteur>();
  const TRef<IGestionAttenteMaxInterlocuteur> LGarde(LDefaut);
  LDefaut->SetHorloge([this] { return Maintenant; });
  const TRef<IInvocateurService> I = Invocateur(LGarde);
  Attente->Tour = [&](int, int) {
    EXPECT_EQ(LDefaut->Echeance(), Maintenant + 30000);
    Repondre(0, 1);
  };
  EXPECT_EQ(Appeler(*I, 1), 1);
}

TEST_F(Invocateurs, TheApplicationsStopEndsInterruptibleWaitsOnly) {
  const TRef<IInvocateurService> I = Invocateur(GardeTimeout);
  Attente->Arret = true;
  EXPECT_EQ(MessageDe([&] { Appeler(*I, 1); }), "L'attente a été interrompue avant d'obtenir une réponse.");
  Attente->Tour = [&](int, int ATour) {
    if (ATour == 2) Repondre(1, 77);
  };
  EXPECT_EQ(Appeler(*I, 2, KOptionAttenteNonInterruptible), 77);
}

TEST_F(Invocateurs, AnAsynchronousCallIsSentWithoutWaitingForAnAnswer) {
  const TRef<IInvocateurService> I = Invocateur(GardeTimeout);
  EXPECT_FALSE(I->GetSansReponse());
  EXPECT_EQ(I->GetTypeDeClient(), KTypeClientServeurReseau);
  TypeOctets L{1};
  I->Invoquer(L, KService, 3, Entier(4), 0, true);
  EXPECT_TRUE(L.empty());
  ASSERT_EQ(Q->Messages.size(), 1u);
  // Request id 0: the peer answers nothing, and nothing waits here.
  EXPECT_EQ(Q->Messages[0].Echange, 0u);
  EXPECT_TRUE(Attente->Intervalles.empty());
  EXPECT_TRUE(A->GetGestionnaireReponses()->EstVide());
  EXPECT_EQ(Timeout->NombreEchanges(), 0u);
}

TEST_F(Invocateurs, ACallThatCannotBeRoutedLeavesNoWaitBehind) {
  const TGUID LAbsent = TGUID::Nouveau();
  const TRef<IInvocateurService> I(
      Creer<TInvocateurServiceInterlocuteur>(A, KTypeClientServeurReseau, LAbsent, GardeAttente, GardeTimeout));
  EXPECT_EQ(MessageDe([&] { Appeler(*I, 1); }), "Routage impossible vers " + LAbsent.EnChaine());
  EXPECT_TRUE(A->GetGestionnaireReponses()->EstVide());
  EXPECT_EQ(Timeout->NombreEchanges(), 0u);
  A->SetConnecte(false);
  EXPECT_EQ(MessageDe([&] { Appeler(*I, 1); }), "Le canal de communication a été fermé.");
  EXPECT_TRUE(A->GetGestionnaireReponses()->EstVide());
}

TEST_F(Invocateurs, DisconnectingEndsAWaitWithTheClosedChannel) {
  const TRef<IInvocateurService> I = Invocateur(nullptr);
  Attente->Tour = [&](int, int) { A->SetConnecte(false); };
  EXPECT_EQ(MessageDe([&] { Appeler(*I, 1); }), "Le canal de communication a été fermé.");
}

TEST_F(Invocateurs, CallbacksGoToTheirPeerUntilItsIdentifierGoes) {
  const TRef<IFabriqueInvocateursInterlocuteurs> F(Creer<TFabriqueInvocateursInterlocuteurs>(KTypeClientServeurReseau, GardeAttente, nullptr));
  TRef<IInvocateurService> LCallback;
  F->Creer(LCallback, A.Get(), P, 5, static_cast<int32_t>(AUT_Callback));
  ASSERT_TRUE(LCallback && LCallback->GetSansReponse());
  TypeOctets L;
  LCallback->Invoquer(L, KService, 3, Entier(1), 0, false);
  ASSERT_EQ(Q->Messages.size(), 1u);
  EXPECT_EQ(Q->Messages[0].Echange, 5u);
  EXPECT_EQ(Q->Messages[0].Autorisations, AUT_Requete | AUT_Callback | AUT_SansReponse | AUT_RoutageSilencieux);
  // Freed while open, it ends the peer's subscription.
  LCallback = nullptr;
  ASSERT_EQ(Q->Messages.size(), 2u);
  EXPECT_EQ(LireMethode(Q->Messages[1].Donnees), -1);
  F->Creer(LCallback, A.Get(), P, 6, static_cast<int32_t>(AUT_Callback));
  A->RetirerInterlocuteursConnectes({TypeInfoInterlocuteurConnecte::Create(P, A, {}, {}, false)}, Q);
  EXPECT_EQ(MessageDe([&] { LCallback->Invoquer(L, KService, 3, Entier(1), 0, false); }), "Le canal de communication a été fermé.");
  LCallback = nullptr;
  EXPECT_EQ(Q->Messages.size(), 2u);
}

TEST_F(Invocateurs, NotificationsForADesignatedTargetReachItAloneAndClearIt) {
  const TGUID P2 = TGUID::Nouveau();
  A->AjouterInterlocuteursConnectes({TypeInfoInterlocuteurConnecte::Create(P2, A, {}, {}, false)}, Q, false);
  const TRef<IInvocateurService> N = CreerInvocateurNotificationInterlocuteur(A.Get(), KTypeClientServeurReseau);
  TypeOctets L;
  N->Invoquer(L, KService, 3, Entier(1), 0, true);
  EXPECT_EQ(Q->Messages.size(), 2u);
  A->SetIdCibleNotifications(P2);
  N->Invoquer(L, KService, 3, Entier(2), static_cast<int32_t>(AUT_NotifCibleDefinie), true);
  ASSERT_EQ(Q->Messages.size(), 3u);
  EXPECT_EQ(Q->Messages[2].Cible, P2);
  EXPECT_EQ(Q->Messages[2].Autorisations & (AUT_Notification | AUT_RoutageSilencieux), AUT_Notification | AUT_RoutageSilencieux);
  EXPECT_TRUE(A->GetIdCibleNotifications().EstNul());
}

}  // namespace
}  // namespace qv
