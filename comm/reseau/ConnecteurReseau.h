// The network connector: the transport side of an interlocutor that talks through a TCP
// client/server object. It answers the interlocutor's questions about the object's state and
// carries its messages to it, refusing to send on a closed connection.
#pragma once

#include <string>

#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/reseau/ClientServeur.h"

namespace qv {

inline constexpr char KMessageEnvoiConnexionClose[] = "Tentative d'envoi sur connexion close";

struct IConnecteurReseau : IConnecteurInterlocuteur {
  QV_INTERFACE("{9E40F909-A02D-4200-8C84-57E15CC3C5C3}");
  virtual TRef<ICommuniquantReseau> GetCommuniquant() = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  virtual void EnvoyerMessage(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                              int32_t AAutorisations, const TypeOctets& ADonnees) = 0;
  virtual void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) = 0;
};

class TConnecteurReseau : public TAvecInterfaces<TObjetInterfacable, IConnecteurReseau> {
public:
  TConnecteurReseau(TRef<ICommuniquantReseau> ACommuniquant, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique);

  bool EstActif() override { return FCommuniquant->GetActif(); }
  void Activer(bool AValeur) override { FCommuniquant->SetActif(AValeur); }
  TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }
  TRef<ICommuniquantReseau> GetCommuniquant() override { return FCommuniquant; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FCommuniquant->GetGestionnaireEvenements(); }
  // Notifications and callbacks are lost silently on an inactive object; anything else
  // raises EAbort, as does a send that closed the connection.
  void EnvoyerMessage(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                      const TypeOctets& ADonnees) override;
  void DeconnecterDeForce(int32_t AIdentConnexion, TypeInformationsFermetureCanal AInformations, const std::string& AMessage) override {
    FCommuniquant->DeconnecterDeForce(AIdentConnexion, AInformations, AMessage);
  }

protected:
  // The interlocutor asks for the parent interface.
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  TRef<ICommuniquantReseau> FCommuniquant;
  TRef<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

}  // namespace qv
