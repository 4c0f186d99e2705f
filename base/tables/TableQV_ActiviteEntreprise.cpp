#include "base/tables/TableQV_ActiviteEntreprise.h"

QV_TABLE_QV_INSTANCE(qv::TypeActiviteEntreprise)

namespace qv {

using T = TypeActiviteEntreprise;

TXiActiviteEntreprise_Base::TXiActiviteEntreprise_Base() { DeclarerIndex({IndexUnique<T>({"Nom"})}); }

TXiActiviteEntreprise::TXiActiviteEntreprise() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

}  // namespace qv
