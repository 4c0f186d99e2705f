#include "comm/reseau/InterlocuteurReseau.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "comm/reseau/ReseauEssai_test.h"
#include "core/crypto/ParametresCles.h"

namespace qv {
namespace {

using test::IdentiteEssai;
using test::TClientReseauEssai;
using test::TServeurReseauEssai;
using test::Tourner;

const TypeOctets KCle16{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::string MessageDe(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

// What a client does with a server, whether in this process or in the peer program: a
// synchronous call with var and out parameters, a notification, a service's exception, all
// under the channel key, which is set under the fixed cipher.
void Dialoguer(TClientReseauEssai& AClient) {
  TRef<IServiceEssaiReseau> LService = AClient.Service();
  int32_t LVar = 5;
  TSortie<std::string> LSortie;
  EXPECT_EQ(MessageDe([&] { LService->Calculer(LVar, LSortie); }), KMessageCleChiffrementNonDefinie);
  AClient.DefinirCle(KCle16);
  EXPECT_EQ(LService->Calculer(LVar, LSortie), 11);
  EXPECT_EQ(LVar, 10);
  EXPECT_EQ(LSortie.Valeur, "x5");
  const TypeOctets LGros(70'000, 'a');
  EXPECT_EQ(LService->Compter(LGros), 70'000);

  try {
    LService->Echouer(7);
    ADD_FAILURE() << "no exception";
  } catch (const EReferenceInvalide& E) {
    EXPECT_EQ(E.Numero, 7u);
    EXPECT_EQ(E.ClasseXi, nullptr);
    EXPECT_STREQ(E.what(), "référence invalide");
  }
  EXPECT_THROW(LService->Echouer(-1), EArgumentInvalide);

  LService->Notifier(42);
  EXPECT_TRUE(Tourner(AClient.Boucle, [&] { return !AClient.Abonne->Recus.empty(); }));
  EXPECT_EQ(AClient.Abonne->Recus, std::vector<int32_t>{42});
}

class InterlocuteurReseau : public ::testing::Test {
protected:
  platform::TBouclePrincipale Boucle;
};

TEST_F(InterlocuteurReseau, AClientCallsTheServersServiceAndHearsItsNotifications) {
  TServeurReseauEssai LServeur(Boucle);
  TClientReseauEssai LClient(Boucle, LServeur.Port());
  ASSERT_TRUE(LClient.AttendreImage());
  ASSERT_EQ(LServeur.Interlocuteur->Intermediaires().size(), 1u);
  ASSERT_EQ(LClient.Interlocuteur->Intermediaires().size(), 1u);
  EXPECT_EQ(LServeur.Interlocuteur->Intermediaires()[0]->IdentConnexion(), 1);
  EXPECT_EQ(LClient.Interlocuteur->Intermediaires()[0]->IdentConnexion(), 1);
  Dialoguer(LClient);
}

TEST_F(InterlocuteurReseau, ASecondIdentEventForAServedConnectionCreatesNothing) {
  TServeurReseauEssai LServeur(Boucle);
  TClientReseauEssai LClient(Boucle, LServeur.Port());
  ASSERT_TRUE(LClient.AttendreImage());
  const std::string LDescription = LServeur.Interlocuteur->Intermediaires()[0]->GetDescription();
  LServeur.Objet->GetGestionnaireEvenements().Invocateur<TEvenementIdentConnexionAttribueEtPropage>()(1, LDescription);
  EXPECT_EQ(LServeur.Interlocuteur->Intermediaires().size(), 1u);
}

TEST_F(InterlocuteurReseau, AfterItsChannelIsDisconnectedTheIntermediaryRefusesToSend) {
  TServeurReseauEssai LServeur(Boucle);
  TClientReseauEssai LClient(Boucle, LServeur.Port());
  ASSERT_TRUE(LClient.AttendreImage());
  TIntermediaireReseau* L = LClient.Interlocuteur->Intermediaires()[0];
  const TRef<IIntermediaire> LGarde(L);
  LClient.Objet->GetGestionnaireEvenements().Invocateur<TEvenementDeconnexionServeur>()(L->GetDescription());
  EXPECT_FALSE(L->Attache());
  EXPECT_TRUE(LClient.Interlocuteur->Intermediaires().empty());
  EXPECT_EQ(MessageDe([&] { L->RecevoirDonnees(nullptr, {}, {}, 0, 4, {1}); }), KMessageCanalFerme);
  EXPECT_NO_THROW(L->RecevoirDonnees(nullptr, {}, {}, 0, 0x102, {1}));
  // The route through it went too.
  EXPECT_EQ(TrouverInterlocuteurConnecte(LClient.Interlocuteur.Get(), test::KFonctionsServeurReseau), nullptr);
}

TEST_F(InterlocuteurReseau, ABadMessageClosesItsConnection) {
  TServeurReseauEssai LServeur(Boucle);
  TClientReseauEssai LClient(Boucle, LServeur.Port());
  ASSERT_TRUE(LClient.AttendreImage());
  struct TTemoin {
    void Sur(TypeGenreChangementTableCommunication C, uint32_t N, const TypeTableauInfosConnexionsTcp&) {
      if (C == GCTC_Suppression) Restants = static_cast<int>(N);
    }
    int Restants = -1;
  } T;
  LServeur.Objet->GetGestionnaireEvenements().GetInvocateur<TEvenementChangementsClientsConnectes>()->Abonner(
      TEvenementChangementsClientsConnectes{TEvenementChangementsClientsConnectes::De<&TTemoin::Sur>(&T)});
  // A declaration under the fixed cipher that does not read as one.
  TIntermediaireReseau* L = LClient.Interlocuteur->Intermediaires()[0];
  L->RecevoirDonnees(nullptr, LClient.Interlocuteur->GetIdentifiant(), ID_DESTINATION_DECLARATIONS, 0, 0x101, {1, 2, 3});
  EXPECT_TRUE(Tourner(Boucle, [&] { return T.Restants == 0; }));
  EXPECT_TRUE(LServeur.Interlocuteur->Intermediaires().empty());
  LServeur.Objet->GetGestionnaireEvenements().GetInvocateur<TEvenementChangementsClientsConnectes>()->Desabonner(
      TEvenementChangementsClientsConnectes{TEvenementChangementsClientsConnectes::De<&TTemoin::Sur>(&T)});
}

// ---- The peer program as server

// The peer program of these checks.
class TPair : public test::TPairProgramme {
public:
  explicit TPair(const std::vector<std::string>& AArguments) : TPairProgramme(QV_PAIR_RESEAU_ESSAI, AArguments) {}
};

TEST_F(InterlocuteurReseau, TwoProcessesUnderANonDefaultFixedKey) {
  const char* KCle = "{0A1B2C3D-4E5F-4061-8273-9485A6B7C8D9}";
  TPair LPair({"--cle", KCle});
  const TypeParametresCles LAvant = ParametresCles();
  TypeParametresCles LCles = LAvant;
  LCles.CleCanalParDefaut = TGUID::De(KCle);
  DefinirParametresCles(LCles);
  {
    TClientReseauEssai LClient(Boucle, LPair.Port);
    ASSERT_TRUE(LClient.AttendreImage());
    EXPECT_EQ(LPair.Ligne(), "IDENT 1\n");
    EXPECT_EQ(LClient.Objet->GetIdentConnexionDirecte(), 1);
    EXPECT_TRUE(Tourner(Boucle, [&] { return !LClient.Objet->VersionServeur().Numeros.empty(); }));
    EXPECT_EQ(LClient.Objet->VersionServeur(), (TypeVersion{{2024, 1, 0, 0}}));
    Dialoguer(LClient);
  }
  DefinirParametresCles(LAvant);
}

TEST_F(InterlocuteurReseau, UnderAnotherFixedKeyThePeerIsClosed) {
  TPair LPair({"--cle", "{0A1B2C3D-4E5F-4061-8273-9485A6B7C8D9}"});
  TClientReseauEssai LClient(Boucle, LPair.Port);
  // The peer's declaration does not decipher: the connection is closed, no image is made.
  EXPECT_TRUE(Tourner(Boucle, [&] { return LClient.Interlocuteur->Intermediaires().empty() && LClient.Objet->GetIdentConnexionDirecte() != 0; }));
  EXPECT_EQ(TrouverInterlocuteurConnecte(LClient.Interlocuteur.Get(), test::KFonctionsServeurReseau), nullptr);
}

}  // namespace
}  // namespace qv
