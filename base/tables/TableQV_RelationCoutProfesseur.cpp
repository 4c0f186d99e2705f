#include "base/tables/TableQV_RelationCoutProfesseur.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationCoutProfesseur)

namespace qv {

void TXiRelationCoutProfesseur::DeclarerIndex() {
  TXiTableQV::DeclarerIndex({IndexUnique<TypeRelationCoutProfesseur>({"NumeroProfesseur", "NumeroPromotion"})});
}

}  // namespace qv
