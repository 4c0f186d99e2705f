#include "base/tables/TableQV_RelationPanneauLumineuxRessource.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_PanneauLumineux.h"
#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPanneauLumineuxRessource)

namespace qv {

using T = TypeRelationPanneauLumineuxRessource;

TXiRelationPanneauLumineuxRessource_Base::TXiRelationPanneauLumineuxRessource_Base(TXiPanneauLumineux* APanneaux,
                                                                                   TXiRessource* ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroPanneauLumineux", "NumeroRessource"}), IndexNonUnique<T>({"NumeroRessource"})});
  std::vector<TypeDeclReference> L;
  if (APanneaux) L.push_back(ReferenceParNumero("NumeroPanneauLumineux", APanneaux, false));
  if (ARessources) L.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiRelationPanneauLumineuxRessource_Base::ChercherRelation(uint32_t ANumeroPanneauLumineux, uint32_t ANumeroRessource) const {
  return NumeroPar(1, 0, &T::NumeroPanneauLumineux, ANumeroPanneauLumineux, &T::NumeroRessource, ANumeroRessource);
}

std::vector<uint32_t> TXiRelationPanneauLumineuxRessource_Base::RelationsDuPanneau(uint32_t ANumeroPanneauLumineux) const {
  return ListePar(1, 1, &T::NumeroPanneauLumineux, ANumeroPanneauLumineux);
}

std::vector<uint32_t> TXiRelationPanneauLumineuxRessource_Base::PanneauxDeLaRessource(uint32_t ANumeroRessource) const {
  return ChampsDe(*this, ListePar(2, 1, &T::NumeroRessource, ANumeroRessource), &T::NumeroPanneauLumineux);
}

}  // namespace qv
