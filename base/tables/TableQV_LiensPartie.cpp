#include "base/tables/TableQV_LiensPartie.h"

#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeLiensPartie)

namespace qv {

void TXiLiensPartie::DeclarerIndexTable() {
  DeclarerIndex({IndexUnique<T>({"NumeroRessource1", "NumeroRessource2"}),
                 IndexNonUnique<T>({"NumeroRessource2", "NumeroRessource1"})});
}

std::vector<uint32_t> TXiLiensPartie::LiensDeLaRessource(uint32_t ARessource) const {
  TypeEnsemble<uint32_t> L(ListePar(1, 1, &T::NumeroRessource1, ARessource));
  L.Add(ListePar(2, 1, &T::NumeroRessource2, ARessource));
  return L.Items();
}

}  // namespace qv
