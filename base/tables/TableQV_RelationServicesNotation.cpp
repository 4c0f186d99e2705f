#include "base/tables/TableQV_RelationServicesNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationServicesNotation)

namespace qv {

void TXiRelationServicesNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationServicesNotation>({"NumeroFils"}), IndexUnique<TypeRelationServicesNotation>({"NumeroPere", "NumeroFils"})}); }

}  // namespace qv
