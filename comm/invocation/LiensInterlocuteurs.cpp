#include "comm/invocation/LiensInterlocuteurs.h"

#include <algorithm>

#include "core/base/Exceptions.h"

namespace qv {

void LierInterlocuteurs(IInterlocuteurRoutable* A, IInterlocuteurRoutable* B) {
  if (!A || !B || !A->AccepteLien(B) || !B->AccepteLiens()) return;
  A->AjouterRoute(B);
  B->AjouterRoute(A);
}

void DelierInterlocuteurs(IInterlocuteurRoutable* A, IInterlocuteurRoutable* B) {
  if (!A || !B) return;
  A->RetirerRoute(B);
  B->RetirerRoute(A);
}

IInterlocuteurRoutable* InterlocuteurDeGenreObligatoire(IInterlocuteurRoutable* AInterlocuteur, int32_t AGenre) {
  if (AInterlocuteur)
    for (IInterlocuteurRoutable* L : AInterlocuteur->Routes())
      if ((L->Genre() & AGenre) != 0) return L;
  throw Exception("Interlocuteur non trouvé.");
}

TInterlocuteurLocal::~TInterlocuteurLocal() {
  // A copy: each peer removes its route back to us while we walk ours.
  for (IInterlocuteurRoutable* L : std::vector<IInterlocuteurRoutable*>(FRoutes)) L->RetirerRoute(this);
}

void TInterlocuteurLocal::AttacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
  if (AGestionnaire && std::find(FAttaches.begin(), FAttaches.end(), AGestionnaire) == FAttaches.end())
    FAttaches.push_back(AGestionnaire);
}

void TInterlocuteurLocal::DetacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
  std::erase(FAttaches, AGestionnaire);
  FGestionnaireCS.ListeProxies().Vider();
}

void TInterlocuteurLocal::AjouterRoute(IInterlocuteurRoutable* AAutre) {
  if (std::find(FRoutes.begin(), FRoutes.end(), AAutre) == FRoutes.end()) FRoutes.push_back(AAutre);
}

void TInterlocuteurLocal::RetirerRoute(IInterlocuteurRoutable* AAutre) { std::erase(FRoutes, AAutre); }

void TInterlocuteurLocal::Abonner(TRef<IAbonneInterlocuteur> AAbonne) { AjouterAbonne(FAbonnes, std::move(AAbonne)); }

void TInterlocuteurLocal::Desabonner(IAbonneInterlocuteur* AAbonne) { RetirerAbonne(FAbonnes, AAbonne); }

void TInterlocuteurLocal::Connecter(const TGUID& AId) {
  if (AId.EstNul() || std::find(FConnectes.begin(), FConnectes.end(), AId) != FConnectes.end()) return;
  FConnectes.push_back(AId);
}

void TInterlocuteurLocal::Deconnecter(const TGUID& AId) {
  if (std::erase(FConnectes, AId) == 0) return;
  // A copy: a subscriber may leave while it is told.
  for (const TRef<IAbonneInterlocuteur>& L : std::vector<TRef<IAbonneInterlocuteur>>(FAbonnes)) L->SurSuppressionIdentifiantImage(AId);
}

TypeIdInterlocuteurs TInterlocuteurLocal::Destinataires(uint32_t AFlags) {
  TypeIdInterlocuteurs LDestinataires;
  const std::vector<TRef<IAbonneInterlocuteur>> LAbonnes = FAbonnes;
  for (const TGUID& LId : TypeIdInterlocuteurs(FConnectes)) {
    bool LLivrer = true;
    for (const TRef<IAbonneInterlocuteur>& L : LAbonnes) L->SurEnvoiNotification(nullptr, LId, static_cast<int32_t>(AFlags), LLivrer);
    if (LLivrer) LDestinataires.push_back(LId);
  }
  return LDestinataires;
}

}  // namespace qv
