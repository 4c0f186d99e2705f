#include "base/tables/TableQV_RelationRessourceServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourceServiceNotation)

namespace qv {

void TXiRelationRessourceServiceNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationRessourceServiceNotation>({"NumeroServiceNotation", "NumeroRessource", "GenreRessourceHistorique"}),
                 IndexNonUnique<TypeRelationRessourceServiceNotation>({"NumeroRessource", "GenreRessourceHistorique"})}); }

}  // namespace qv
