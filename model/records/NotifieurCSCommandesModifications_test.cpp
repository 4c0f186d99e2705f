#include "model/records/NotifieurCSCommandesModifications.h"

#include <gtest/gtest.h>

#include "comm/invocation/InterlocuteurEssai_test.h"
#include "model/records/BaseEssai_test.h"
#include "model/records/ZudDonneeNotification.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {

const TGUID KSource = TGUID::De("{0A0B0C0D-1111-2222-3333-444455556666}");

// Records every flow it receives.
class TRecepteurFlux : public TAvecInterfaces<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
  TRecepteurFlux() : TAvecInterfaces(true) {}
  void SurNotificationCommandes(std::span<const uint8_t> AFlux, const TGUID& ASource) override {
    FFlux.emplace_back(AFlux.begin(), AFlux.end());
    FSources.push_back(ASource);
  }
  std::vector<TypeOctets> FFlux;
  std::vector<TGUID> FSources;
};

TypeCommandeSerialisee Commande(TypeOctets AFlux, TypeActionsCommandeSerialisee AActions) { return {std::move(AFlux), AActions}; }

TEST(NotifiantCommandesModifications, DiffuseLesCommandesPourClientsEnUnFlux) {
  TGestionnaireInvocateursMultiplesCS LGest(geiAbandonner);
  TRef<TRecepteurFlux> LRecepteur(Creer<TRecepteurFlux>());
  LGest.GetInvocateur<INotifieurCSCommandesModifications>()->Abonner(LRecepteur.Get());
  TRef<INotifiantCommandesModifications> LNotifiant =
      InterfaceDe<INotifiantCommandesModifications>(Creer<TNotifiantCommandesModificationsNotificationsCS>(&LGest));
  const TypeActionsCommandeSerialisee LTout{ACS_EcritureDansFichier, ACS_DiffusionClient};
  TypeCommandesSerialisees LCommandes = {Commande({1, 2}, LTout), Commande({3}, {ACS_EcritureDansFichier}),
                                         Commande({4, 5, 6}, {ACS_DiffusionClient})};
  LNotifiant->DiffuserCommandes(LCommandes, KSource);
  ASSERT_EQ(LRecepteur->FFlux.size(), 1u);
  EXPECT_EQ(LRecepteur->FFlux[0], (TypeOctets{1, 2, 4, 5, 6}));
  EXPECT_EQ(LRecepteur->FSources[0], KSource);
  const std::vector<TypeActionsCommandeSerialisee> LActions = {LTout, {ACS_EcritureDansFichier}, {ACS_DiffusionClient}};
  for (size_t I = 0; I < LCommandes.size(); ++I) {
    EXPECT_TRUE(LCommandes[I].Flux.empty()) << I;
    EXPECT_EQ(LCommandes[I].Actions, LActions[I]) << I;
  }
  // Nothing for the clients: the notification still goes, with an empty flow.
  TypeCommandesSerialisees LFichierSeul = {Commande({7}, {ACS_EcritureDansFichier})};
  LNotifiant->DiffuserCommandes(LFichierSeul, TGUID{});
  ASSERT_EQ(LRecepteur->FFlux.size(), 2u);
  EXPECT_TRUE(LRecepteur->FFlux[1].empty());
  LGest.GetInvocateur<INotifieurCSCommandesModifications>()->Desabonner(LRecepteur.Get());
}

TEST(NotifiantCommandesModifications, SansGestionnaireLaDiffusionEstRefusee) {
  TNotifiantCommandesModificationsNotificationsCS* L = Creer<TNotifiantCommandesModificationsNotificationsCS>(nullptr);
  TRef<INotifiantCommandesModifications> LNotifiant = InterfaceDe<INotifiantCommandesModifications>(L);
  TypeCommandesSerialisees LCommandes = {Commande({1}, {ACS_DiffusionClient})};
  try {
    LNotifiant->DiffuserCommandes(LCommandes, KSource);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "INotifieurCSCommandesModifications absent dans la base !!");
  }
}

// The declared proxy carries the flow from a server's interlocutor to the subscribers of a
// client tied to it, through the client's image of the server.
TEST(NotifiantCommandesModifications, LeProxyDeclarePorteLeFluxAuClient) {
  TRef<IAttente> LAttente(Creer<test::TAttenteEssai>());
  const TRef<IInterlocuteur> LServeur(Creer<TInterlocuteur>(0x1000, test::Connecteur(KTypeClientServeurReseau, LAttente), nullptr, false));
  const TRef<IInterlocuteur> LClient(Creer<TInterlocuteur>(0x2000, test::Connecteur(KTypeClientServeurReseau, LAttente), nullptr, false));
  TGestionnaireInvocateursMultiplesCS& LGestServeur = LServeur->GetGestionnaireInvocateursMultiplesCS();
  DefinirProxies(LGestServeur, CreerInvocateurNotificationInterlocuteur(LServeur.Get(), KTypeClientServeurReseau));
  TRef<IProxyServiceInvocable> LDecl = LGestServeur.ListeProxies().GetProxy(INotifieurCSCommandesModifications::IID);
  EXPECT_EQ(LDecl->GetTypesDeClient(), -1);
  EXPECT_TRUE(LDecl->GetAsynchronePossible());
  TRef<IInfoServiceInvocable> LInfo = Interroger<IAvecInfoServiceInvocable>(LDecl)->GetInfoServiceInvocable();
  EXPECT_EQ(LInfo->ChercherMethode("SurNotificationCommandes")->AutorisationsSpeciales, 0x40100u);

  test::TLienEssai LLien(LServeur.Get(), LClient.Get());
  static_cast<TInterlocuteur*>(LServeur.Get())->DeclarerConnexion(LLien.X);
  static_cast<TInterlocuteur*>(LClient.Get())->DeclarerConnexion(LLien.Y);
  const TRef<IInterlocuteur> LImage = TrouverInterlocuteurConnecte(LClient.Get(), 0x1000);
  ASSERT_TRUE(LImage && LImage->EstImage());
  TGestionnaireInvocateursMultiplesCS& LGestClient = LClient->GetGestionnaireInvocateursMultiplesCS();
  LImage->ChargerProxies(&LGestClient);
  TRef<TRecepteurFlux> LRecepteur(Creer<TRecepteurFlux>());
  LGestClient.GetInvocateur<INotifieurCSCommandesModifications>()->Abonner(LRecepteur.Get());
  TRef<INotifiantCommandesModifications> LNotifiant =
      InterfaceDe<INotifiantCommandesModifications>(Creer<TNotifiantCommandesModificationsNotificationsCS>(&LGestServeur));
  TypeCommandesSerialisees LCommandes = {Commande({9, 8, 7}, {ACS_DiffusionClient})};
  LNotifiant->DiffuserCommandes(LCommandes, KSource);
  EXPECT_EQ(LRecepteur->FFlux, std::vector<TypeOctets>{(TypeOctets{9, 8, 7})});
  EXPECT_EQ(LRecepteur->FSources, std::vector<TGUID>{KSource});
  LGestClient.GetInvocateur<INotifieurCSCommandesModifications>()->Desabonner(LRecepteur.Get());
  LImage->DechargerProxies(&LGestClient);
  for (const TRef<IInterlocuteur>& L : {LServeur, LClient}) L->SetConnecte(false);
}

// The notifier in force of a copy, which records what it delivers.
class TNotifieurEssai : public TInterlocuteur, public essai_zud::TNotifieurCommandesEssai {
public:
  TNotifieurEssai()
      : TInterlocuteur(0, nullptr, nullptr, false), TNotifieurCommandesEssai(TGUID::De("{00000000-0000-0000-0000-0000000000AA}")) {}
};

TEST(ZudDonneeNotification, DelivreParLeNotifieurEnVigueurAuxSeulsDestinataires) {
  auto LBase = CreerBaseEssai();
  TRef<IInfosZurUriz> LInfos = InterfaceDe<IInfosZurUriz>(Creer<essai_zud::TInfosZurUrizEssai>());
  std::unique_ptr<TZudDonneeNotification, TLibererObjet> LZud(Creer<TZudDonneeNotification>(LInfos, LBase.get()));
  EXPECT_EQ(LZud->Nom(), "NOTIFICATIONS");
  const TGUID KAutre = TGUID::De("{00000000-0000-0000-0000-0000000000BB}");
  struct Cas {
    int32_t Indice, Options;
    TypeIdInterlocuteurs Destinataires;
    uint32_t Callback;
    std::vector<std::string> Attendu;
  };
  TNotifieurEssai* LNotifieur = Creer<TNotifieurEssai>();
  TRef<IInterlocuteur> LRef = InterfaceDe<IInterlocuteur>(LNotifieur);
  const TGUID KMoi = LNotifieur->FMoi;
  const std::vector<Cas> LCas = {
      {3, KOptionInvocationService, {KAutre, KMoi}, 0, {"service 3"}},
      {3, KOptionInvocationService, {KAutre}, 0, {}},
      {2, KOptionInvocationCallback | 0x2000, {KMoi}, 7, {"callback 7 2"}},
      {-1, KOptionInvocationCallback, {KMoi}, 7, {"fin 7"}},
  };
  // Without a notifier in force nothing is delivered, and nothing fails.
  auto Notifier = [&](const Cas& C) {
    std::unique_ptr<TCommandeNotification, TLibererObjet> L(Creer<TCommandeNotification>(
        *LZud, TGUID{}, C.Indice, TypeOctets{1}, TypeOctets{}, C.Options, C.Destinataires, C.Callback));
    return L->Executer();
  };
  EXPECT_FALSE(Notifier(LCas[0]));
  TGestionnaireInvocateursMultiplesCS LGest(geiAbandonner);
  TSetupBaseXi::AffecterInterlocuteur(*LBase, LRef, &LGest);
  for (const Cas& C : LCas) {
    LNotifieur->FAppels.clear();
    EXPECT_FALSE(Notifier(C));
    EXPECT_EQ(LNotifieur->FAppels, C.Attendu) << C.Indice << " " << C.Options;
  }
  // Any other command is refused.
  std::unique_ptr<TCommandeModificationParametreBase, TLibererObjet> LAutre(
      Creer<TCommandeModificationParametreBase>(*LZud, "Grille", 1, std::vector<TRef<ICustomParametre>>{}));
  TRef<IResultat> LResultat = LAutre->Executer();
  ASSERT_TRUE(LResultat);
  EXPECT_TRUE(LResultat->EstUneErreur());
  TSetupBaseXi::AffecterInterlocuteur(*LBase, nullptr, nullptr);
}

}  // namespace
}  // namespace qv
