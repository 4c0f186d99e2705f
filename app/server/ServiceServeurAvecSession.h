// Base of the server's own invocable services: the caller's session is the current one
// (the login token of the call made it so), the caller's interlocutor is the source of the
// call being served.
#pragma once

#include <functional>

#include "users/login/BaseXiAvecSession.h"
#include "users/login/DroitsAdministrationMetier.h"

namespace qv {

// The caller of the call being served: the interlocutor that sent it.
using TypeAppelantCourant = std::function<TGUID()>;

class TServiceServeurAvecSession : public TServiceInvocableAvecSession {
public:
  TServiceServeurAvecSession(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                             TypeAppelantCourant AAppelant)
      : TServiceInvocableAvecSession(AListeProxies, ASessions ? ASessions->AccesseurSessionCourante() : nullptr),
        FSessions(std::move(ASessions)),
        FAppelant(std::move(AAppelant)) {}

protected:
  TGUID IdAppelant() const { return FAppelant ? FAppelant() : TGUID{}; }
  // The caller's session; "Droits insuffisants" when the call runs in no user's session.
  TRef<ISessionUtilisateur> SessionObligatoire() const {
    TRef<ISessionUtilisateur> L = SessionCourante();
    if (!L || L->Genre() == gsApplicative) throw EExceptionDroitsInsuffisants(KMessageDroitsInsuffisants);
    return L;
  }
  void VerifierDroitAdministrationMetier() const { qv::VerifierDroitAdministrationMetier(SessionObligatoire().Get()); }
  IGestionSessionsUtilisateurs* Sessions() const { return FSessions.Get(); }

private:
  TRef<IGestionSessionsUtilisateurs> FSessions;
  TypeAppelantCourant FAppelant;
};

}  // namespace qv
