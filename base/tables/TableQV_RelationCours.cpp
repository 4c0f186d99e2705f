#include "base/tables/TableQV_RelationCours.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationCours)

namespace qv {

using T = TypeRelationCours;

void TXiRelationCours::DeclarerIndex() {
  TXiTableQV::DeclarerIndex({IndexNonUnique<T>({"NumeroRessource", "NumeroCours"}),
                             IndexUnique<T>({"NumeroCours", "NumeroRessource", "NumeroOrdre"})});
}

TypeDomaine TXiRelationCours::DomaineRelationRessourceCours(uint32_t ANumeroRessource, uint32_t ANumeroCours) const {
  TypeDomaine L;
  for (uint32_t N : RelationsRessourceCours(ANumeroRessource, ANumeroCours)) L.AjouterDomaine(ChampDe(N, &T::DomaineRelation));
  return L;
}

uint32_t TXiRelationCours::RelationUniqueRessourceCours(uint32_t ANumeroRessource, uint32_t ANumeroCours) const {
  const std::vector<uint32_t> L = RelationsRessourceCours(ANumeroRessource, ANumeroCours);
  return L.size() == 1 ? L.front() : 0;
}

}  // namespace qv
