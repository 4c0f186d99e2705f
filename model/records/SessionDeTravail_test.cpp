#include "model/records/SessionDeTravail.h"

#include <gtest/gtest.h>

#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {

struct TAbonneSession {
  std::vector<bool> FEtats;
  void SurChangement(ISessionDeTravail* S) { FEtats.push_back(S->EstCommencee()); }
};

TEST(SessionDeTravail, UnEvenementParChangementEtRienEnTransactionLocale) {
  std::unique_ptr<TBaseEssai, TLibererObjet> LBase = CreerBaseEssai();
  TGestionnaireInvocateursMultiples LGestionnaire(geiPoursuivre);
  TAbonneSession LAbonne;
  LGestionnaire.GetInvocateur<TSessionDeTravailChangeEvent>()->Abonner(
      TSessionDeTravailChangeEvent::De<&TAbonneSession::SurChangement>(&LAbonne));
  TRef<ISessionDeTravail> S = InterfaceDe<ISessionDeTravail>(Creer<TZudSessionDeTravail>(LBase.get(), &LGestionnaire, nullptr));
  {
    TRef<ITransactionBase> LLocale = LBase->DebuterTransaction(true);
    S->Commencer();
    EXPECT_FALSE(S->EstCommencee());
    LLocale->Rollback();
  }
  S->Terminer();
  S->Commencer();
  S->Commencer();
  S->Terminer();
  S->Terminer();
  EXPECT_EQ(LAbonne.FEtats, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace qv
