#include "base/tables/TableQV_Civilite.h"

QV_TABLE_QV_INSTANCE(qv::TypeCivilite)

namespace qv {

using T = TypeCivilite;

TXiCivilite_Base::TXiCivilite_Base() { DeclarerIndex({IndexUnique<T>({"Nom"})}); }

TXiCivilite::TXiCivilite() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
