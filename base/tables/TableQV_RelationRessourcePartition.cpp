#include "base/tables/TableQV_RelationRessourcePartition.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_Partition.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourcePartition)

namespace qv {

using T = TypeRelationRessourcePartition;

TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base(TXiPartition* APartitions, TXiRessource* ARessources)
    : FPartitions(APartitions), FRessources(ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroRessource"}), IndexNonUnique<T>({"NumeroPartition", "NumeroRessource"})});
  std::vector<TypeDeclReference> L;
  if (APartitions) L.push_back(ReferenceParNumero("NumeroPartition", APartitions, false));
  if (ARessources) L.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiRelationRessourcePartition_Base::RelationDeLaRessource(uint32_t ANumeroRessource) const {
  return NumeroPar(1, 0, &T::NumeroRessource, ANumeroRessource);
}

std::vector<uint32_t> TXiRelationRessourcePartition_Base::RelationsDeLaPartition(uint32_t ANumeroPartition) const {
  return ListePar(2, 1, &T::NumeroPartition, ANumeroPartition);
}

uint32_t TXiRelationRessourcePartition_Base::PartitionDeLaRessource(uint32_t ANumeroRessource) const {
  return ChampDe(RelationDeLaRessource(ANumeroRessource), &T::NumeroPartition);
}

uint32_t TXiRelationRessourcePartition_Base::ClasseDeLaRessource(uint32_t ANumeroRessource) const {
  const uint32_t LPartition = PartitionDeLaRessource(ANumeroRessource);
  if (LPartition == 0 || !FPartitions) return 0;
  return FPartitions->ArticleExistant(LPartition).NumeroClasse;
}

std::vector<uint32_t> TXiRelationRessourcePartition_Base::RessourcesDeLaPartition(uint32_t ANumeroPartition) const {
  return ChampsDe(*this, RelationsDeLaPartition(ANumeroPartition), &T::NumeroRessource);
}

uint32_t TXiRelationRessourcePartition_Base::RessourceDeLaPartition(uint32_t ANumeroPartition, const std::string& ANom,
                                                                    const std::string& ACode, TypeGenreRessource AGenre) const {
  uint32_t LTrouvee = 0;
  if (!FRessources) return 0;
  for (uint32_t R : RessourcesDeLaPartition(ANumeroPartition)) {
    const TypeRessource* L = FRessources->ArticleDeNumero(R, mlNil);
    if (L && L->Nom == ANom && L->Code == ACode && L->Genre == AGenre) LTrouvee = R;
  }
  return LTrouvee;
}

}  // namespace qv
