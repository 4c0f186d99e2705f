// The catalogue of the product's placement rules: the 21 kinds in the order in which a
// complete evaluator registers them. A kind whose unit is not part of the engine yet keeps
// its slot, by name, without a meta-class; the evaluators register the kinds that have one.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "placement/core/Contrainte.h"

namespace qv {

struct TypeEntreeCatalogue {
  std::string_view Nom;
  TMetaContrainteClass Meta;  // none for a kind not built yet
};

inline constexpr int KNbGenresContraintes = 21;
const std::array<TypeEntreeCatalogue, KNbGenresContraintes>& CatalogueContraintes();

// The kinds of the complete evaluator, in catalogue order, less the ignored ones (a meta-class
// that is not in the catalogue is ignored without error).
std::vector<TMetaContrainteClass> MetaContraintesCompletes(const std::vector<TMetaContrainteClass>& AIgnorees);
// The two kinds of the overlap evaluator: overlap, then occupation peak.
std::vector<TMetaContrainteClass> MetaContraintesSuperposition();

}  // namespace qv
