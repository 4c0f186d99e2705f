#include "app/server/SessionsServeur.h"

#include <algorithm>

namespace qv {

TRef<ISessionUtilisateur> TGestionSessionsServeur::Ouvrir(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                         uint32_t ANumeroUtilisateur) {
  TQui* LQui = ANumeroUtilisateur != 0 ? Creer<TQuiUTI>(ANumeroUtilisateur) : nullptr;
  TRef<ISessionUtilisateur> L = InterfaceDe<ISessionUtilisateur>(Creer<TSessionServeur>(AIdSession, AIdInterlocuteur, LQui));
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
  if (FCourante == L) FCourante = nullptr;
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
