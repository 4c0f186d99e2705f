#include "base/tables/TableQV_Province.h"

QV_TABLE_QV_INSTANCE(qv::TypeProvince)

namespace qv {

TXiProvince_Base::TXiProvince_Base() { DeclarerIndex({IndexUnique<TypeProvince>({"Nom"})}); }

TXiProvince::TXiProvince() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
