#include "base/tables/TableQV_MotifCotisation.h"

QV_TABLE_QV_INSTANCE(qv::TypeMotifCotisation)

namespace qv {

TXiMotifCotisation_Base::TXiMotifCotisation_Base() { DeclarerIndex({IndexUnique<TypeMotifCotisation>({"Nom"})}); }

}  // namespace qv
