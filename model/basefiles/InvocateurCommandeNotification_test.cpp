#include "model/basefiles/InvocateurCommandeNotification.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/DiffusionCommandesEssai_test.h"

namespace qv {
namespace {

using namespace essai_diffusion;
using TListe = std::vector<std::string>;

const TGUID KService = TGUID::De("{ABCDEF01-2345-6789-ABCD-EF0123456789}");

class NotificationsParCommandes : public ::testing::Test {
protected:
  TDossierEssai FDossier{"qv_notifcommandes_"};
  TServeurEssai S{FDossier, KServeur};
  TClientEssai C{FDossier, "client", KClient, S};
  TClientEssai C2{FDossier, "autre", KAutre, S};

  void SetUp() override { S.FInterlocuteur->FConnectes = {KClient, KAutre}; }

  TRef<IInvocateurService> Callback(int32_t AIdent, int32_t AOptions) {
    TRef<IFabriqueInvocateursInterlocuteurs> LFabrique = InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
        Creer<TFabriqueInvocateursCommandesNotificationsCallbacks>(S.B(), 7u));
    TRef<IInvocateurService> L;
    LFabrique->CreerInvocateurCallback(L, S.FInterlocuteur, KClient, AIdent, AOptions);
    return L;
  }
  static void Invoquer(IInvocateurService& AInvocateur, int32_t AIndice, int32_t AOptions) {
    TypeOctets LResultat{1, 2};
    AInvocateur.Invoquer(LResultat, KService, static_cast<uint32_t>(AIndice), TypeOctets{5}, AOptions, true);
    EXPECT_TRUE(LResultat.empty());
  }
};

TEST_F(NotificationsParCommandes, UnCallbackSuitLeCommitEtSesCommandes) {
  // The extra flags make every call of this invoker a callback, its end included.
  TRef<IInvocateurService> LCallback = Callback(5, KOptionInvocationCallback | KOptionNotificationCible);
  ASSERT_TRUE(LCallback);
  EXPECT_EQ(LCallback->GetTypeDeClient(), 7);
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  S.FCopie.Eleve(10);
  Invoquer(*LCallback, 3, 0);
  S.FCopie.Salle(30);
  EXPECT_TRUE(C.FInterlocuteur->FRecus.empty());
  T->Commit();
  // Delivered after the pupil's creation and before the room's: "pupils/rooms" at delivery.
  EXPECT_EQ(C.FInterlocuteur->FRecus, TListe{"callback 5 3 " + std::to_string(0x102000) + " 1/0"});
  EXPECT_TRUE(C2.FInterlocuteur->FRecus.empty());
  EXPECT_EQ(C2.FCopie.Contenu(), S.FCopie.Contenu());
  EXPECT_EQ(C.FCopie.Contenu(), S.FCopie.Contenu());

  T = S.B().DebuterTransaction(false);
  Invoquer(*LCallback, 4, 0);
  T->Rollback();
  LCallback = nullptr;  // its end goes at once, outside a transaction
  EXPECT_EQ(C.FInterlocuteur->FRecus.back(), "fin 5");
  EXPECT_EQ(C.FInterlocuteur->FRecus.size(), 2u);
  EXPECT_TRUE(C2.FInterlocuteur->FRecus.empty());
}

TEST_F(NotificationsParCommandes, LaFabriqueNeSertQueLInterlocuteurDeLaBase) {
  TRef<IFabriqueInvocateursInterlocuteurs> LFabrique = InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursCommandesNotificationsCallbacks>(S.B(), 0u));
  TRef<IInvocateurService> L = CreerInvocateurNotifications(S.B(), 0u);
  LFabrique->CreerInvocateurCallback(L, C.FInterlocuteur, KClient, 1, 0);
  EXPECT_FALSE(L);
  LFabrique->CreerInvocateurCallback(L, nullptr, KClient, 1, 0);
  EXPECT_FALSE(L);
  EXPECT_EQ(C.FluxRecus(), 0u);
}

TEST_F(NotificationsParCommandes, LaDiffusionVaAuxInterlocuteursQuiAcceptent) {
  TRef<IInvocateurService> L = CreerInvocateurNotifications(S.B(), 3u);
  EXPECT_TRUE(L->GetSansReponse());
  struct Cas {
    const char* Nom;
    TypeIdInterlocuteurs Refus;
    TGUID Cible;
    int32_t Options;
    TListe PourC, PourC2;
  };
  const std::vector<Cas> LCas = {
      {"tous", {}, {}, 0, {"service 4 0/0"}, {"service 4 0/0"}},
      {"un refus", {KAutre}, {}, 0, {"service 4 0/0"}, {}},
      {"la cible seule", {}, KAutre, KOptionNotificationCible, {}, {"service 4 0/0"}},
      {"aucun", {KClient, KAutre}, {}, 0, {}, {}},
  };
  for (const Cas& X : LCas) {
    C.FInterlocuteur->FRecus.clear();
    C2.FInterlocuteur->FRecus.clear();
    S.FInterlocuteur->FRefus = X.Refus;
    S.FInterlocuteur->FCible = X.Cible;
    const size_t LAvant = C.FluxRecus();
    Invoquer(*L, 4, X.Options);
    EXPECT_EQ(C.FInterlocuteur->FRecus, X.PourC) << X.Nom;
    EXPECT_EQ(C2.FInterlocuteur->FRecus, X.PourC2) << X.Nom;
    // No recipient: no command at all.
    EXPECT_EQ(C.FluxRecus(), LAvant + (X.PourC.empty() && X.PourC2.empty() ? 0 : 1)) << X.Nom;
    // A target serves one notification.
    EXPECT_EQ(S.FInterlocuteur->FCible, (X.Options & KOptionNotificationCible) ? TGUID{} : X.Cible) << X.Nom;
  }
  // A rolled-back notification reaches nobody.
  S.FInterlocuteur->FRefus.clear();
  C.FInterlocuteur->FRecus.clear();
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  Invoquer(*L, 6, 0);
  T->Rollback();
  EXPECT_TRUE(C.FInterlocuteur->FRecus.empty());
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
