#include "model/basefiles/CallbackFinFabricationFlux.h"

#include "comm/invocation/NotificationsEnAttente.h"

namespace qv {

void TCallbackFinFabricationFluxZurUriz::SurFinTraitementServeur() {
  if (TRef<INotificationsEnAttente> L = Interroger<INotificationsEnAttente>(FInterlocuteur)) L->ViderNotificationsEnAttente();
}

}  // namespace qv
