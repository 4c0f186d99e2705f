#include "base/tables/TableQV_RelationParenteCours.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationParenteCours)

namespace qv {

using T = TypeRelationParenteCours;

TXiRelationParenteCours_Base::TXiRelationParenteCours_Base(TXiCours* ACours) : FCours(ACours) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroCoursPere", "NumeroCoursFils"}), IndexUnique<T>({"NumeroCoursFils"})});
  if (ACours)
    DeclarerReferences({ReferenceParNumero("NumeroCoursFils", ACours, false), ReferenceParNumero("NumeroCoursPere", ACours, false)});
}

std::vector<uint32_t> TXiRelationParenteCours_Base::CoursFils(uint32_t ANumeroCoursPere) const {
  std::vector<uint32_t> L;
  for (uint32_t N : RelationsDuPere(ANumeroCoursPere)) L.push_back(ArticleExistant(N).NumeroCoursFils);
  return L;
}

TypeDomaine TXiRelationParenteCours_Base::DomainePlaceDesFils(uint32_t ANumeroCoursPere) const {
  TypeDomaine L;
  if (!FCours) return L;
  for (uint32_t F : CoursFils(ANumeroCoursPere)) {
    const TypeCours* C = FCours->ArticleDeNumero(F, mlNil);
    if (C && TXiCours::EtatEstPlace(C->Etat)) L.AjouterDomaine(C->DomaineCours);
  }
  return L;
}

}  // namespace qv
