// The service through which a secondary server that relays clients shares their logins with
// this server: a relayed client's interlocutor takes over the token the secondary server
// holds, and the secondary server closes the sessions of the tokens it holds.
#pragma once

#include <functional>

#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "comm/tcp/ServicesLogin.h"
#include "users/login/GestionJetonsLogin.h"
#include "users/login/GestionSessionsUtilisateurs.h"

namespace qv {

class TServiceLoginClientsServeursSecondaires : public TAvecInterfaces<TServiceInvocable, IServiceLoginClientsServeursSecondaires> {
public:
  // AInterlocuteur: the interlocutor whose proxies hold this service (not held), on which the
  // new holders are watched; AAppelant: the interlocutor that sent the call being served.
  TServiceLoginClientsServeursSecondaires(TListeProxiesServicesInvocables* AListeProxies, IInterlocuteur* AInterlocuteur,
                                          std::function<TGUID()> AAppelant, TRef<IGestionJetonsLogin> AJetons,
                                          TRef<IGestionSessionsUtilisateurs> ASessions)
      : TAvecInterfaces(AListeProxies),
        FInterlocuteur(AInterlocuteur),
        FAppelant(std::move(AAppelant)),
        FJetons(std::move(AJetons)),
        FSessions(std::move(ASessions)) {}

  // Only the caller's own token moves; another's is left as it is.
  void PartagerJetonLogin(const TGUID& ANouvelIdInterlocuteurLogin, const TGUID& AJetonLogin) override;
  // Only a token whose session the caller holds is dropped.
  void FermerSessionUtilisateurDId(const TGUID& AJetonLogin) override;

protected:
  void DefinirProxies() override;

private:
  TRef<IInterlocuteur> Interlocuteur() const { return TRef<IInterlocuteur>(FInterlocuteur); }

  IInterlocuteur* FInterlocuteur;
  std::function<TGUID()> FAppelant;
  TRef<IGestionJetonsLogin> FJetons;
  TRef<IGestionSessionsUtilisateurs> FSessions;
};

}  // namespace qv
