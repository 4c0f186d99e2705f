#include "app/server/InstanciateurBaseServeur.h"

#include "base/serveur/EmplacementsBaseQV.h"
#include "placement/caches/CacheLiens.h"
#include "placement/product/MoteurPlacementQV.h"

namespace qv {

TRef<IInstanciateurBase> CreerInstanciateurBaseServeur(TypeComposantsInstanciateurServeurQV AComposants,
                                                       TGestionnaireInvocateursMultiples* AEvenementsApplication) {
  AComposants.PreparerBase = [](TBaseXiQV& ABase) { EnregistrerMoteurPlacement(ABase); };
  // Registered in the base, which owns it; filled when the stored base has been read.
  EmplacementsBaseQV()->Remplir("TCacheLiens", [AEvenementsApplication](const TypeContexteEmplacementBaseQV& C) {
    Creer<TCacheLiens>(&C.ZurUriz, C.BaseXiQV, AEvenementsApplication, nullptr);
  });
  return InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseServeurQV>(std::move(AComposants)));
}

}  // namespace qv
