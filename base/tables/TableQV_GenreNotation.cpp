#include "base/tables/TableQV_GenreNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeGenreNotation)

namespace qv {

TXiGenreNotation_Base::TXiGenreNotation_Base() { DeclarerIndex({IndexUnique<TypeGenreNotation>({"Libelle"})}); }

// No index on the flag: every kind is read.
TypeEnsemble<uint32_t> TXiGenreNotation::GenresNotationParDefaut() const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t N : Numeros())
    if (ArticleExistant(N).Defaut) L.Add(N);
  return L;
}

}  // namespace qv
