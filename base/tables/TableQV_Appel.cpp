#include "base/tables/TableQV_Appel.h"

#include "base/tables/TableQV_Cours.h"

QV_TABLE_QV_INSTANCE(qv::TypeAppel)

namespace qv {

TXiAppel_Base::TXiAppel_Base(TXiCours* ACours) {
  DeclarerIndex({IndexUnique<TypeAppel>({"NumeroCours", "Semaine"})});
  if (ACours) DeclarerReferences({ReferenceParNumero("NumeroCours", ACours, false)});
}

}  // namespace qv
