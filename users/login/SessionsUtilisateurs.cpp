#include "users/login/SessionsUtilisateurs.h"

#include <algorithm>

namespace qv {

TRef<ISessionUtilisateur> TGestionSessionsServeur::Ouvrir(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                         uint32_t ANumeroUtilisateur) {
  TQui* LQui = ANumeroUtilisateur != 0 ? Creer<TQuiUTI>(ANumeroUtilisateur) : nullptr;
  TRef<ISessionUtilisateur> L = InterfaceDe<ISessionUtilisateur>(Creer<TSessionServeur>(AIdSession, AIdInterlocuteur, LQui));
  if (!FSessions.contains(AIdSession)) FOrdre.push_back(AIdSession);
  FSessions[AIdSession] = L;
  for (const auto& A : std::vector<TRef<INotifSession>>(FAbonnes)) A->NouvelleSession(L.Get());
  return L;
}

void TGestionSessionsServeur::Fermer(const TGUID& AIdSession) {
  const auto It = FSessions.find(AIdSession);
  if (It == FSessions.end()) return;
  const TRef<ISessionUtilisateur> L = It->second;
  for (const auto& A : std::vector<TRef<INotifSession>>(FAbonnes)) A->FermetureSession(L.Get());
  FSessions.erase(AIdSession);
  std::erase(FOrdre, AIdSession);
  if (FCourante == L) FCourante = nullptr;
}

TRef<ISessionUtilisateur> TGestionSessionsServeur::SessionDInterlocuteur(const TGUID& AIdInterlocuteur) {
  if (AIdInterlocuteur.EstNul()) return nullptr;
  for (const TGUID& G : FOrdre)
    if (const TRef<IIdentiteSessionUtilisateur> L = Interroger<IIdentiteSessionUtilisateur>(FSessions[G]);
        L && L->GetIdInterlocuteur() == AIdInterlocuteur)
      return FSessions[G];
  return nullptr;
}

std::vector<TypeAffichageSession> TGestionSessionsServeur::ListeAffichage(TypeFiltresAffSession AFiltres) {
  std::vector<TypeAffichageSession> L;
  for (const TGUID& G : FOrdre) {
    const auto* S = dynamic_cast<const TSessionServeur*>(FSessions[G].Get());
    if (!S) continue;
    if (AFiltres.Contient(S->Affichage.ClientHttp ? FAS_ClientHttp : FAS_ClientExecutable)) L.push_back(S->Affichage);
  }
  return L;
}

TRef<ISessionUtilisateur> TServiceInvocableAvecSession::SessionAppelant() const {
  return FSessions ? FSessions->SessionDInterlocuteur(IdAppelant()) : nullptr;
}

TRef<ISessionUtilisateur> TServiceInvocableAvecSession::SessionObligatoire() const {
  TRef<ISessionUtilisateur> L = SessionAppelant();
  if (!L) throw EExceptionDroitsInsuffisants("Droits insuffisants");
  return L;
}

TRef<IInterface> TServiceInvocableAvecSession::ExtensionSession(const TGUID& AGuid) const {
  const TRef<IExtensionsSession> L = Interroger<IExtensionsSession>(SessionAppelant());
  if (!L) return nullptr;
  TRef<IInterface> R;
  if (L->Extensions(1).TryGetNonType(AGuid, R)) return R;
  if (L->Extensions(0).TryGetNonType(AGuid, R)) return R;
  return nullptr;
}

void TServiceInvocableAvecSession::VerifierDroitAdministrationMetier() const {
  SessionObligatoire();
  const TRef<IDroitsAdministrationMetier> L = ExtensionSession<IDroitsAdministrationMetier>();
  if (!L || !L->ADroit(KDroitAdministrationMetier)) throw EExceptionDroitsInsuffisants("Droits insuffisants");
}

TRef<ISessionUtilisateur> TGestionSessionsServeur::Session(const TGUID& AIdSession) {
  const auto It = FSessions.find(AIdSession);
  return It == FSessions.end() ? nullptr : It->second;
}

void TGestionSessionsServeur::AjouterAbonne(INotifSession* AAbonne) {
  if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), TRef<INotifSession>(AAbonne)) == FAbonnes.end())
    FAbonnes.emplace_back(AAbonne);
}

void TGestionSessionsServeur::RetirerAbonne(INotifSession* AAbonne) { std::erase(FAbonnes, TRef<INotifSession>(AAbonne)); }

}  // namespace qv
