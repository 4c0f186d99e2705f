#include "base/tables/TableQV_RelationModuleNotationEleve.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationModuleNotationEleve)

namespace qv {

void TXiRelationModuleNotationEleve::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationModuleNotationEleve>({"NumeroModuleNotation", "NumeroEleve", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationModuleNotationEleve>({"NumeroEleve"}),
                 IndexNonUnique<TypeRelationModuleNotationEleve>({"NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationModuleNotationEleve>({"NumeroValidationECTS"})}); }

}  // namespace qv
