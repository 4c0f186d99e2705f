#include "users/login/GestionJetonsLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// The disconnection management as the register uses it: it writes the watches it is asked
// for and lets the test report removals to the subscribers.
class TDeconnexionsEssai : public TAvecInterfaces<TObjetInterfacable, IGestionDeconnexions> {
public:
  TDeconnexionsEssai() : TAvecInterfaces(true) {}
  void DemarrerSurveillanceClient(const TGUID&, const TRef<IInterlocuteur>&, const std::string& AContexte) override { Journal.push_back("+" + AContexte); }
  void ArreterSurveillanceClient(const TGUID&, const TGUID&, const std::string& AContexte) override { Journal.push_back("-" + AContexte); }
  void DemarrerSurveillanceServeur(const TRef<IInterlocuteur>&, const std::string&) override {}
  void ArreterSurveillanceServeur(const TRef<IInterlocuteur>&, const std::string&) override {}
  TRef<IInvocateurMultiple<IAbonneDeconnexions>> GetInvocateurAbonnes() override { return Abonnes; }
  void Arreter() override {}
  TRef<IInvocateurMultiple<IAbonneDeconnexions>> Abonnes = TInvocateurMultiple::Creer<IAbonneDeconnexions>(geiPoursuivre);
  std::vector<std::string> Journal;
};

class JetonsLogin : public ::testing::Test {
protected:
  TGUID Creer_(const TGUID& AInterlocuteur, uint32_t AIdent, TGUID AJeton = {}, bool ANouveau = true,
               TypeStatutConnexion AStatut = TypeStatutConnexion::AutoriseModif) {
    Jetons->CreerOuMettreAJourJeton(AInterlocuteur, nullptr, TypeStatutConnexion::DemandeModif, AStatut, 0, AIdent, PL_VexorJetonSAV, ANouveau,
                                    AJeton);
    return AJeton;
  }
  TRef<TDeconnexionsEssai> Deconnexions{Creer<TDeconnexionsEssai>()};
  TRef<TGestionJetonsLogin> Jetons{Creer<TGestionJetonsLogin>(TRef<IGestionDeconnexions>(Deconnexions.Get()))};
  const TGUID A = TGUID::Nouveau(), B = TGUID::Nouveau();
};

TEST_F(JetonsLogin, AFreshTokenIsInNoOtherRowAndAReloginKeepsItsValue) {
  const TGUID J1 = Creer_(A, 1);
  const TGUID J2 = Creer_(A, 2);
  EXPECT_FALSE(J1.EstNul());
  EXPECT_NE(J1, J2);
  EXPECT_EQ(Jetons->GetJetons().size(), 2u);
  // Re-login with the former token: same value, new status and user.
  EXPECT_EQ(Creer_(B, 5, J1, true, TypeStatutConnexion::AutoriseConsult), J1);
  TypeInfosUtilisateurConnecte I;
  ASSERT_TRUE(Jetons->GetInfosJeton(J1, I));
  EXPECT_EQ(I.Ident, 5u);
  EXPECT_EQ(I.Statut, TypeStatutConnexion::AutoriseConsult);
  EXPECT_EQ(Jetons->GetJetons().size(), 2u);
}

TEST_F(JetonsLogin, AnUpdateWithoutNewTokenChangesOnlyTheOwner) {
  FixerMaintenant(45000.0);
  const TGUID J = Creer_(A, 1);
  FixerMaintenant(46000.0);
  Creer_(B, 9, J, false, TypeStatutConnexion::AutoriseConsult);
  FixerMaintenant(std::nullopt);
  TypeInfosUtilisateurConnecte I;
  ASSERT_TRUE(Jetons->GetInfosJeton(J, I));
  EXPECT_EQ(I.Ident, 1u);
  EXPECT_EQ(I.Statut, TypeStatutConnexion::AutoriseModif);
  EXPECT_EQ(I.DateLogin, 45000.0);
  // The row now belongs to B: A's departure leaves it, B's removes it.
  Jetons->SurSuppressionIdentifiantImageClient(A, nullptr);
  EXPECT_TRUE(Jetons->JetonExiste(J));
  Jetons->SurSuppressionIdentifiantImageClient(B, nullptr);
  EXPECT_FALSE(Jetons->JetonExiste(J));
}

TEST_F(JetonsLogin, EdgeCases) {
  const TGUID J = Creer_(A, 1);
  // Handed over only by its owner.
  Jetons->PartagerJeton(B, TGUID::Nouveau(), nullptr, J);
  Jetons->SurSuppressionIdentifiantImageClient(A, nullptr);
  EXPECT_FALSE(Jetons->JetonExiste(J));
  const TGUID K = Creer_(A, 1);
  Jetons->PartagerJeton(A, B, nullptr, K);
  Jetons->SurSuppressionIdentifiantImageClient(A, nullptr);
  EXPECT_TRUE(Jetons->JetonExiste(K));
  // A user without row.
  TGUID LJeton = TGUID::Nouveau();
  TypeInfosUtilisateurConnecte I;
  I.Ident = 7;
  EXPECT_FALSE(Jetons->GetJetonUtilisateur(0, 42, LJeton, I));
  EXPECT_TRUE(LJeton.EstNul());
  EXPECT_EQ(I.Ident, 0u);
  EXPECT_TRUE(Jetons->GetJetonUtilisateur(0, 1, LJeton, I));
  EXPECT_EQ(LJeton, K);
  EXPECT_FALSE(Jetons->RafraichirDateLogin(TGUID::Nouveau()));
  EXPECT_TRUE(Jetons->RafraichirDateLogin(K));
  EXPECT_FALSE(Jetons->SupprimerJeton(TGUID::Nouveau(), nullptr));
  EXPECT_TRUE(Jetons->SupprimerJeton(K, nullptr));
}

TEST_F(JetonsLogin, DisconnectionsComeThroughTheSubscriberOfTheDisconnectionManagement) {
  Creer_(A, 1);
  Creer_(A, 2);
  Creer_(A, 3);
  Creer_(B, 4);
  Deconnexions->Abonnes->Invocateur()->SurSuppressionIdentifiantImageClient(A, nullptr);
  EXPECT_EQ(Jetons->GetJetons().size(), 1u);
  Deconnexions->Abonnes->Invocateur()->SurSuppressionIdentifiantImageServeur(B);
  EXPECT_TRUE(Jetons->GetJetons().empty());
}

TEST(MemorisationJetonLogin, KeepsOneTokenUntilForgotten) {
  TRef<IMemorisationJetonLogin> L = InterfaceDe<IMemorisationJetonLogin>(Creer<TMemorisationJetonLogin>(0));
  EXPECT_TRUE(L->GetJeton().EstNul());
  const TGUID J = TGUID::Nouveau();
  L->MemoriserJeton(J);
  EXPECT_EQ(L->GetJeton(), J);
  L->OublierJeton();
  EXPECT_TRUE(L->GetJeton().EstNul());
}

}  // namespace
}  // namespace qv
