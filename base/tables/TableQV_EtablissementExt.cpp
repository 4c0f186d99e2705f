#include "base/tables/TableQV_EtablissementExt.h"

QV_TABLE_QV_INSTANCE(qv::TypeEtablissementExt)

namespace qv {

TXiEtablissementExt_Base::TXiEtablissementExt_Base() { DeclarerIndex({IndexUnique<TypeEtablissementExt>({"Nom"})}); }

TXiEtablissementExt::TXiEtablissementExt() { DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference()); }

std::string TXiEtablissementExt::EmailEtablissementExt(uint32_t ANumero) const {
  const TypeEtablissementExt* L = ArticleDeNumero(ANumero, mlNil);
  return L ? DechiffrerChaine(L->Email) : std::string();
}

}  // namespace qv
