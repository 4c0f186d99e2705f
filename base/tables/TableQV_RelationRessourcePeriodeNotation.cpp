#include "base/tables/TableQV_RelationRessourcePeriodeNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourcePeriodeNotation)

namespace qv {

void TXiRelationRessourcePeriodeNotation::DeclarerIndexTable() { DeclarerIndex({IndexUnique<TypeRelationRessourcePeriodeNotation>({"NumeroRessource", "GenreRessourceHistorique", "NumeroPeriodeNotation"}),
                 IndexNonUnique<TypeRelationRessourcePeriodeNotation>({"NumeroPeriodeNotation"})}); }

}  // namespace qv

#include "core/base/EnsembleTrie.h"

namespace qv {

std::vector<uint32_t> TXiRelationRessourcePeriodeNotation::PeriodesDeLaRessource(uint32_t ARessource,
                                                                                 TypeGenreTableHistorique AGenre) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : ListePar(1, 2, &T::NumeroRessource, ARessource, &T::GenreRessourceHistorique, AGenre))
    L.Add(ArticleExistant(R).NumeroPeriodeNotation);
  return L.Items();
}

}  // namespace qv
