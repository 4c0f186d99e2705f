// The partition of a class in which a TD group or an option stands: at most one per resource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {

class TXiPartition;

struct TypeRelationRessourcePartition {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroPartition = 0;
  friend bool operator==(const TypeRelationRessourcePartition&, const TypeRelationRessourcePartition&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourcePartition, Ident, NumeroRessource, NumeroPartition)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourcePartition)

class TXiRelationRessourcePartition_Base : public TXiTableQV<TypeRelationRessourcePartition> {
  QV_CLASSE(TXiRelationRessourcePartition_Base, TXiClientServeur_)
  TXiRelationRessourcePartition_Base(TXiPartition* APartitions, TXiRessource* ARessources);

  uint32_t RelationDeLaRessource(uint32_t ANumeroRessource) const;
  // By increasing resource.
  std::vector<uint32_t> RelationsDeLaPartition(uint32_t ANumeroPartition) const;
  // 0 when the resource stands in no partition.
  uint32_t PartitionDeLaRessource(uint32_t ANumeroRessource) const;
  // The class of the resource's partition, 0 without partition; EExceptionArticleInexistant
  // when the relation names a partition that no longer exists.
  uint32_t ClasseDeLaRessource(uint32_t ANumeroRessource) const;
  std::vector<uint32_t> RessourcesDeLaPartition(uint32_t ANumeroPartition) const;
  // The last resource of the partition, in resource order, with that name, code and genre.
  uint32_t RessourceDeLaPartition(uint32_t ANumeroPartition, const std::string& ANom, const std::string& ACode,
                                  TypeGenreRessource AGenre) const;

private:
  TXiPartition* FPartitions;  // not owned
  TXiRessource* FRessources;  // not owned
};

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base {
  QV_CLASSE(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)
  using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;
};

}  // namespace qv
