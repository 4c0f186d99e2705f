// Notifications between two sides in one process, in place of the network: a call of
// interface I multicast on the server side's manager is laid into bytes by a proxy made
// from the declared notification proxy of I, as for the wire, and rebuilt on the client
// side, which hands it to its calling interface (usually the client manager's multicast).
#pragma once

#include <exception>
#include <string>

#include "comm/invocation/DeclProxyNotification.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

template <class I>
class TLiaisonNotificationsLocale {
public:
  // Raises EProxyNonRecense_GraveNePasIgnorer when I has no declared proxy on AServeur.
  TLiaisonNotificationsLocale(TGestionnaireInvocateursMultiplesCS& AServeur, TRef<I> AAppelantClient) : FServeur(AServeur) {
    const TRef<IAvecInfoServiceInvocable> LDecl = Interroger<IAvecInfoServiceInvocable>(AServeur.ListeProxies().GetProxy(I::IID));
    if (!LDecl) LeverProxyNonRecense(I::IID);
    TRef<IInfoServiceInvocable> LInfo = LDecl->GetInfoServiceInvocable();
    FStub = std::make_unique<TStubServiceInvocable<I>>(std::move(AAppelantClient), LInfo);
    FProxy = CreerProxyServiceInvocable<I>(LInfo, [this](int32_t AIndice, uint32_t AOptions, const TypeOctets& ARequete) {
      return Transporter(AIndice, AOptions, ARequete);
    });
    FServeur.GetInvocateur<I>()->Abonner(FProxy);
  }
  ~TLiaisonNotificationsLocale() { FServeur.GetInvocateur<I>()->Desabonner(FProxy); }
  TLiaisonNotificationsLocale(const TLiaisonNotificationsLocale&) = delete;
  TLiaisonNotificationsLocale& operator=(const TLiaisonNotificationsLocale&) = delete;

  // The requests as they crossed, oldest first.
  const std::vector<TypeOctets>& Requetes() const { return FRequetes; }

private:
  // What the client raises travels back as bytes and is raised again on the server side.
  TypeOctets Transporter(int32_t AIndice, uint32_t AOptions, const TypeOctets& ARequete) {
    FRequetes.push_back(ARequete);
    std::string LErreur;
    try {
      return FStub->Servir(AIndice, AOptions, ARequete, TFSTout::Instance());
    } catch (const std::exception& E) {
      LErreur = ExceptionEnOctets(E);
    }
    ExceptionDepuisOctets(LErreur)->Lever();
    return {};
  }

  TGestionnaireInvocateursMultiplesCS& FServeur;
  std::unique_ptr<TStubServiceInvocable<I>> FStub;
  TRef<I> FProxy;
  std::vector<TypeOctets> FRequetes;
};

}  // namespace qv
