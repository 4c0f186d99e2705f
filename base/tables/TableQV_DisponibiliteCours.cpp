#include "base/tables/TableQV_DisponibiliteCours.h"

#include "base/tables/TableQV_Cours.h"

QV_TABLE_QV_INSTANCE(qv::TypeDisponibiliteCours)

namespace qv {

using T = TypeDisponibiliteCours;

TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base(TXiCours* ACours) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroCours"}), IndexNonUnique<T>({"NumeroCours", "Genre"})});
  if (ACours) DeclarerReferences({ReferenceParNumero("NumeroCours", ACours, false)});
}

}  // namespace qv
