#include "base/tables/TableQV_RelationPanneauLumineuxMatiere.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_PanneauLumineux.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPanneauLumineuxMatiere)

namespace qv {

using T = TypeRelationPanneauLumineuxMatiere;

TXiRelationPanneauLumineuxMatiere_Base::TXiRelationPanneauLumineuxMatiere_Base(TXiMatiere* AMatieres, TXiPanneauLumineux* APanneaux) {
  DeclarerIndex({IndexUnique<T>({"NumeroPanneauLumineux", "NumeroMatiere"}), IndexNonUnique<T>({"NumeroMatiere"})});
  std::vector<TypeDeclReference> L;
  if (AMatieres) L.push_back(ReferenceParNumero("NumeroMatiere", AMatieres, false));
  if (APanneaux) L.push_back(ReferenceParNumero("NumeroPanneauLumineux", APanneaux, false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiRelationPanneauLumineuxMatiere_Base::PanneauxDeLaMatiere(uint32_t ANumeroMatiere) const {
  return ChampsDe(*this, ListePar(2, 1, &T::NumeroMatiere, ANumeroMatiere), &T::NumeroPanneauLumineux);
}

}  // namespace qv
