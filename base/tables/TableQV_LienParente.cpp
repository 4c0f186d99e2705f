#include "base/tables/TableQV_LienParente.h"

QV_TABLE_QV_INSTANCE(qv::TypeLienParente)

namespace qv {

TXiLienParente_Base::TXiLienParente_Base() { DeclarerIndex({IndexUnique<TypeLienParente>({"Libelle"})}); }

TXiLienParente::TXiLienParente() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
