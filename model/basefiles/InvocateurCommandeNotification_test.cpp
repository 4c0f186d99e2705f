#include "model/basefiles/InvocateurCommandeNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/DiffusionCommandesEssai_test.h"

namespace qv {
namespace {

using namespace essai_diffusion;

// Keeps the notifications of the base's interlocutor from the peers it lists.
class TRefusEssai : public TAbonneInterlocuteurVide {
public:
  void SurEnvoiNotification(IInterlocuteur*, const TGUID& AIdCible, int32_t, bool& AAutoriserEnvoi) override {
    if (std::find(Refus.begin(), Refus.end(), AIdCible) != Refus.end()) AAutoriserEnvoi = false;
  }
  TypeIdInterlocuteurs Refus;
};

class NotificationsParCommandes : public ::testing::Test {
protected:
  TDossierEssai FDossier{"qv_notifcommandes_"};
  TServeurEssai S{FDossier};
  TClientEssai C{FDossier, "client", S};
  TClientEssai C2{FDossier, "autre", S};

  TRef<IInvocateurService> Callback(TClientEssai& AClient, int32_t AOptions) {
    TRef<IFabriqueInvocateursInterlocuteurs> LFabrique = InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
        Creer<TFabriqueInvocateursCommandesNotificationsCallbacks>(S.B(), 7u));
    TRef<IInvocateurService> L;
    LFabrique->CreerInvocateurCallback(L, S.FInterlocuteur.Get(), AClient.Identite(), AClient.FRecepteur->IdCallback, AOptions);
    return L;
  }
  static void Invoquer(IInvocateurService& AInvocateur, int32_t AIndice, int32_t AOptions) {
    TypeOctets LResultat{1, 2};
    AInvocateur.Invoquer(LResultat, INotifEssaiCommandes::IID, static_cast<uint32_t>(AIndice), TypeOctets{5, 0, 0, 0}, AOptions, true);
    EXPECT_TRUE(LResultat.empty());
  }
};

TEST_F(NotificationsParCommandes, UnCallbackSuitLeCommitEtSesCommandes) {
  // The extra flags make every call of this invoker a callback, its end included.
  TRef<IInvocateurService> LCallback = Callback(C, KOptionInvocationCallback | static_cast<int32_t>(AUT_NotifCibleDefinie));
  ASSERT_TRUE(LCallback);
  EXPECT_EQ(LCallback->GetTypeDeClient(), 7);
  const std::string LId = std::to_string(C.FRecepteur->IdCallback);
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  S.FCopie.Eleve(10);
  Invoquer(*LCallback, 3, 0);
  S.FCopie.Salle(30);
  EXPECT_TRUE(C.Recus().empty());
  T->Commit();
  // Delivered after the pupil's creation and before the room's: "pupils/rooms" at delivery.
  EXPECT_EQ(C.Recus(), TListe{"callback " + LId + " 3 " + std::to_string(0x102000) + " 1/0"});
  EXPECT_TRUE(C2.Recus().empty());
  EXPECT_EQ(C2.FCopie.Contenu(), S.FCopie.Contenu());
  EXPECT_EQ(C.FCopie.Contenu(), S.FCopie.Contenu());

  T = S.B().DebuterTransaction(false);
  Invoquer(*LCallback, 4, 0);
  T->Rollback();
  LCallback = nullptr;  // its end goes at once, outside a transaction
  EXPECT_EQ(C.Recus().back(), "fin " + LId);
  EXPECT_EQ(C.Recus().size(), 2u);
  EXPECT_TRUE(C2.Recus().empty());
}

TEST_F(NotificationsParCommandes, LaFabriqueNeSertQueLInterlocuteurDeLaBase) {
  TRef<IFabriqueInvocateursInterlocuteurs> LFabrique = InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursCommandesNotificationsCallbacks>(S.B(), 0u));
  TRef<IInvocateurService> L = CreerInvocateurNotifications(S.B(), 0u);
  const size_t LAvant = C.FluxRecus();
  LFabrique->CreerInvocateurCallback(L, C.FInterlocuteur.Get(), C.Identite(), 1, 0);
  EXPECT_FALSE(L);
  LFabrique->CreerInvocateurCallback(L, nullptr, C.Identite(), 1, 0);
  EXPECT_FALSE(L);
  EXPECT_EQ(C.FluxRecus(), LAvant);
}

// Raised on the server's manager, the notification reaches the peers the base's
// interlocutor lets it go to, each once, with the commit's content.
TEST_F(NotificationsParCommandes, LaDiffusionVaAuxInterlocuteursQuiAcceptent) {
  TRef<IInvocateurService> L = CreerInvocateurNotifications(S.B(), 3u);
  EXPECT_TRUE(L->GetSansReponse());
  TRef<TRefusEssai> LRefus(Creer<TRefusEssai>());
  S.FInterlocuteur->Abonner(TRef<IAbonneInterlocuteur>(LRefus.Get()));
  const TRef<INotifEssaiCommandes> LNotif = S.Gest().Invocateur<INotifEssaiCommandes>();
  struct Cas {
    const char* Nom;
    TypeIdInterlocuteurs Refus;
    TGUID Cible;
    bool PourCible;
    TListe PourC, PourC2;
  };
  const std::vector<Cas> LCas = {
      {"tous", {}, {}, false, {"service 5 0/0"}, {"service 5 0/0"}},
      {"un refus", {C2.Identite()}, {}, false, {"service 5 0/0"}, {}},
      {"la cible seule", {}, C2.Identite(), true, {}, {"cible 5 0/0"}},
      {"aucun", {C.Identite(), C2.Identite()}, {}, false, {}, {}},
  };
  for (const Cas& X : LCas) {
    SCOPED_TRACE(X.Nom);
    C.FRecepteur->Recus.clear();
    C2.FRecepteur->Recus.clear();
    LRefus->Refus = X.Refus;
    S.FInterlocuteur->SetIdCibleNotifications(X.Cible);
    const size_t LAvant = C.FluxRecus();
    if (X.PourCible)
      LNotif->SignalerCible(5);
    else
      LNotif->Signaler(5);
    EXPECT_EQ(C.Recus(), X.PourC);
    EXPECT_EQ(C2.Recus(), X.PourC2);
    // No recipient: no command at all.
    EXPECT_EQ(C.FluxRecus(), LAvant + (X.PourC.empty() && X.PourC2.empty() ? 0 : 1));
    // A target serves one notification.
    EXPECT_EQ(S.FInterlocuteur->GetIdCibleNotifications(), X.PourCible ? TGUID{} : X.Cible);
  }
  // A rolled-back notification reaches nobody.
  LRefus->Refus.clear();
  C.FRecepteur->Recus.clear();
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  Invoquer(*L, INotifEssaiCommandes_Indices::Signaler, 0);
  T->Rollback();
  EXPECT_TRUE(C.Recus().empty());
  S.FInterlocuteur->Desabonner(LRefus.Get());
}

// An independent reader of the base file finds the block "NOTIFICATIONS" with no bytes.
TEST_F(NotificationsParCommandes, LeBlocDesNotificationsNOccupeRienDansLeFichier) {
  S.FCopie.Eleve(10);
  S.B().Enregistrer();
  std::ifstream LFichier(FDossier.Nom("serveur"), std::ios::binary);
  std::stringstream LOctets;
  LOctets << LFichier.rdbuf();
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  const std::string LJson = test::ExecuterCommande("python3 " + LScript, LOctets.str());
  const size_t LDebut = LJson.find("[\"DATA\", \"NOTIFICATIONS\", ");
  ASSERT_NE(LDebut, std::string::npos) << LJson;
  const std::string LSection = LJson.substr(LDebut, LJson.find(']', LDebut) - LDebut + 1);
  EXPECT_EQ(LSection.substr(LSection.size() - 4), ", 0]") << LSection;
}

}  // namespace
}  // namespace qv
