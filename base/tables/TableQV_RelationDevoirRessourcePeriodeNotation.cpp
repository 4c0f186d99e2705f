#include "base/tables/TableQV_RelationDevoirRessourcePeriodeNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationDevoirRessourcePeriodeNotation)

namespace qv {

void TXiRelationDevoirRessourcePeriodeNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationDevoirRessourcePeriodeNotation>(
                     {"NumeroDevoir", "NumeroRessource", "GenreRessourceHistorique", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationDevoirRessourcePeriodeNotation>(
                     {"NumeroRessource", "GenreRessourceHistorique", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationDevoirRessourcePeriodeNotation>({"NumeroCalendrierNotation"}),
                 IndexNonUnique<TypeRelationDevoirRessourcePeriodeNotation>({"NumeroPeriodeNotation"})}); }

}  // namespace qv
