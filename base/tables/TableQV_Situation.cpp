#include "base/tables/TableQV_Situation.h"

QV_TABLE_QV_INSTANCE(qv::TypeSituation)

namespace qv {

TXiSituation::TXiSituation() {
  DeclarerIndex({IndexUnique<TypeSituation>({"Libelle"})});
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

}  // namespace qv
