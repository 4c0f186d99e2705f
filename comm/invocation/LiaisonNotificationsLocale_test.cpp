#include "comm/invocation/LiaisonNotificationsLocale.h"

#include <gtest/gtest.h>

namespace qv {

QV_INTERFACE_INVOCABLE(INotificationEssai, "{6C0E4F1A-93B2-4D57-A8E1-0F2B7C5D9E34}",
                       (void, SurMessage, (std::span<const uint8_t>, AOctets), (const TGUID&, ASource)));

namespace {

class TRecepteurEssai : public TAvecInterfaces<TObjetInterfacable, INotificationEssai> {
public:
  TRecepteurEssai() : TAvecInterfaces(true) {}
  void SurMessage(std::span<const uint8_t> AOctets, const TGUID& ASource) override {
    if (FRefuser) throw EArgumentInvalide("message refusé");
    FRecus.emplace_back(TypeOctets(AOctets.begin(), AOctets.end()), ASource);
  }
  bool FRefuser = false;
  std::vector<std::pair<TypeOctets, TGUID>> FRecus;
};

class TDeclEssai : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<INotificationEssai>();
    LInfo->ChercherMethode("SurMessage")->AutorisationsSpeciales = 0x40100;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, true)));
  }
};

struct TServeurEssai {
  TGestionnaireInvocateursMultiplesCS FGest;
  TServeurEssai() { Creer<TDeclEssai>(&FGest, nullptr); }
  void Envoyer(const TypeOctets& AOctets, const TGUID& ASource) {
    FGest.Invocateur<INotificationEssai>()->SurMessage(std::span<const uint8_t>(AOctets), ASource);
  }
};

const TGUID KSource = TGUID::De("{11111111-2222-3333-4444-555555555555}");

TEST(LiaisonNotificationsLocale, LAppelTraverseEnOctetsVersChaqueClient) {
  TServeurEssai S;
  TRecepteurEssai* A = Creer<TRecepteurEssai>();
  TRecepteurEssai* B = Creer<TRecepteurEssai>();
  TRef<INotificationEssai> LA(A), LB(B);
  {
    TLiaisonNotificationsLocale<INotificationEssai> LVersA(S.FGest, LA), LVersB(S.FGest, LB);
    EXPECT_EQ(S.FGest.GetInvocateur<INotificationEssai>()->NombreAbonnes(), 2);
    S.Envoyer({1, 2, 3}, KSource);
    S.Envoyer({}, TGUID{});
    // The request: the open array as a count then its bytes, then the GUID.
    ASSERT_EQ(LVersA.Requetes().size(), 2u);
    EXPECT_EQ(LVersA.Requetes()[0].size(), 4u + 3u + 16u);
    // A refusal on a client comes back to the sender, message kept, and stops the multicast.
    A->FRefuser = true;
    try {
      S.Envoyer({9}, KSource);
      ADD_FAILURE() << "refus non transmis";
    } catch (const Exception& E) {
      EXPECT_NE(E.Message().find("message refusé"), std::string::npos);
    }
  }
  EXPECT_EQ(S.FGest.GetInvocateur<INotificationEssai>()->NombreAbonnes(), 0);
  S.Envoyer({4}, KSource);  // nobody listens any more
  const std::vector<std::pair<TypeOctets, TGUID>> LAttendu = {{{1, 2, 3}, KSource}, {{}, TGUID{}}};
  EXPECT_EQ(A->FRecus, LAttendu);
  EXPECT_EQ(B->FRecus, LAttendu);
}

TEST(LiaisonNotificationsLocale, SansProxyDeclarePasDeLiaison) {
  TGestionnaireInvocateursMultiplesCS LGest;
  TRef<INotificationEssai> L(Creer<TRecepteurEssai>());
  EXPECT_THROW(TLiaisonNotificationsLocale<INotificationEssai>(LGest, L), EProxyNonRecense_GraveNePasIgnorer);
  EXPECT_THROW(Creer<TDeclEssai>(nullptr, nullptr), EArgumentInvalide);
  EXPECT_FALSE(LGest.ListeProxies().ProxyRecense(INotificationEssai::IID));
}

}  // namespace
}  // namespace qv
