// The end of server work that finishes after the request that started it: the waiter
// subscribes, under the GUID of the work, to the notification of its end; the worker signals
// the end or an error for that GUID, directly to its paired waiter or through the multicast,
// which also carries it to remote parties once its proxy is declared.
#pragma once

#include <string>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/vocabulary/Http.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

QV_INTERFACE_INVOCABLE(INotifFinTraitementServeur, "{6EBF3963-D673-4F22-A383-451199ED7962}",
                       (void, SignalerFinTraitement, (const TGUID&, AId)),
                       (void, SignalerErreur, (const TGUID&, AId), (const std::string&, AMessageErreur),
                        (const std::string&, ATitrErreur), (TypeOptionsErreur, AOptionsErreur)));

using TypeInvocateurFinTraitement = TRef<IInvocateurMultiple<INotifFinTraitementServeur>>;

// Waits for the work AId; the last signal for that GUID wins. It listens until it is freed.
class TAbonneNotifCPFinTraitementServeur : public TAvecInterfaces<TObjetInterfacable, INotifFinTraitementServeur> {
public:
  TAbonneNotifCPFinTraitementServeur(const TGUID& AId, TypeInvocateurFinTraitement AInvocateur);
  ~TAbonneNotifCPFinTraitementServeur() override;

  void SignalerFinTraitement(const TGUID& AId) override {
    if (AId == FId) SurFin();
  }
  void SignalerErreur(const TGUID& AId, const std::string& AMessage, const std::string& ATitre, TypeOptionsErreur AOptions) override {
    if (AId == FId) SurErreur(AMessage, ATitre, AOptions);
  }

  const TGUID& Id() const { return FId; }
  const std::string& MessageErreur() const { return FMessageErreur; }
  const std::string& TitreErreur() const { return FTitreErreur; }
  TypeOptionsErreur OptionsErreur() const { return FOptionsErreur; }
  bool Succes() const { return FSucces; }
  bool Termine() const { return FTermine; }

protected:
  virtual void SurErreur(const std::string& AMessageErreur, const std::string& ATitreErreur, TypeOptionsErreur AOptions);
  virtual void SurFin();

private:
  TGUID FId;
  std::string FMessageErreur;
  std::string FTitreErreur;
  TypeOptionsErreur FOptionsErreur;
  bool FSucces = false;
  bool FTermine = false;
  TypeInvocateurFinTraitement FInvocateur;
  // What the multicast holds: a relay back to this waiter, so that the waiter is not kept
  // alive by its own subscription.
  TRef<INotifFinTraitementServeur> FRelais;
};

// The worker's end, paired with its waiter by AffecterNotification.
class TAbonneNotifCPFinTraitementServeurMetier : public TObjetInterfacable {
public:
  explicit TAbonneNotifCPFinTraitementServeurMetier(const TGUID& AId) : TObjetInterfacable(true), FId(AId) {}
  void AffecterNotification(TRef<INotifFinTraitementServeur> ANotification) { FNotification = std::move(ANotification); }
  // Nothing without a target.
  void SignalerFinTraitement(const TGUID& AId) {
    if (FNotification) FNotification->SignalerFinTraitement(AId);
  }
  void SignalerFin() { SignalerFinTraitement(FId); }
  bool EstConcerne(const TGUID& AId) const { return AId == FId; }
  const TGUID& Id() const { return FId; }

private:
  TRef<INotifFinTraitementServeur> FNotification;
  TGUID FId;
};

// Declares the notification proxy of INotifFinTraitementServeur on a client/server manager.
class TNotifCSFinTraitementServeur : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override;
};

}  // namespace qv
