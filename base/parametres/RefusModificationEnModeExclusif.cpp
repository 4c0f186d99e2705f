#include "base/parametres/RefusModificationEnModeExclusif.h"

#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

void THookRefusModificationEnModeExclusif::AvantModification() {
  if (FRefuser && FRefuser()) throw EExceptionSerialisable(Formater("Modification impossible en mode exclusif (%s)", {FNomClasse}));
}

void PoserRefusModificationEnModeExclusif(TBaseXi& ABase, const std::function<bool()>& ARefuser) {
  for (int32_t I = 0; I < ABase.NombreParametres(); ++I) {
    TParametresBase* P = ABase.Parametres(I);
    if (!P->ModifiableEnModeExclusif())
      P->AjouterHook(TRef<IHookModificationParametresBase>(Creer<THookRefusModificationEnModeExclusif>(P->ClassName(), ARefuser)));
  }
}

void RetirerRefusModificationEnModeExclusif(TBaseXi& ABase) {
  for (int32_t I = 0; I < ABase.NombreParametres(); ++I) ABase.Parametres(I)->RetirerHook(KNomRefusModificationEnModeExclusif);
}

}  // namespace qv
