#include "users/login/BaseXiAvecSession.h"

#include <gtest/gtest.h>

#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

// A transaction that says how it ended.
struct TTransactionEssai : TAvecInterfaces<TObjetInterfacable, ITransactionBase> {
  explicit TTransactionEssai(std::string* AJournal) : TAvecInterfaces(true), Journal(AJournal) {}
  int32_t Niveau() override { return 0; }
  void Rollback() override { *Journal += "annulée;"; }
  void Commit() override { *Journal += "validée;"; }
  TRef<ITransactionBase> DebuterTransaction(bool) override { return nullptr; }
  int32_t AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const>) override { return 0; }
  TInfosTransactionSupplementaire* InfosSupplementaires(const std::string&) override { return nullptr; }
  void AjouterTraitementPostCommit(TTraitementPostCommit*) override {}
  TTraitementPostCommit* TraitementPostCommit(const std::string&) override { return nullptr; }
  TRef<ITransactionBase> TransactionParente() override { return nullptr; }
  bool EstLocale() override { return false; }
  std::string* Journal;
};

struct TResultatEssai : TAvecInterfaces<TObjetInterfacable, IResultat> {
  explicit TResultatEssai(bool AErreur) : TAvecInterfaces(true), Erreur(AErreur) {}
  std::string GetMessage() override { return {}; }
  bool EstUneErreur() override { return Erreur; }
  bool EstUneAnnulation() override { return false; }
  int32_t NbResultats() override { return 0; }
  IResultats GetResultats() override { return {}; }
  IResultats GetTousLesResultats() override { return {}; }
  Exception* CreerException() override { return nullptr; }
  void AjouterResultat(TRef<IResultat>) override {}
  void AjouterDans(TRef<IResultat>) override {}
  bool Erreur;
};

// A base with sessions and no table.
class TBaseSessionsEssai : public TBaseXiAvecSession {
public:
  using TBaseXiAvecSession::TBaseXiAvecSession;
  void CreerTables() override {}
};

class TServiceEssai : public TServiceInvocableAvecSession {
public:
  using TServiceInvocableAvecSession::TServiceInvocableAvecSession;

protected:
  void DefinirProxies() override {}
};

TEST(ServicesAvecSession, TerminerTransactionValidatesUnlessTheResultIsAnError) {
  std::string J;
  TServiceBaseAvecSession::TerminerTransaction(nullptr, nullptr);
  const TRef<ITransactionBase> T(Creer<TTransactionEssai>(&J));
  TServiceBaseAvecSession::TerminerTransaction(T, nullptr);
  TRef<IResultat> LSucces(Creer<TResultatEssai>(false)), LErreur(Creer<TResultatEssai>(true));
  TServiceBaseAvecSession::TerminerTransaction(T, LSucces.Get());
  TServiceBaseAvecSession::TerminerTransaction(T, LErreur.Get());
  EXPECT_EQ(J, "validée;validée;annulée;");
}

TEST(ServicesAvecSession, AMissingRightsObjectIsRefusedAsARightAndNothingOutsideACall) {
  test::TSessionsEssai E;
  TListeProxiesServicesInvocables LProxies;
  TRef<IInterface> LGarde(EnInterface(Creer<TServiceEssai>(&LProxies, E.Accesseur())));
  auto* S = static_cast<TServiceEssai*>(static_cast<TObjetInterfacable*>(static_cast<IAvecConteneur*>(LGarde.Get())));
  TRef<IInterface> L;
  EXPECT_FALSE(S->TryGetExtensionSession(IInformationsSessionApi::IID, L));
  EXPECT_EQ(L, nullptr);
  E.Gestion->DefinirSessionCourante(E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 1), 0);
  EXPECT_THROW(S->ExtensionSession(IInformationsSessionApi::IID), EExceptionDroitsInsuffisants);
  EXPECT_NE(S->ExtensionSession(IInformationsSessionClientExecutable::IID), nullptr);
  EXPECT_THROW(VerifierDroit(false), EExceptionDroitsInsuffisants);
  EXPECT_NO_THROW(VerifierDroit(true));
}

TEST(BaseXiAvecSession, ABasePutInServiceRunsTheFillersThatWaitedAndAnOtherModeDoesNot) {
  test::TSessionsEssai E;
  std::unique_ptr<TBaseXiAvecSession, TLibererObjet> B(Creer<TBaseSessionsEssai>(0, E.Accesseur(), E.NotifieurImpact));
  EXPECT_EQ(B->SessionCourante(), nullptr);
  struct TRemplisseur : TAvecInterfaces<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
    TRemplisseur() : TAvecInterfaces(true) {}
    bool Concerne(ISessionUtilisateur*) override { return true; }
    bool EstPret() override { return Pret; }
    void Remplir(ISessionUtilisateur*) override { ++Remplissages; }
    bool Pret = false;
    int Remplissages = 0;
  };
  auto* R = Creer<TRemplisseur>();
  E.Gestion->AjouterRemplisseur(InterfaceDe<IRemplisseurSessionUtilisateur>(R));
  E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 1);
  R->Pret = true;
  B->SetModeBase(0);
  EXPECT_EQ(R->Remplissages, 0);
  B->SetModeBase(1);
  EXPECT_EQ(R->Remplissages, 1);
  // Impersonation through the notifier: the application session, then back.
  E.Gestion->CreerSessionApplicative();
  const TRef<ISessionUtilisateur> LClient = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 2);
  E.Gestion->DefinirSessionCourante(LClient, 0);
  const TypeContexteImpersonnalisation C = B->EntrerSectionImpersonnalisationEnTantQueApp();
  EXPECT_EQ(B->SessionCourante()->Genre(), gsApplicative);
  B->SortirSectionImpersonnalisation(C);
  EXPECT_EQ(B->QuiCourant()->Ident(), 2u);
}

}  // namespace
}  // namespace qv
