#include "base/tables/TableQV_RelationRessourceMaquetteBulletin.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourceMaquetteBulletin)

namespace qv {

void TXiRelationRessourceMaquetteBulletin::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationRessourceMaquetteBulletin>({"NumeroRessource", "NumeroMaquetteBulletin", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationRessourceMaquetteBulletin>({"NumeroRessource"}),
                 IndexUnique<TypeRelationRessourceMaquetteBulletin>({"NumeroRessource", "NumeroPeriodeNotation"})}); }

}  // namespace qv
