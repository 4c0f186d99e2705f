#include "base/tables/TableQV_RelationServiceNotationModuleNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationServiceNotationModuleNotation)

namespace qv {

void TXiRelationServiceNotationModuleNotation::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypeRelationServiceNotationModuleNotation>({"NumeroModuleNotation", "NumeroServicePere", "Ordre"}),
                 IndexNonUnique<TypeRelationServiceNotationModuleNotation>({"NumeroServiceNotation"})}); }

}  // namespace qv
