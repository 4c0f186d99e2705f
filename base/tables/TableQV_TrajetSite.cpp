#include "base/tables/TableQV_TrajetSite.h"

QV_TABLE_QV_INSTANCE(qv::TypeTrajetSite)

namespace qv {

using T = TypeTrajetSite;

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ASites) : FSites(ASites) {
  DeclarerIndex({IndexUnique<T>({"NumeroSiteA", "NumeroSiteB"}), IndexNonUnique<T>({"NumeroSiteB", "NumeroSiteA"})});
  DeclarerReferences({ReferenceParNumero("NumeroSiteA", ASites, false), ReferenceParNumero("NumeroSiteB", ASites, false)});
}

std::vector<uint32_t> TXiTrajetSite_Base::TrajetsDuSite(uint32_t ASite) const {
  std::vector<uint32_t> L;
  for (uint32_t N : *this) {
    const T* A = ArticleDeNumero(N, mlNil);
    if (A && (A->NumeroSiteA == ASite || A->NumeroSiteB == ASite)) L.push_back(N);
  }
  return L;
}

}  // namespace qv
