#include "users/login/ServiceLoginClientsServeursSecondaires.h"

#include <gtest/gtest.h>

#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

// A secondary server (Relais) holds the token of a client it relays; another client (Autre)
// tries to move or close it.
class ServiceLoginServeursSecondaires : public ::testing::Test {
protected:
  ServiceLoginServeursSecondaires() {
    Jetons->CreerOuMettreAJourJeton(Relais, nullptr, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif, 0, 5,
                                    PL_VexorJetonSAV, true, Jeton);
    Sessions.Ouvrir(Jeton, Relais, 5);
    Service = Creer<TServiceLoginClientsServeursSecondaires>(&Proxies, nullptr, [this] { return Appelant; },
                                                               TRef<IGestionJetonsLogin>(Jetons.Get()), Sessions.Interface());
  }
  // Who holds the token's session.
  TGUID Detenteur() {
    const TRef<ISessionUtilisateur> L = Sessions.Gestion->TrouverSession(Jeton);
    return L ? L->IdInterlocuteur() : TGUID{};
  }

  TListeProxiesServicesInvocables Proxies;
  test::TSessionsEssai Sessions;
  TRef<TGestionJetonsLogin> Jetons{Creer<TGestionJetonsLogin>(nullptr)};
  const TGUID Relais = TGUID::Nouveau(), Autre = TGUID::Nouveau(), Client = TGUID::Nouveau();
  TGUID Jeton, Appelant;
  TServiceLoginClientsServeursSecondaires* Service = nullptr;
};

TEST_F(ServiceLoginServeursSecondaires, OnlyTheHolderSharesItsTokenWithTheClientItRelays) {
  Appelant = Autre;
  Service->PartagerJetonLogin(Client, Jeton);
  EXPECT_EQ(Detenteur(), Relais) << "another's token stays";
  Service->PartagerJetonLogin(Client, TGUID{});
  Appelant = Relais;
  Service->PartagerJetonLogin(Client, Jeton);
  EXPECT_EQ(Detenteur(), Client);
  // The client now holds it, and may close it; the relay no longer may.
  Service->FermerSessionUtilisateurDId(Jeton);
  EXPECT_TRUE(Jetons->JetonExiste(Jeton));
  Appelant = Client;
  Service->FermerSessionUtilisateurDId(Jeton);
  EXPECT_FALSE(Jetons->JetonExiste(Jeton));
}

TEST_F(ServiceLoginServeursSecondaires, OnlyTheHolderClosesTheSessionOfItsToken) {
  Appelant = Autre;
  Service->FermerSessionUtilisateurDId(Jeton);
  EXPECT_TRUE(Jetons->JetonExiste(Jeton));
  EXPECT_NE(Sessions.Gestion->TrouverSession(Jeton), nullptr);
  Service->FermerSessionUtilisateurDId(TGUID{});
  Service->FermerSessionUtilisateurDId(TGUID::Nouveau());
  Appelant = Relais;
  Service->FermerSessionUtilisateurDId(Jeton);
  EXPECT_FALSE(Jetons->JetonExiste(Jeton));
  EXPECT_EQ(Sessions.Gestion->TrouverSession(Jeton), nullptr);
}

}  // namespace
}  // namespace qv
