#include "model/basefiles/CallbackFinFabricationFlux.h"

namespace qv {

void TCallbackFinFabricationFluxZurUriz::SurFinTraitementServeur() {
  if (FInterlocuteur) FInterlocuteur->ViderNotificationsEnAttente();
}

}  // namespace qv
