#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPeriodeNotationServiceNotation)

namespace qv {

void TXiRelationPeriodeNotationServiceNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationPeriodeNotationServiceNotation>(
                     {"NumeroPeriodeNotation", "NumeroCalendrierNotation", "NumeroServiceNotation"}),
                 IndexNonUnique<TypeRelationPeriodeNotationServiceNotation>({"NumeroServiceNotation", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationPeriodeNotationServiceNotation>({"PeriodeActive"}),
                 IndexNonUnique<TypeRelationPeriodeNotationServiceNotation>({"NumeroCalendrierNotation"})}); }

}  // namespace qv
