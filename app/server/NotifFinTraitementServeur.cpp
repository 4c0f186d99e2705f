#include "app/server/NotifFinTraitementServeur.h"

#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"

namespace qv {

namespace {
class TRelaisFinTraitement : public TAvecInterfaces<TObjetInterfacable, INotifFinTraitementServeur> {
public:
  explicit TRelaisFinTraitement(INotifFinTraitementServeur* ACible) : TAvecInterfaces(true), FCible(ACible) {}
  void SignalerFinTraitement(const TGUID& AId) override {
    if (FCible) FCible->SignalerFinTraitement(AId);
  }
  void SignalerErreur(const TGUID& AId, const std::string& AMessage, const std::string& ATitre, TypeOptionsErreur AOptions) override {
    if (FCible) FCible->SignalerErreur(AId, AMessage, ATitre, AOptions);
  }
  INotifFinTraitementServeur* FCible;  // not counted: cleared when the waiter goes
};
}  // namespace

TAbonneNotifCPFinTraitementServeur::TAbonneNotifCPFinTraitementServeur(const TGUID& AId, TypeInvocateurFinTraitement AInvocateur)
    : TAvecInterfaces(true), FId(AId), FInvocateur(std::move(AInvocateur)) {
  if (!FInvocateur) return;
  FRelais = InterfaceDe<INotifFinTraitementServeur>(Creer<TRelaisFinTraitement>(this));
  FInvocateur->Abonner(FRelais);
}

TAbonneNotifCPFinTraitementServeur::~TAbonneNotifCPFinTraitementServeur() {
  if (!FRelais) return;
  static_cast<TRelaisFinTraitement*>(FRelais.Get())->FCible = nullptr;
  FInvocateur->Desabonner(FRelais);
}

void TAbonneNotifCPFinTraitementServeur::SurErreur(const std::string& AMessageErreur, const std::string& ATitreErreur,
                                                   TypeOptionsErreur AOptions) {
  FTermine = true;
  FSucces = false;
  FMessageErreur = AMessageErreur;
  FTitreErreur = ATitreErreur;
  FOptionsErreur = AOptions;
}

void TAbonneNotifCPFinTraitementServeur::SurFin() {
  FTermine = true;
  FSucces = true;
}

void TNotifCSFinTraitementServeur::DefinirProxies() {
  DeclarerProxy(TRef<IProxyServiceInvocable>(
      Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<INotifFinTraitementServeur>(), -1, true)));
}

}  // namespace qv
