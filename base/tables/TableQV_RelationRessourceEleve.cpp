#include "base/tables/TableQV_RelationRessourceEleve.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourceEleve)

namespace qv {

using T = TypeRelationRessourceEleve;

void TXiRelationRessourceEleve_Base::DeclarerIndex() {
  TXiTableQV::DeclarerIndex({IndexUnique<T>({"GenreRessource", "NumeroRessource", "NumeroEleve"}),
                             IndexUnique<T>({"NumeroEleve", "NumeroRessource"})});
}

}  // namespace qv
