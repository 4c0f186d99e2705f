#include "base/tables/TableQV_DiplomeBAC.h"

QV_TABLE_QV_INSTANCE(qv::TypeDiplomeBAC)

namespace qv {

using T = TypeDiplomeBAC;

TXiDiplomeBAC_Base::TXiDiplomeBAC_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Nom"}), IndexNonUnique<T>({"Genre"})}); }

std::string TXiDiplomeBAC::LibelleGenreDuDiplomeBAC(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? GenreDiplomeBACEnChaine(L->Genre) : std::string();
}

}  // namespace qv
