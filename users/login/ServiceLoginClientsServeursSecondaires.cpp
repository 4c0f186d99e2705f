#include "users/login/ServiceLoginClientsServeursSecondaires.h"

#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"

namespace qv {

void TServiceLoginClientsServeursSecondaires::DefinirProxies() {
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
      TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceLoginClientsServeursSecondaires>(), -1, false)));
}

void TServiceLoginClientsServeursSecondaires::PartagerJetonLogin(const TGUID& ANouvelIdInterlocuteurLogin, const TGUID& AJetonLogin) {
  if (AJetonLogin.EstNul()) return;
  const TGUID LAppelant = FAppelant();
  // Both managers move the token only from the interlocutor that holds it.
  FJetons->PartagerJeton(LAppelant, ANouvelIdInterlocuteurLogin, Interlocuteur(), AJetonLogin);
  FSessions->PartagerJeton(LAppelant, ANouvelIdInterlocuteurLogin, Interlocuteur(), AJetonLogin);
}

void TServiceLoginClientsServeursSecondaires::FermerSessionUtilisateurDId(const TGUID& AJetonLogin) {
  if (AJetonLogin.EstNul()) return;
  const TGUID LAppelant = FAppelant();
  const TRef<ISessionUtilisateur> LSession = FSessions->TrouverSession(AJetonLogin);
  if (!LSession || !(LSession->IdInterlocuteur() == LAppelant)) return;
  FJetons->SupprimerJeton(AJetonLogin, Interlocuteur());
  FSessions->FermerSessionClient(AJetonLogin, LAppelant, Interlocuteur());
}

}  // namespace qv
