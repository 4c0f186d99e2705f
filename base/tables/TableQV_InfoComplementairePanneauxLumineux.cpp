#include "base/tables/TableQV_InfoComplementairePanneauxLumineux.h"

#include "base/tables/TableQV_PanneauLumineux.h"

QV_TABLE_QV_INSTANCE(qv::TypeInfoComplementairePanneauxLumineux)

namespace qv {

using T = TypeInfoComplementairePanneauxLumineux;

TXiInfoComplementairePanneauxLumineux_Base::TXiInfoComplementairePanneauxLumineux_Base(TXiPanneauLumineux* APanneaux) {
  DeclarerIndex({IndexUnique<T>({"NumeroPanneauLumineux", "Ordre"}), IndexUnique<T>({"NumeroPanneauLumineux", "InfoMessage"})});
  if (APanneaux) DeclarerReferences({ReferenceParNumero("NumeroPanneauLumineux", APanneaux, false)});
}

uint32_t TXiInfoComplementairePanneauxLumineux_Base::InfoDeLOrdre(uint32_t ANumeroPanneau, int32_t AOrdre) const {
  return NumeroPar(1, 0, &T::NumeroPanneauLumineux, ANumeroPanneau, &T::Ordre, AOrdre);
}

std::vector<uint32_t> TXiInfoComplementairePanneauxLumineux_Base::InfosDuPanneau(uint32_t ANumeroPanneau) const {
  return ListePar(2, 1, &T::NumeroPanneauLumineux, ANumeroPanneau);
}

}  // namespace qv
