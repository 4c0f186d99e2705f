// What the tests of the broadcast share: a server copy of the test base whose interlocutor
// broadcasts its commits, and client copies tied to it over links, each with its own
// interlocutor and its image of the server's as the notifier in force; every copy has the
// block "NOTIFICATIONS". The clients record what reaches them, with their content then.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "comm/invocation/InterlocuteurEssai_test.h"
#include "model/basefiles/GestionNotificationsCommandesModifications.h"
#include "model/basefiles/InvocateurCommandeNotification.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"
#include "model/records/ZudDonneeNotification.h"

namespace qv {

// A notification of the test base that travels with its commits; the second method is for
// the interlocutor's current target only.
QV_INTERFACE_INVOCABLE(INotifEssaiCommandes, "{93E1C7A5-2F48-4B06-8D3A-61C0B9E47F12}", (void, Signaler, (int32_t, AValeur)),
                       (void, SignalerCible, (int32_t, AValeur)));

namespace essai_diffusion {

using namespace essai_trans;
using TListe = std::vector<std::string>;

class TBaseNotificationsEssai : public TBaseFichierEssai {
public:
  explicit TBaseNotificationsEssai(TBaseEssai* ABaseXi) : TBaseFichierEssai(ABaseXi), FTablesNotif(ABaseXi) {}

protected:
  void DeclarerZudDonnees() override {
    TBaseFichierEssai::DeclarerZudDonnees();
    AjouterZudDonnee(std::make_unique<TDonneeZud>(Creer<TZudDonneeNotification>(TRef<IInfosZurUriz>(this), FTablesNotif)));
  }

private:
  TBaseEssai* FTablesNotif;
};

// The server's declaration of the test notification, on the invoker of its base's commands.
class TDeclNotifEssaiCommandes : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<INotifEssaiCommandes>();
    LInfo->ChercherMethode("SignalerCible")->AutorisationsSpeciales = AUT_NotifCibleDefinie;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, true)));
  }
};

// One copy of the base with its interlocutor.
struct TCopieReseau {
  TRef<IAttente> FAttente{Creer<test::TAttenteEssai>()};
  TCopie FCopie;
  TRef<IInterlocuteur> FInterlocuteur;

  TCopieReseau(const TDossierEssai& ADossier, const std::string& ANom)
      : FInterlocuteur(Creer<TInterlocuteur>(KFonctionsInterlocuteurBase, test::Connecteur(KTypeClientServeurReseau, FAttente), nullptr,
                                             false)) {
    FCopie.FBase.reset();
    FCopie.FBase.reset(Creer<TBaseNotificationsEssai>(FCopie.FTables.get()));
    TRef<IResultat> R = FCopie.CreerBase(ADossier.Nom(ANom));
    if (R) throw Exception("Base d'essai non créée : " + R->GetMessage());
    B().AffecterInterlocuteur(FInterlocuteur);
  }
  ~TCopieReseau() {
    FCopie.FBase.reset();
    FCopie.FTables.reset();
    FInterlocuteur->SetConnecte(false);
  }
  TBaseFichierEssai& B() { return FCopie.B(); }
  TGestionnaireInvocateursMultiplesCS& Gest() { return FInterlocuteur->GetGestionnaireInvocateursMultiplesCS(); }
  std::string Etat() {
    return std::to_string(FCopie.FTables->FEleves->NombreArticles()) + "/" + std::to_string(FCopie.FTables->FSalles->NombreArticles());
  }
};

// The server: its commits are written to its file and broadcast to its peers.
struct TServeurEssai : TCopieReseau {
  explicit TServeurEssai(const TDossierEssai& ADossier) : TCopieReseau(ADossier, "serveur") {
    DefinirProxies(Gest(), CreerInvocateurNotificationInterlocuteur(FInterlocuteur.Get(), KTypeClientServeurReseau));
    Creer<TDeclNotifEssaiCommandes>(&Gest(), CreerInvocateurNotifications(B(), 3u));
    B().AffecterEcrivainCommandes(B().CreerEcrivainDirect(), InterfaceDe<INotifiantCommandesModifications>(
                                                                 Creer<TNotifiantCommandesModificationsNotificationsCS>(&Gest())));
    B().SetEcritureCommandesActive(true);
  }
};

// What a client receives of the test notification and of its callbacks, with its content.
class TRecepteurEssai : public TAvecInterfaces<TObjetInterfacable, INotifEssaiCommandes, IAbonneReponseServiceInvocable> {
public:
  explicit TRecepteurEssai(std::function<std::string()> AEtat) : TAvecInterfaces(true), FEtat(std::move(AEtat)) {}
  void Signaler(int32_t AValeur) override { Recus.push_back("service " + std::to_string(AValeur) + " " + FEtat()); }
  void SignalerCible(int32_t AValeur) override { Recus.push_back("cible " + std::to_string(AValeur) + " " + FEtat()); }
  void SurReponse(uint32_t AIndiceMethode, TRef<IContexteSerialisation>, const TypeOctets&, int32_t AOptions) override {
    Recus.push_back("callback " + std::to_string(IdCallback) + " " + std::to_string(AIndiceMethode) + " " + std::to_string(AOptions) +
                    " " + FEtat());
  }
  void SurException(std::exception_ptr) override {}
  void SurFin(bool, const std::string&) override { Recus.push_back("fin " + std::to_string(IdCallback)); }
  TListe Recus;
  int32_t IdCallback = 0;

private:
  std::function<std::string()> FEtat;
};

// A client: tied to the server over a link; its image of the server's interlocutor is its
// notifier in force, through which the flows and notifications arrive.
struct TClientEssai : TCopieReseau {
  std::unique_ptr<test::TLienEssai> FLien;
  TRef<IInterlocuteur> FImage;
  TGestionNotificationsCommandesModifications* FReception = nullptr;
  TRef<TRecepteurEssai> FRecepteur;

  TClientEssai(const TDossierEssai& ADossier, const std::string& ANom, TServeurEssai& AServeur) : TCopieReseau(ADossier, ANom) {
    FLien = std::make_unique<test::TLienEssai>(AServeur.FInterlocuteur.Get(), FInterlocuteur.Get());
    static_cast<TInterlocuteur*>(AServeur.FInterlocuteur.Get())->DeclarerConnexion(FLien->X);
    static_cast<TInterlocuteur*>(FInterlocuteur.Get())->DeclarerConnexion(FLien->Y);
    FImage = test::ImageDe(FInterlocuteur.Get(), AServeur.FInterlocuteur->GetIdentifiant());
    if (!FImage) throw Exception("Image du serveur absente");
    // As when it fetched the base: the server sends it the base's commands.
    AServeur.B().AjouterCibleCommandes(Identite());
    B().AffecterNotifieurSecondaire(FImage);
    FImage->ChargerProxies(&Gest());
    FReception = Creer<TGestionNotificationsCommandesModifications>(B());
    FRecepteur = TRef<TRecepteurEssai>(Creer<TRecepteurEssai>([this] { return Etat(); }));
    Gest().GetInvocateur<INotifEssaiCommandes>()->Abonner(TRef<INotifEssaiCommandes>(FRecepteur.Get()));
    FRecepteur->IdCallback = FImage->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(FRecepteur.Get()));
  }
  ~TClientEssai() {
    Gest().GetInvocateur<INotifEssaiCommandes>()->Desabonner(TRef<INotifEssaiCommandes>(FRecepteur.Get()));
    B().AffecterNotifieurSecondaire(nullptr);
    FImage->DechargerProxies(&Gest());
  }
  // The identifier under which the server knows this client's side.
  TGUID Identite() const { return FImage->GetIdentifiant(); }
  const TListe& Recus() const { return FRecepteur->Recus; }
  // The flows the server sent to this client, as they crossed the link.
  std::vector<TypeOctets> Flux() const {
    std::vector<TypeOctets> L;
    for (const test::TypeMessageEssai& M : FLien->X->Messages) {
      if ((M.Autorisations & AUT_Notification) == 0 || M.Donnees.size() < 28) continue;
      TGUID LService;
      std::memcpy(&LService, M.Donnees.data(), 16);
      if (!(LService == INotifieurCSCommandesModifications::IID)) continue;
      int32_t P = 0;
      std::memcpy(&P, M.Donnees.data() + 20, 4);
      // The parameters: the open array (count, bytes), then the emitter's GUID.
      L.emplace_back(M.Donnees.begin() + 28 + 4, M.Donnees.begin() + 28 + P - 16);
    }
    return L;
  }
  size_t FluxRecus() const { return Flux().size(); }
};

}  // namespace essai_diffusion
}  // namespace qv
