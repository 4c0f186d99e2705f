#include "base/tables/TableQV_CompteExpediteur.h"

QV_TABLE_QV_INSTANCE(qv::TypeCompteExpediteur)

namespace qv {

TXiCompteExpediteur_Base::TXiCompteExpediteur_Base() {
  DeclarerIndex({IndexUnique<TypeCompteExpediteur>({"Adresse"})});
}

}  // namespace qv
