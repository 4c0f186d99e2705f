// What the tests of the broadcast share: a server copy of the test base that broadcasts its
// commits through its client/server invoker manager, and client copies that receive them
// in the same process; every copy has the block "NOTIFICATIONS" and an interlocutor that
// addresses and delivers notifications.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/LiaisonNotificationsLocale.h"
#include "model/basefiles/GestionNotificationsCommandesModifications.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"
#include "model/records/ZudDonneeNotification.h"

namespace qv::essai_diffusion {

using namespace essai_trans;

inline const TGUID KServeur = TGUID::De("{5E5E5E5E-0000-0000-0000-000000000001}");
inline const TGUID KClient = TGUID::De("{C1C1C1C1-0000-0000-0000-000000000002}");
inline const TGUID KAutre = TGUID::De("{C2C2C2C2-0000-0000-0000-000000000003}");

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

// The interlocutor of a copy: who it is, who is connected, its target; on a client it is
// also the notifier in force that delivers the notifications, recording them with AEtat().
class TInterlocuteurNotifEssai : public TAvecInterfaces<TInterlocuteur, IInterlocuteurNotifications>, public INotifieurCommandes {
public:
  explicit TInterlocuteurNotifEssai(const TGUID& AMoi) : TAvecInterfaces(0, nullptr, nullptr, false), FMoi(AMoi) {}
  TypeIdInterlocuteurs InterlocuteursConnectes() override { return FConnectes; }
  bool AccepteNotification(const TGUID& AId, int32_t AOptions) override {
    if ((AOptions & KOptionNotificationCible) && FCible != TGUID{}) return AId == FCible;
    return std::find(FRefus.begin(), FRefus.end(), AId) == FRefus.end();
  }
  TypeOctets DonneesAnnexes(int32_t) override { return {}; }
  TGUID Identite() override { return FMoi; }
  TGUID GetIdCible() override { return FCible; }
  void SetIdCible(const TGUID& AId) override { FCible = AId; }
  TGUID IdProxiesNotifieurSecondaire() override { return FIdProxies; }

  TGUID IdInterlocuteur() override { return FMoi; }
  void InvoquerService(const TGUID&, int32_t AIndice, const TypeOctets&, const TypeOctets&, int32_t) override {
    FRecus.push_back("service " + std::to_string(AIndice) + Etat());
  }
  void InvoquerCallback(uint32_t AIdent, int32_t AIndice, const TypeOctets&, int32_t AOptions) override {
    FRecus.push_back("callback " + std::to_string(AIdent) + " " + std::to_string(AIndice) + " " + std::to_string(AOptions) +
                     Etat());
  }
  void TerminerCallback(uint32_t AIdent) override { FRecus.push_back("fin " + std::to_string(AIdent)); }

  TGUID FMoi, FCible, FIdProxies;
  TypeIdInterlocuteurs FConnectes, FRefus;
  std::function<std::string()> FEtat;
  std::vector<std::string> FRecus;

private:
  std::string Etat() { return FEtat ? " " + FEtat() : std::string(); }
};

// One copy of the base with its invoker manager and interlocutor.
struct TCopieReseau {
  TGestionnaireInvocateursMultiplesCS FGest{geiAbandonner};
  TCopie FCopie;
  TInterlocuteurNotifEssai* FInterlocuteur;
  TRef<IInterlocuteur> FGarde;

  TCopieReseau(const TDossierEssai& ADossier, const std::string& ANom, const TGUID& AMoi)
      : FInterlocuteur(Creer<TInterlocuteurNotifEssai>(AMoi)), FGarde(InterfaceDe<IInterlocuteur>(FInterlocuteur)) {
    FCopie.FBase.reset();
    FCopie.FBase.reset(Creer<TBaseNotificationsEssai>(FCopie.FTables.get()));
    TRef<IResultat> R = FCopie.CreerBase(ADossier.Nom(ANom));
    if (R) throw Exception("Base d'essai non créée : " + R->GetMessage());
    TSetupBaseXi::AffecterInterlocuteur(*FCopie.FTables, FGarde, &FGest);
  }
  ~TCopieReseau() {
    FCopie.FBase.reset();
    FCopie.FTables.reset();
  }
  TBaseFichierEssai& B() { return FCopie.B(); }
};

// The server: its commits are written to its file and broadcast.
struct TServeurEssai : TCopieReseau {
  TServeurEssai(const TDossierEssai& ADossier, const TGUID& AMoi) : TCopieReseau(ADossier, "serveur", AMoi) {
    DefinirProxies(FGest);
    B().AffecterEcrivainCommandes(B().CreerEcrivainDirect(), InterfaceDe<INotifiantCommandesModifications>(
                                                                 Creer<TNotifiantCommandesModificationsNotificationsCS>(&FGest)));
    B().SetEcritureCommandesActive(true);
  }
};

// A client: receives the server's flows over a link in place of the network.
struct TClientEssai : TCopieReseau {
  TGestionNotificationsCommandesModifications* FReception;
  std::unique_ptr<TLiaisonNotificationsLocale<INotifieurCSCommandesModifications>> FLiaison;

  TClientEssai(const TDossierEssai& ADossier, const std::string& ANom, const TGUID& AMoi, TServeurEssai& AServeur)
      : TCopieReseau(ADossier, ANom, AMoi), FReception(Creer<TGestionNotificationsCommandesModifications>(B())) {
    FLiaison = std::make_unique<TLiaisonNotificationsLocale<INotifieurCSCommandesModifications>>(
        AServeur.FGest, AppelantNotifieurCSCommandesModifications(FGest));
    FInterlocuteur->FEtat = [this] {
      return std::to_string(FCopie.FTables->FEleves->NombreArticles()) + "/" +
             std::to_string(FCopie.FTables->FSalles->NombreArticles());
    };
  }
  ~TClientEssai() { FLiaison.reset(); }
  size_t FluxRecus() const { return FLiaison->Requetes().size(); }
};

}  // namespace qv::essai_diffusion
