#include "base/tables/TableQV_EchangeInternational.h"

QV_TABLE_QV_INSTANCE(qv::TypeEchangeInternational)

namespace qv {

using T = TypeEchangeInternational;

TXiEchangeInternational_Base::TXiEchangeInternational_Base() { DeclarerIndex({IndexUnique<T>({"Code"}), IndexUnique<T>({"Genre", "Nom"})}); }

std::string TXiEchangeInternational::LibelleGenreDeLEchangeInternational(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? GenreEchangeInternationalEnChaine(L->Genre) : std::string();
}

}  // namespace qv
