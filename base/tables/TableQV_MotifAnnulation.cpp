#include "base/tables/TableQV_MotifAnnulation.h"

QV_TABLE_QV_INSTANCE(qv::TypeMotifAnnulation)

namespace qv {

using T = TypeMotifAnnulation;

TXiMotifAnnulation_Base::TXiMotifAnnulation_Base() {
  DeclarerIndex({IndexUnique<T>({"Libelle"}), IndexNonUnique<T>({"EstDefaut"})});
}

void TXiMotifAnnulation::InitialiserArticle(T& ARecord) const {
  TXiMotifAnnulation_Base::InitialiserArticle(ARecord);
  ARecord.EstUtilisableParLesProfs = true;
}

}  // namespace qv
