#include "base/tables/TableQV_RelationPanneauLumineuxTypologie.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "base/tables/TableQV_PanneauLumineux.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPanneauLumineuxTypologie)

namespace qv {

using T = TypeRelationPanneauLumineuxTypologie;

TXiRelationPanneauLumineuxTypologie_Base::TXiRelationPanneauLumineuxTypologie_Base(TXiPanneauLumineux* APanneaux, TXiTypologieCours* ATypologies) {
  DeclarerIndex({IndexUnique<T>({"NumeroPanneauLumineux", "NumeroTypologie"}), IndexNonUnique<T>({"NumeroTypologie"})});
  std::vector<TypeDeclReference> L;
  if (APanneaux) L.push_back(ReferenceParNumero("NumeroPanneauLumineux", APanneaux, false));
  if (ATypologies) L.push_back(ReferenceParNumero("NumeroTypologie", ATypologies, false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiRelationPanneauLumineuxTypologie_Base::PanneauxDeLaTypologie(uint32_t ANumeroTypologie) const {
  return ChampsDe(*this, ListePar(2, 1, &T::NumeroTypologie, ANumeroTypologie), &T::NumeroPanneauLumineux);
}

}  // namespace qv
