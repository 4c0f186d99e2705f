#include "base/tables/TableQV_RelationRessourcePartition.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourcePartition)

namespace qv {

void TXiRelationRessourcePartition::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationRessourcePartition>({"NumeroRessource"}), IndexNonUnique<TypeRelationRessourcePartition>({"NumeroPartition"})}); }

}  // namespace qv
