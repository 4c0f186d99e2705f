#include "app/server/ServeurDonneesTcp.h"

namespace qv {

TVxServeurDonnees::TVxServeurDonnees() : TAvecInterfaces(true), FInvocateurs(geiAbandonner) {}

void TVxServeurDonnees::Activer(const TypeContexteActivation& AContexte, bool AForcer) {
  if (FActif) return;
  if (!AForcer) FInvocateurs.Invocateur<TEvenementQueryActivation>()(AContexte);
  Changer(true);
}

void TVxServeurDonnees::Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer) {
  if (!FActif) return;
  if (!AForcer) FInvocateurs.Invocateur<TEvenementQueryDesactivation>()(AContexte);
  FInvocateurs.Invocateur<TEvenementDesactivationImminente>()(AContexte.Motif);
  Changer(false);
}

void TVxServeurDonnees::Changer(bool AActif) {
  const bool LAvant = FActif;
  FInvocateurs.Invocateur<TEvenementChangementActivation>()(ECA_Pre, LAvant, AActif);
  FActif = AActif;
  FInvocateurs.Invocateur<TEvenementChangementActivation>()(ECA_Post, LAvant, AActif);
  FInvocateurs.Invocateur<TEvenementChangementActivationTcp>()(AActif);
}

TypeInfosHoteServeur TVxServeurDonnees::InfosHote() {
  TypeInfosHoteServeur L;
  if (FCallbackInfosHote) FCallbackInfosHote(L);
  return L;
}

void TVxServeurDonnees::SignalerDeconnexionClient(const TypeClientDeconnecte& AClient, TypeModeDeconnexionApplicatif AMode,
                                                 uint32_t ADelaiMs) {
  FInvocateurs.Invocateur<TEvenementDeconnecteClient>()(AClient, AMode, ADelaiMs);
}

}  // namespace qv
