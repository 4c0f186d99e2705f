#include "base/tables/TableQV_LiensPartie.h"

#include "base/tables/TableQV_Ressource.h"
#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeLiensPartie)

namespace qv {

using T = TypeLiensPartie;

TXiLiensPartie_Base::TXiLiensPartie_Base(TXiRessource* ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroRessource1", "NumeroRessource2"}),
                 IndexNonUnique<T>({"NumeroRessource2", "NumeroRessource1"})});
  if (ARessources)
    DeclarerReferences({ReferenceParNumero("NumeroRessource1", ARessources, false),
                        ReferenceParNumero("NumeroRessource2", ARessources, false)});
}

std::vector<uint32_t> TXiLiensPartie_Base::RessourcesLiees(uint32_t ARessource) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t N : ListePar(1, 1, &T::NumeroRessource1, ARessource)) L.Add(ChampDe(N, &T::NumeroRessource2));
  for (uint32_t N : ListePar(2, 1, &T::NumeroRessource2, ARessource)) L.Add(ChampDe(N, &T::NumeroRessource1));
  return L.Items();
}

std::vector<uint32_t> TXiLiensPartie_Base::LiensDeLaRessource(uint32_t ARessource) const {
  TypeEnsemble<uint32_t> L;
  // The resource's own side first, then the other side, where a link with itself is not
  // counted again.
  for (uint32_t N : ListePar(1, 1, &T::NumeroRessource1, ARessource)) L.Add(N);
  for (uint32_t N : ListePar(2, 1, &T::NumeroRessource2, ARessource))
    if (ChampDe(N, &T::NumeroRessource1) != ARessource) L.Add(N);
  return L.Items();
}

}  // namespace qv
