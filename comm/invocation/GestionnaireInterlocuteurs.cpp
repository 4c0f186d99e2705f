#include "comm/invocation/GestionnaireInterlocuteurs.h"

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs() { Vider(); }

void TGestionnaireInterlocuteurs::Publier(TRef<IInterlocuteur> AInterlocuteur) {
  const int32_t F = AInterlocuteur->GetFonctions();
  for (const TRef<IInterlocuteur>& L : FInterlocuteurs)
    if ((L->GetFonctions() & F) != 0) throw Exception("Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions.");
  FInterlocuteurs.push_back(std::move(AInterlocuteur));
}

TRef<IInterlocuteur> TGestionnaireInterlocuteurs::InterlocuteurPublie(int32_t AFonctions) {
  for (const TRef<IInterlocuteur>& L : FInterlocuteurs)
    if ((L->GetFonctions() & AFonctions) != 0) return L;
  return nullptr;
}

void TGestionnaireInterlocuteurs::Vider() {
  const TypeInterlocuteurs L = std::move(FInterlocuteurs);
  FInterlocuteurs.clear();
  for (const TRef<IInterlocuteur>& I : L) {
    I->SetConnecte(false);
    I->SetGestionDonneesAnnexes(nullptr);
  }
}

TRef<IInterlocuteur> InterlocuteurPublic(int32_t AFonctions) {
  TRef<IGestionnaireInterlocuteurs> L;
  if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(L) || !L) return nullptr;
  return L->InterlocuteurPublie(AFonctions);
}

TRef<IInterlocuteur> InterlocuteurPublicObligatoire(int32_t AFonctions) {
  TRef<IInterlocuteur> L = InterlocuteurPublic(AFonctions);
  if (!L) throw Exception(KMessageInterlocuteurNonTrouve);
  return L;
}

TRef<IInterlocuteur> InterlocuteurPublicOuAccessible(int32_t AFonctions, int32_t AFonctionsVia) {
  if (TRef<IInterlocuteur> L = InterlocuteurPublic(AFonctions)) return L;
  const TRef<IInterlocuteur> V = InterlocuteurPublic(AFonctionsVia);
  return V ? TrouverInterlocuteurConnecte(V.Get(), AFonctions) : nullptr;
}

TRef<IInterlocuteur> InterlocuteurPublicOuAccessibleObligatoire(int32_t AFonctions, int32_t AFonctionsVia) {
  TRef<IInterlocuteur> L = InterlocuteurPublicOuAccessible(AFonctions, AFonctionsVia);
  if (!L) throw Exception(KMessageInterlocuteurNonTrouve);
  return L;
}

}  // namespace qv
