#include "base/tables/TableQV_RessourceHistorique.h"

#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeRessourceHistorique)

namespace qv {

using T = TypeRessourceHistorique;

TXiRessourceHistorique_Base::TXiRessourceHistorique_Base() {
  DeclarerIndex({IndexNonUnique<T>({"Genre", "Nom", "Prenom", "Code"})});
}

TypeGenreRessource TXiRessourceHistorique_Base::GenreRessourceHistorique(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->Genre : TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiRessourceHistorique_Base::RessourcesHistoriquesDeGenres(TypeGenresRessource AGenres) const {
  TypeEnsemble<uint32_t> L;
  for (uint8_t G = 0; G <= Salle; ++G) {
    if (!AGenres.Contient(static_cast<TypeGenreRessource>(G))) continue;
    T LCle;
    InitialiserArticle(LCle);
    LCle.Genre = static_cast<TypeGenreRessource>(G);
    for (uint32_t N : Index(1).NumerosDeCle(LCle, 1)) L.Add(N);
  }
  return L.Items();
}

std::vector<uint32_t> TXiRessourceHistorique_Base::FiltrerParGenres(const std::vector<uint32_t>& ANumeros,
                                                                    TypeGenresRessource AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros)
    if (const T* A = ArticleDeNumero(N, mlNil); A && A->Genre <= Salle && AGenres.Contient(A->Genre)) L.push_back(N);
  return L;
}

}  // namespace qv
