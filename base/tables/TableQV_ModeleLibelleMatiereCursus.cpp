#include "base/tables/TableQV_ModeleLibelleMatiereCursus.h"

QV_TABLE_QV_INSTANCE(qv::TypeModeleLibelleMatiereCursus)

namespace qv {

TXiModeleLibelleMatiereCursus_Base::TXiModeleLibelleMatiereCursus_Base() {
  DeclarerIndex({IndexUnique<TypeModeleLibelleMatiereCursus>({"Libelle"})});
}

}  // namespace qv
