// The data server's instancier of planning bases, with what the server's own parts add to
// each base: its placement engine, and its links cache following the application's events.
#pragma once

#include "base/serveur/InstanciateurBaseServeurQV.h"

namespace qv {

// AEvenementsApplication: the application's events (nil: none).
TRef<IInstanciateurBase> CreerInstanciateurBaseServeur(TypeComposantsInstanciateurServeurQV AComposants,
                                                       TGestionnaireInvocateursMultiples* AEvenementsApplication);

}  // namespace qv
