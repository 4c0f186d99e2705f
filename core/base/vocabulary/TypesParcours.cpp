#include "core/base/vocabulary/TypesParcours.h"

#include "core/base/Exceptions.h"

namespace qv {

void TypeListeNumerosEtDomainesCycle::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
  if (static_cast<size_t>(FNbItems) == FItems.size()) FItems.resize(FItems.size() + (FItems.size() < 30 ? 10 : 100));
  FItems[static_cast<size_t>(FNbItems++)] = {ANumero, ADomaine, ANbOccurrences};
}

const TypeNumeroEtDomaineCycle& TypeListeNumerosEtDomainesCycle::Item(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= FNbItems) throw ERangeError("Erreur de vérification d'étendue");
  return FItems[static_cast<size_t>(AIndice)];
}

}  // namespace qv
