#include "base/tables/TableQV_RelationPeriodeNotationModuleNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPeriodeNotationModuleNotation)

namespace qv {

void TXiRelationPeriodeNotationModuleNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationPeriodeNotationModuleNotation>({"NumeroPeriodeNotation", "NumeroModuleNotation"}),
                 IndexNonUnique<TypeRelationPeriodeNotationModuleNotation>({"NumeroCalendrierNotation"}),
                 IndexNonUnique<TypeRelationPeriodeNotationModuleNotation>({"NumeroModuleNotation"})}); }

}  // namespace qv
