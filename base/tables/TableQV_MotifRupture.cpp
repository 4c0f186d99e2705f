#include "base/tables/TableQV_MotifRupture.h"

QV_TABLE_QV_INSTANCE(qv::TypeMotifRupture)

namespace qv {

using T = TypeMotifRupture;

TXiMotifRupture_Base::TXiMotifRupture_Base() {
  DeclarerIndex({IndexUnique<T>({"Motif", "ALInitiativeDe"}), IndexNonUnique<T>({"ALInitiativeDe", "Motif"})});
}

void TXiMotifRupture::InitialiserArticle(T& ARecord) const {
  TXiMotifRupture_Base::InitialiserArticle(ARecord);
  ARecord.Motif.clear();
  ARecord.ALInitiativeDe = RI_Entreprise;
}

std::string TXiMotifRupture::LibelleMotifRupture(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  return L->Motif + " (" + RuptureALInitiativeEnChaine(L->ALInitiativeDe) + ")";
}

}  // namespace qv
