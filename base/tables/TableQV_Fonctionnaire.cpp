#include "base/tables/TableQV_Fonctionnaire.h"

QV_TABLE_QV_INSTANCE(qv::TypeFonctionnaire)

namespace qv {

using T = TypeFonctionnaire;

TXiFonctionnaire_Base::TXiFonctionnaire_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"})}); }

}  // namespace qv
