#include "comm/invocation/Interlocuteur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "core/serialisation/OutilExterne_test.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiInterlocuteur, "{7C1E5A93-0B42-4D86-9F3A-E25D8C7B1046}",
                       (int32_t, Doubler, (int32_t, AValeur)),
                       (void, Echouer, (int32_t, AValeur)),
                       (void, Arreter, (int32_t, AValeur)),
                       (void, Imbriquer, (int32_t, AValeur)));

namespace {

// A failure that travels with its own class.
class EEssaiInterlocuteur : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EEssaiInterlocuteur, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

// A failure after which the transport must stop.
class EArretEssai : public TAvecInterfaces<EExceptionSerialisable, IArretCommunicationNecessaire> {
  QV_EXCEPTION_SERIALISABLE(EArretEssai, EExceptionSerialisable)
  using TAvecInterfaces::TAvecInterfaces;
};

QV_DECLARER_CLASSES_SERIALISABLES(EEssaiInterlocuteur, EArretEssai);

constexpr int32_t KDoubler = 3;
constexpr int32_t KEchouer = 4;
constexpr int32_t KArreter = 5;
constexpr int32_t KImbriquer = 6;
const TGUID KAbsent = TGUID::De("{0D9E8F71-2C3B-4A5D-8E6F-708192A3B4C5}");

TypeOctets Entier(int32_t A) {
  TypeOctets L(4);
  std::memcpy(L.data(), &A, 4);
  return L;
}

int32_t LireEntier32(const TypeOctets& A, std::size_t APosition) {
  int32_t L = 0;
  std::memcpy(&L, A.data() + APosition, 4);
  return L;
}

// [service GUID][method][P][A][parameters][annex bytes], or any header given.
TypeOctets Requete(int32_t AIndice, const TypeOctets& AParametres, int32_t P = -2, int32_t A = 0, std::size_t ATaille = 0) {
  TypeOctets L(16);
  std::memcpy(L.data(), &IServiceEssaiInterlocuteur::IID, 16);
  for (const int32_t V : {AIndice, P == -2 ? static_cast<int32_t>(AParametres.size()) : P, A}) {
    const TypeOctets E = Entier(V);
    L.insert(L.end(), E.begin(), E.end());
  }
  L.insert(L.end(), AParametres.begin(), AParametres.end());
  if (ATaille) L.resize(ATaille);
  return L;
}

class TInterlocuteurEssai;

class TServiceEssai : public TAvecInterfaces<TServiceInvocable, IServiceEssaiInterlocuteur> {
public:
  TServiceEssai(TListeProxiesServicesInvocables* AListe, TInterlocuteur* AInterlocuteur)
      : TAvecInterfaces(AListe), FInterlocuteur(AInterlocuteur) {}
  int32_t Doubler(int32_t AValeur) override {
    Sources.push_back(FInterlocuteur->GetIdSourceCourante());
    Echanges.push_back(FInterlocuteur->GetIdEchangeCourant());
    return AValeur * 2;
  }
  void Echouer(int32_t AValeur) override { throw EEssaiInterlocuteur("échec " + std::to_string(AValeur)); }
  void Arreter(int32_t) override { throw EArretEssai("arrêt"); }
  // Runs a nested call that raises, then records the call context it finds afterwards.
  void Imbriquer(int32_t) override {
    try {
      FInterlocuteur->RouterEtInvoquer(FInterlocuteur->GetIdentifiant(), FInterlocuteur->GetIdentifiant(), 9, 0,
                                       IServiceEssaiInterlocuteur::IID, KArreter, Entier(0), {});
    } catch (const EArretEssai&) {
      ++ArretsImbriques;
    }
    Sources.push_back(FInterlocuteur->GetIdSourceCourante());
    Echanges.push_back(FInterlocuteur->GetIdEchangeCourant());
  }
  std::vector<TGUID> Sources;
  std::vector<uint32_t> Echanges;
  int ArretsImbriques = 0;

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiInterlocuteur>(), -1, false)));
  }

private:
  TInterlocuteur* FInterlocuteur;
};

class TInterlocuteurEssai : public TInterlocuteur {
public:
  using TInterlocuteur::TInterlocuteur;
  using TInterlocuteur::AjouterRoute;
  using TInterlocuteur::RetirerRoute;
  using TInterlocuteur::SetEtatProxies;
};

struct TypeMessage {
  TGUID Source, Cible;
  uint32_t Echange = 0;
  uint32_t Autorisations = 0;
  TypeOctets Donnees;
};

// Records what it carries; with a peer, hands every message on to it as coming through
// APasserelle, the way the two ends of a connection do.
class TIntermediaireEssai : public TAvecInterfaces<TObjetInterfacable, IIntermediaire, IIntermediaireCommunication> {
public:
  TIntermediaireEssai() : TAvecInterfaces(true) {}
  std::string GetDescription() override { return "essai"; }
  void RecevoirDonnees(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                       const TypeOctets& ADonnees) override {
    Messages.push_back({AIdSource, AIdCible, AIdEchange, static_cast<uint32_t>(AAutorisations), ADonnees});
    if (Pair) Pair->RecevoirDonnees(Passerelle, AIdSource, AIdCible, AIdEchange, AAutorisations, ADonnees);
  }
  void DefinirCleChiffrement(const TypeOctets& ACle) override { Cles.push_back(ACle); }
  void TerminerCommunication() override { ++Fins; }
  std::vector<TypeMessage> Messages;
  std::vector<TypeOctets> Cles;
  int Fins = 0;
  IInterlocuteur* Pair = nullptr;
  IIntermediaire* Passerelle = nullptr;
};

class TAttenteEssai : public TAvecInterfaces<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
  TAttenteEssai() : TAvecInterfaces(true) {}
  void SurReponse(uint32_t, TRef<IContexteSerialisation>, const TypeOctets& AParametres, int32_t) override { Reponses.push_back(AParametres); }
  void SurException(std::exception_ptr AException) override { Exception = std::move(AException); }
  void SurFin(bool AAbandon, const std::string& AMessage) override {
    ++Fins;
    Abandon = AAbandon;
    Message = AMessage;
  }
  std::vector<TypeOctets> Reponses;
  std::exception_ptr Exception;
  int Fins = 0;
  bool Abandon = false;
  std::string Message;
};

class TAbonneEssai : public TAbonneInterlocuteurVide {
public:
  void SurSuppressionIdentifiantImage(const TGUID& AId) override { Disparus.push_back(AId); }
  void SurDeconnexion(IInterlocuteur* AInterlocuteur) override { Deconnectes.push_back(AInterlocuteur->GetIdentifiant()); }
  void SurEnvoiNotification(IInterlocuteur*, const TGUID& AId, int32_t, bool& ALivrer) override { ALivrer = ALivrer && !(AId == Refuse); }
  std::vector<TGUID> Deconnectes;
  std::vector<TGUID> Disparus;
  TGUID Refuse;
};

std::string MessageDe(const std::exception_ptr& A) {
  try {
    std::rethrow_exception(A);
  } catch (const std::exception& E) {
    return E.what();
  }
}

// Interlocutor A serves the test service; peer B is routed through intermediary X, another
// peer C through intermediary Z.
class Interlocuteur : public ::testing::Test {
protected:
  Interlocuteur() {
    A = Creer<TInterlocuteurEssai>(0x1000, nullptr, nullptr, false);
    FGardeA = InterfaceDe<IInterlocuteur>(A);
    Service = Creer<TServiceEssai>(&A->GetListeProxies(), A);
    X = Creer<TIntermediaireEssai>();
    FGardeX = InterfaceDe<IIntermediaire>(X);
    Z = Creer<TIntermediaireEssai>();
    FGardeZ = InterfaceDe<IIntermediaire>(Z);
    A->AjouterRoute(B, {nullptr, {}, FGardeX, false, {}});
    A->AjouterRoute(C, {nullptr, {}, FGardeZ, false, {}});
  }
  ~Interlocuteur() override { A->SetConnecte(false); }

  void Recevoir(TIntermediaireEssai* AVia, const TGUID& ASource, uint32_t AEchange, uint32_t AAutorisations, const TypeOctets& ADonnees,
                const TGUID* ACible = nullptr) {
    A->RecevoirDonnees(AVia, ASource, ACible ? *ACible : A->GetIdentifiant(), AEchange, static_cast<int32_t>(AAutorisations), ADonnees);
  }

  // The exception that a response message carries, re-created.
  std::string ErreurDe(const TypeMessage& M) {
    EXPECT_EQ(M.Donnees.at(0), 1);
    try {
      A->DeserialiserException(TypeOctets(M.Donnees.begin() + 5, M.Donnees.end()))->Lever();
    } catch (const std::exception& E) {
      return std::string(NomClasseException(E)) + ": " + E.what();
    }
    return {};
  }

  // Waiters and subscribers outlive what they are told.
  template <class T>
  T* Garder(T* AObjet) {
    FGardes.push_back(EnInterface(AObjet));
    return AObjet;
  }

  TInterlocuteurEssai* A;
  TServiceEssai* Service;
  TIntermediaireEssai* X;
  TIntermediaireEssai* Z;
  const TGUID B = TGUID::De("{B0000000-0000-4000-8000-00000000000B}");
  const TGUID C = TGUID::De("{C0000000-0000-4000-8000-00000000000C}");

private:
  TRef<IInterlocuteur> FGardeA;
  TRef<IIntermediaire> FGardeX, FGardeZ;
  std::vector<TRef<IInterface>> FGardes;
};

TEST_F(Interlocuteur, PayloadsOfTheWrongLengthAreRefusedWithTheirOwnText) {
  const TypeOctets LCorrecte = Requete(KDoubler, Entier(21));
  const std::string KRequete = "La requête a un format incorrect.";
  const std::string KReponse = "La réponse a un format incorrect.";
  TypeOctets LPlusUn = LCorrecte;
  LPlusUn.push_back(0);
  TypeOctets LMoinsUn = LCorrecte;
  LMoinsUn.pop_back();
  const struct {
    const char* Cas;
    uint32_t Autorisations;
    TypeOctets Donnees;
    std::string Attendu;
  } LCas[] = {
      {"request of 27 bytes", AUT_Requete, TypeOctets(27), KRequete},
      {"request one byte over", AUT_Requete, LPlusUn, KRequete},
      {"request one byte short", AUT_Requete, LMoinsUn, KRequete},
      {"P = -1", AUT_Requete, Requete(KDoubler, Entier(21), -1, 0, 32), KRequete},
      {"P + A wrapping 32 bits", AUT_Requete, Requete(KDoubler, Entier(21), static_cast<int32_t>(0x80000000u),
                                                    static_cast<int32_t>(0x80000004u), 32), KRequete},
      {"response of 4 bytes", AUT_Reponse, TypeOctets{0, 0, 0, 0}, KReponse},
      {"response longer than its length", AUT_Reponse, TypeOctets{0, 0, 0, 0, 0, 7}, KReponse},
      {"response of negative length", AUT_Reponse, TypeOctets{0, 0xFF, 0xFF, 0xFF, 0xFF}, KReponse},
      {"key message of 19 bytes", AUT_CleCanal, TypeOctets(19), KReponse},
      {"end message of 15 bytes", AUT_FinCommunication, TypeOctets(15), KReponse},
      {"end message of 17 bytes", AUT_FinCommunication, TypeOctets(17), KReponse},
      {"no kind bit", AUT_Retour | AUT_SansReponse, TypeOctets(16), KRequete},
  };
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Cas);
    try {
      Recevoir(X, B, 5, L.Autorisations, L.Donnees);
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionSerialisable& E) {
      EXPECT_EQ(E.Message(), L.Attendu);
    }
  }
  EXPECT_TRUE(Service->Sources.empty());
  EXPECT_TRUE(X->Messages.empty());
}

TEST_F(Interlocuteur, ARequestRunsWithItsCallerAsContextAndIsAnsweredWithSwappedIdentifiers) {
  Recevoir(X, B, 5, AUT_Requete, Requete(KDoubler, Entier(21)));
  ASSERT_EQ(X->Messages.size(), 1u);
  const TypeMessage& M = X->Messages[0];
  EXPECT_EQ(M.Source, A->GetIdentifiant());
  EXPECT_EQ(M.Cible, B);
  EXPECT_EQ(M.Echange, 5u);
  EXPECT_EQ(M.Autorisations, AUT_Reponse | AUT_RoutageSilencieux);
  ASSERT_EQ(M.Donnees.size(), 9u);
  EXPECT_EQ(M.Donnees[0], 0);
  EXPECT_EQ(LireEntier32(M.Donnees, 1), 4);
  EXPECT_EQ(LireEntier32(M.Donnees, 5), 42);
  ASSERT_EQ(Service->Sources.size(), 1u);
  EXPECT_EQ(Service->Sources[0], B);
  EXPECT_EQ(Service->Echanges[0], 5u);
  EXPECT_TRUE(A->GetIdSourceCourante().EstNul());
  EXPECT_EQ(A->GetIdEchangeCourant(), 0u);
}

TEST_F(Interlocuteur, AFailureIsAnsweredOnlyWhenAResponseIsExpected) {
  Recevoir(X, B, 0, AUT_Requete, Requete(KEchouer, Entier(1)));
  Recevoir(X, B, 7, AUT_Requete | AUT_SansReponse, Requete(KEchouer, Entier(2)));
  EXPECT_TRUE(X->Messages.empty());
  Recevoir(X, B, 5, AUT_Requete, Requete(KEchouer, Entier(3)));
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(X->Messages[0].Echange, 5u);
  EXPECT_EQ(X->Messages[0].Source, A->GetIdentifiant());
  EXPECT_EQ(X->Messages[0].Cible, B);
  EXPECT_EQ(ErreurDe(X->Messages[0]), "EEssaiInterlocuteur: échec 3");
}

TEST_F(Interlocuteur, AnUnknownDestinationIsAnsweredWhenAResponseIsExpected) {
  Recevoir(X, B, 0, AUT_Requete, Requete(KDoubler, Entier(1)), &KAbsent);
  EXPECT_TRUE(X->Messages.empty());
  Recevoir(X, B, 6, AUT_Requete, Requete(KDoubler, Entier(1)), &KAbsent);
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(X->Messages[0].Echange, 6u);
  EXPECT_EQ(X->Messages[0].Source, KAbsent);
  EXPECT_EQ(ErreurDe(X->Messages[0]), "ERoutageImpossibleSilencieux: Routage impossible vers " + KAbsent.EnChaine());
  EXPECT_TRUE(Service->Sources.empty());
}

TEST_F(Interlocuteur, AMessageNamingASourceNotRoutedThroughItsIntermediaryIsRefused) {
  // B is routed through X: through Z it is refused, answered only when it waits.
  Recevoir(Z, B, 0, AUT_Requete, Requete(KDoubler, Entier(1)));
  Recevoir(Z, B, 7, AUT_Requete | AUT_SansReponse, Requete(KDoubler, Entier(1)));
  Recevoir(nullptr, B, 0, AUT_Requete, Requete(KDoubler, Entier(1)));
  EXPECT_TRUE(Z->Messages.empty());
  Recevoir(Z, B, 8, AUT_Requete, Requete(KDoubler, Entier(1)));
  ASSERT_EQ(Z->Messages.size(), 1u);
  EXPECT_EQ(Z->Messages[0].Cible, B);
  EXPECT_EQ(Z->Messages[0].Echange, 8u);
  EXPECT_EQ(ErreurDe(Z->Messages[0]), "ERoutageImpossibleSilencieux: Routage impossible depuis " + B.EnChaine());
  // Nor does a response, a key or an end message go anywhere in B's name.
  TAttenteEssai* LAttente = Garder(Creer<TAttenteEssai>());
  const int32_t LId = A->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(LAttente));
  Recevoir(Z, B, static_cast<uint32_t>(LId), AUT_Reponse, TypeOctets{0, 0, 0, 0, 0});
  TypeOctets LCle(20);
  std::memcpy(LCle.data(), &C, 16);
  Recevoir(Z, B, 0, AUT_CleCanal, LCle, &C);
  EXPECT_EQ(LAttente->Fins, 0);
  EXPECT_EQ(Z->Messages.size(), 1u);
  EXPECT_TRUE(Service->Sources.empty());
  // Through its own intermediary it runs.
  Recevoir(X, B, 9, AUT_Requete, Requete(KDoubler, Entier(1)));
  EXPECT_EQ(Service->Sources.size(), 1u);
  Recevoir(X, B, static_cast<uint32_t>(LId), AUT_Reponse, TypeOctets{0, 0, 0, 0, 0});
  EXPECT_EQ(LAttente->Fins, 1);
  ASSERT_EQ(LAttente->Reponses.size(), 1u);
  EXPECT_TRUE(LAttente->Reponses[0].empty());
}

TEST_F(Interlocuteur, AnExceptionAskingToStopTheCommunicationReachesTheIntermediary) {
  EXPECT_THROW(Recevoir(X, B, 5, AUT_Requete, Requete(KArreter, Entier(0))), EArretEssai);
  EXPECT_TRUE(X->Messages.empty());
}

TEST_F(Interlocuteur, TheCallContextIsRestoredAfterANestedCallThatRaised) {
  Recevoir(X, B, 5, AUT_Requete, Requete(KImbriquer, Entier(0)));
  EXPECT_EQ(Service->ArretsImbriques, 1);
  ASSERT_EQ(Service->Sources.size(), 1u);
  EXPECT_EQ(Service->Sources[0], B);
  EXPECT_EQ(Service->Echanges[0], 5u);
  EXPECT_TRUE(A->GetIdSourceCourante().EstNul());
}

TEST_F(Interlocuteur, AnErrorResponseTurnedBackReachesTheWaitingCaller) {
  // The callee is this interlocutor itself: EnvoyerReponse turns the response back.
  TAttenteEssai* LAttente = Garder(Creer<TAttenteEssai>());
  const int32_t LId = A->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(LAttente));
  A->InterrompreAttente(A->GetIdentifiant(), A->GetIdentifiant(), static_cast<uint32_t>(LId), 0, "attente coupée");
  ASSERT_TRUE(LAttente->Exception);
  EXPECT_EQ(MessageDe(LAttente->Exception), "attente coupée");
  EXPECT_THROW(std::rethrow_exception(LAttente->Exception), EInterruptionAttenteReponse);
  // A callee behind an intermediary: the interruption takes its route with the bit set.
  A->InterrompreAttente(A->GetIdentifiant(), B, 12, 0, "délai");
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(X->Messages[0].Autorisations, AUT_Retour | AUT_Reponse);
  EXPECT_EQ(X->Messages[0].Cible, B);
  // A response with the bit that reaches its local destination goes back to its source.
  Recevoir(X, B, 13, AUT_Reponse | AUT_Retour, TypeOctets{1, 0, 0, 0, 0});
  ASSERT_EQ(X->Messages.size(), 2u);
  EXPECT_EQ(X->Messages[1].Autorisations, AUT_Reponse);
  EXPECT_EQ(X->Messages[1].Source, A->GetIdentifiant());
  EXPECT_EQ(X->Messages[1].Cible, B);
  EXPECT_EQ(X->Messages[1].Echange, 13u);
}

TEST_F(Interlocuteur, AnUnreadableErrorStillEndsTheWait) {
  TAttenteEssai* LAttente = Garder(Creer<TAttenteEssai>());
  const int32_t LId = A->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(LAttente));
  Recevoir(X, B, static_cast<uint32_t>(LId), AUT_Reponse, TypeOctets{1, 3, 0, 0, 0, 'a', 'b', 'c'});
  EXPECT_EQ(LAttente->Fins, 1);
  EXPECT_TRUE(LAttente->Exception);
}

TEST_F(Interlocuteur, ASourceBlockedForZeroMinutesIsRefusedUntilItsRouteGoes) {
  A->Bloquer(B, 0, "Poste suspendu");
  Recevoir(X, B, 5, AUT_Requete, Requete(KDoubler, Entier(1)));
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(ErreurDe(X->Messages[0]), "EExceptionRendueSerialisable: Poste suspendu");
  Recevoir(Z, C, 5, AUT_Requete, Requete(KDoubler, Entier(1)));
  EXPECT_EQ(Service->Sources.size(), 1u);
  A->RetirerRoute(B);
  A->AjouterRoute(B, {nullptr, {}, TRef<IIntermediaire>(InterfaceDe<IIntermediaire>(X)), false, {}});
  Recevoir(X, B, 6, AUT_Requete, Requete(KDoubler, Entier(1)));
  EXPECT_EQ(Service->Sources.size(), 2u);
  // A blocking that is over goes by itself.
  A->Bloquer(C, -1, "passé");
  Recevoir(Z, C, 7, AUT_Requete, Requete(KDoubler, Entier(1)));
  EXPECT_EQ(Service->Sources.size(), 3u);
}

TEST_F(Interlocuteur, NotificationsReachOnlyTheTargetsAllowed) {
  TAbonneEssai* LAbonne = Garder(Creer<TAbonneEssai>());
  A->Abonner(TRef<IAbonneInterlocuteur>(LAbonne));
  LAbonne->Refuse = C;
  const struct {
    const char* Cas;
    uint32_t Autorisations;
    TGUID CibleDefinie;
    TGUID Cible;
    bool Attendu;
  } LCas[] = {
      {"plain", 0, {}, B, true},
      {"vetoed by a subscriber", 0, {}, C, false},
      {"current source outside a call", AUT_NotifSourceCourante, {}, B, false},
      {"current source outside a call, null target", AUT_NotifSourceCourante, {}, KAbsent, false},
      {"target set", AUT_NotifCibleDefinie, B, B, true},
      {"other than the target set", AUT_NotifCibleDefinie, B, KAbsent, false},
      {"no target set", AUT_NotifCibleDefinie, {}, KAbsent, true},
  };
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Cas);
    A->SetIdCibleNotifications(L.CibleDefinie);
    EXPECT_EQ(A->AutoriserEnvoiNotification(L.Cible, static_cast<int32_t>(L.Autorisations)), L.Attendu);
  }
}

TEST_F(Interlocuteur, DisconnectingEndsEveryWaitAndClosesEveryRoute) {
  TAbonneEssai* LAbonne = Garder(Creer<TAbonneEssai>());
  A->Abonner(TRef<IAbonneInterlocuteur>(LAbonne));
  TAttenteEssai* LAttentes[2] = {Garder(Creer<TAttenteEssai>()), Garder(Creer<TAttenteEssai>())};
  for (TAttenteEssai* L : LAttentes) A->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(L));
  A->SetConnecte(false);
  EXPECT_FALSE(A->EstConnecte());
  for (TAttenteEssai* L : LAttentes) {
    EXPECT_EQ(L->Fins, 1);
    EXPECT_TRUE(L->Abandon);
    EXPECT_EQ(L->Message, "Le canal de communication a été fermé.");
  }
  EXPECT_EQ(LAbonne->Disparus.size(), 2u);
  EXPECT_EQ(A->GetListeProxies().Nombre(), 0u);
  const auto Ferme = [](const std::function<void()>& F) {
    try {
      F();
    } catch (const Exception& E) {
      return E.Message();
    }
    return std::string("accepted");
  };
  const TGUID LId = A->GetIdentifiant();
  EXPECT_EQ(Ferme([&] { A->RouterEtInvoquer(LId, LId, 0, 0, IServiceEssaiInterlocuteur::IID, KDoubler, Entier(1), {}); }),
            "Le canal de communication a été fermé.");
  EXPECT_EQ(Ferme([&] { A->EnvoyerReponse(LId, LId, 1, 0, false, {}); }), "Le canal de communication a été fermé.");
  EXPECT_EQ(Ferme([&] { A->RouterCleCanal(LId, B, LId, {}); }), "Le canal de communication a été fermé.");
  EXPECT_EQ(Ferme([&] { A->RouterFinCommunication(LId, B, LId); }), "Le canal de communication a été fermé.");
  A->SetConnecte(true);
  EXPECT_TRUE(A->EstConnecte());
}

TEST_F(Interlocuteur, ChannelMessagesGoToTheChannelTheyNameOrOnAlongTheRoute) {
  const TypeOctets LCle = {1, 2, 3};
  TypeOctets LMessage(16);
  std::memcpy(LMessage.data(), &C, 16);
  const TypeOctets LLongueur = Entier(3);
  LMessage.insert(LMessage.end(), LLongueur.begin(), LLongueur.end());
  LMessage.insert(LMessage.end(), LCle.begin(), LCle.end());
  // For A's own channel: the intermediary towards the destination takes the key.
  const TGUID LId = A->GetIdentifiant();
  A->RouterCleCanal(LId, B, LId, LCle);
  A->RouterFinCommunication(LId, B, LId);
  ASSERT_EQ(X->Cles.size(), 1u);
  EXPECT_EQ(X->Cles[0], LCle);
  EXPECT_EQ(X->Fins, 1);
  // For another channel: forwarded with exchange 0 and the single bit.
  Recevoir(Z, C, 0, AUT_CleCanal, LMessage, &B);
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(X->Messages[0].Autorisations, AUT_CleCanal);
  EXPECT_EQ(X->Messages[0].Echange, 0u);
  EXPECT_EQ(X->Messages[0].Source, C);
  EXPECT_EQ(X->Messages[0].Donnees, LMessage);
  Recevoir(Z, C, 4, AUT_FinCommunication, TypeOctets(LMessage.begin(), LMessage.begin() + 16), &B);
  ASSERT_EQ(X->Messages.size(), 2u);
  EXPECT_EQ(X->Messages[1].Autorisations, AUT_FinCommunication);
  EXPECT_EQ(X->Messages[1].Echange, 0u);
  // An unknown destination drops them.
  A->RouterCleCanal(LId, KAbsent, LId, LCle);
  EXPECT_EQ(X->Messages.size(), 2u);
}

TEST_F(Interlocuteur, TwoInterlocutorsAnswerEachOtherThroughTheirIntermediaries) {
  // B2 calls A through the pair X (A's side) / Y (B2's side).
  auto* LB = Creer<TInterlocuteurEssai>(0, nullptr, nullptr, false);
  TRef<IInterlocuteur> LGardeB = InterfaceDe<IInterlocuteur>(LB);
  auto* Y = Creer<TIntermediaireEssai>();
  TRef<IIntermediaire> LGardeY = InterfaceDe<IIntermediaire>(Y);
  A->RetirerRoute(B);
  A->AjouterRoute(LB->GetIdentifiant(), {nullptr, {}, TRef<IIntermediaire>(InterfaceDe<IIntermediaire>(X)), false, {}});
  LB->AjouterRoute(A->GetIdentifiant(), {nullptr, {}, LGardeY, false, {}});
  Y->Pair = A;
  Y->Passerelle = X;
  X->Pair = LB;
  X->Passerelle = Y;
  TAttenteEssai* LAttentes[5];
  for (TAttenteEssai*& L : LAttentes) {
    L = Garder(Creer<TAttenteEssai>());
    LB->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(L));
  }
  LB->RouterEtInvoquer(LB->GetIdentifiant(), A->GetIdentifiant(), 5, 0, IServiceEssaiInterlocuteur::IID, KEchouer, Entier(8), {});
  ASSERT_EQ(X->Messages.size(), 1u);
  EXPECT_EQ(X->Messages[0].Echange, 5u);
  ASSERT_TRUE(LAttentes[4]->Exception);
  EXPECT_THROW(std::rethrow_exception(LAttentes[4]->Exception), EEssaiInterlocuteur);
  EXPECT_EQ(MessageDe(LAttentes[4]->Exception), "échec 8");
  LB->RouterEtInvoquer(LB->GetIdentifiant(), A->GetIdentifiant(), 4, 0, IServiceEssaiInterlocuteur::IID, KDoubler, Entier(8), {});
  ASSERT_EQ(LAttentes[3]->Reponses.size(), 1u);
  EXPECT_EQ(LAttentes[3]->Reponses[0], Entier(16));
  LB->SetConnecte(false);
}

TEST_F(Interlocuteur, AnImageQueuesNotificationsUntilItsProxiesAreLoaded) {
  auto* LImage = Creer<TInterlocuteurEssai>(0, nullptr, nullptr, false, TGUID{}, nullptr, true, B, A->GetIdentifiant());
  TRef<IInterlocuteur> LGarde = InterfaceDe<IInterlocuteur>(LImage);
  EXPECT_FALSE(LImage->ProxiesCharges());
  EXPECT_EQ(LImage->GetIdInterlocuteurOrig(), B);
  EXPECT_EQ(LImage->GetIdInterlocuteurDeclarant(), A->GetIdentifiant());
  auto* LService = Creer<TServiceEssai>(&LImage->GetGestionnaireInvocateursMultiplesCS().ListeProxies(), LImage);
  (void)LService;
  const TGUID LId = LImage->GetIdentifiant();
  for (const int32_t V : {1, 2})
    LImage->RouterEtInvoquer(LId, LId, 0, static_cast<int32_t>(AUT_Notification), IServiceEssaiInterlocuteur::IID, KDoubler, Entier(V), {});
  ASSERT_EQ(LImage->NotificationsEnAttente().size(), 2u);
  EXPECT_TRUE(LService->Sources.empty());
  LImage->SetEtatProxies(2);
  EXPECT_TRUE(LImage->NotificationsEnAttente().empty());
  EXPECT_EQ(LService->Sources.size(), 2u);
  LImage->RouterEtInvoquer(LId, LId, 0, static_cast<int32_t>(AUT_Notification), IServiceEssaiInterlocuteur::IID, KDoubler, Entier(3), {});
  EXPECT_EQ(LService->Sources.size(), 3u);
  LImage->SetConnecte(false);
  EXPECT_FALSE(LImage->ProxiesCharges());
}

TEST_F(Interlocuteur, TheContextHoldsTheInterlocutorAndFollowsItsParent) {
  TRef<IInterface> L;
  ASSERT_TRUE(A->ContexteSerialisation()->TryGetInterfaceContexte("Interlocuteur", L));
  EXPECT_EQ(Interroger<IInterlocuteur>(L).Get(), static_cast<IInterlocuteur*>(A));
  TRef<IContexteSerialisation> LParent(Creer<TContexteSerialisation>());
  LParent->SetInterfaceContexte("Base", EnInterface(X));
  A->SetContexteSerialisationParent(LParent);
  TRef<IInterface> LBase;
  EXPECT_TRUE(A->ContexteSerialisation()->TryGetInterfaceContexte("Base", LBase));
  EXPECT_TRUE(A->SerialiserDonneesAnnexes(0).empty());
}

TEST_F(Interlocuteur, TheDescriptionIsJson) {
  const std::string L = A->GetDescription();
  const std::string LLu = test::ExecuterPython(
      "import json,sys; d=json.load(sys.stdin); print(d[\"type\"], d[\"id\"], d[\"attributes\"], sep=\"|\", end=\"\")", L);
  EXPECT_EQ(LLu, "endpoint|" + A->GetIdentifiant().EnChaine() + "|0x00001000");
  EXPECT_EQ(A->GetIdInterlocuteurOrig(), A->GetIdentifiant());
  EXPECT_FALSE(A->GetIdentifiant() == B);
}

}  // namespace
}  // namespace qv
