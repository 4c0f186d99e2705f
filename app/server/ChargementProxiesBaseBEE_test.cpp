#include "app/server/ChargementProxiesBaseBEE.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The preparation the proxy loader runs on the interlocutor it found.
struct TChargementBEEEssai : TChargementProxiesBaseBEE {
  using TChargementProxiesBaseBEE::AvantChargement;
  using TChargementProxiesBaseBEE::TChargementProxiesBaseBEE;
};

TEST(ChargementProxiesBaseBEE, TheInterlocutorGetsTheTokenMemoryOrAnEmptyContext) {
  const TRef<IMemorisationJetonLogin> LMemo(Creer<TMemorisationJetonLogin>());
  for (const bool LAvecMemo : {true, false}) {
    SCOPED_TRACE(LAvecMemo);
    const TRef<IInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(KFonctionBaseBEE, nullptr, nullptr, false));
    TRef<TChargementBEEEssai> L(Creer<TChargementBEEEssai>(LAvecMemo ? LMemo : nullptr));
    L->AvantChargement(LInterlocuteur.Get());
    const TRef<IContexteSerialisation> LContexte = LInterlocuteur->GetContexteSerialisationParent();
    ASSERT_TRUE(LContexte);
    TRef<IInterface> LTrouve;
    EXPECT_EQ(LContexte->TryGetInterfaceContexte(KNomMemoJetonLoginBEE, LTrouve), LAvecMemo);
    if (LAvecMemo) {
      EXPECT_EQ(LTrouve.Get(), static_cast<IInterface*>(LMemo.Get()));
    }
    // The interlocutor's own context reads through to it.
    EXPECT_EQ(LInterlocuteur->ContexteSerialisation()->TryGetInterfaceContexte(KNomMemoJetonLoginBEE, LTrouve), LAvecMemo);
    LInterlocuteur->SetConnecte(false);
  }
}

}  // namespace
}  // namespace qv
