#include "base/tables/TableQV_DisponibiliteRessource.h"

#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypeDisponibiliteRessource)

namespace qv {

using T = TypeDisponibiliteRessource;

TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base(TXiRessource* ARessources) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroRessource"}), IndexNonUnique<T>({"NumeroRessource", "Genre"})});
  if (ARessources) DeclarerReferences({ReferenceParNumero("NumeroRessource", ARessources, false)});
}

std::vector<uint32_t> TXiDisponibiliteRessource::Filtrer(uint32_t ANumeroRessource, const TypeDomaine* ADomaine,
                                                         TypeGenresDisponibilite AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : DisponibilitesDeLaRessource(ANumeroRessource)) {
    const T* A = ArticleDeNumero(N, mlNil);
    // A genre byte outside the enumeration belongs to no set.
    if (!A || A->Genre > GRDisponibilite || !((AGenres >> A->Genre) & 1)) continue;
    if (ADomaine && (A->DomaineDisponibilite * *ADomaine).EstVide()) continue;
    L.push_back(N);
  }
  return L;
}

std::vector<uint32_t> TXiDisponibiliteRessource::DisponibilitesSurDomaineEtGenres(uint32_t ANumeroRessource,
                                                                                  const TypeDomaine& ADomaine,
                                                                                  TypeGenresDisponibilite AGenres) const {
  return Filtrer(ANumeroRessource, &ADomaine, AGenres);
}

std::vector<uint32_t> TXiDisponibiliteRessource::DisponibilitesDesGenres(uint32_t ANumeroRessource,
                                                                         TypeGenresDisponibilite AGenres) const {
  return Filtrer(ANumeroRessource, nullptr, AGenres);
}

}  // namespace qv
