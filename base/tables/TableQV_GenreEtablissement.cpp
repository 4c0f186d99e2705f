#include "base/tables/TableQV_GenreEtablissement.h"

QV_TABLE_QV_INSTANCE(qv::TypeGenreEtablissement)

namespace qv {

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base() { DeclarerIndex({IndexUnique<TypeGenreEtablissement>({"Libelle"})}); }

TXiGenreEtablissement::TXiGenreEtablissement() {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

}  // namespace qv
