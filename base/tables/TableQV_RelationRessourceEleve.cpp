#include "base/tables/TableQV_RelationRessourceEleve.h"

#include <algorithm>

#include "base/tables/TableQV_Eleve.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourceEleve)

namespace qv {

using T = TypeRelationRessourceEleve;

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiEleve* AEleves, TXiRessource* ARessources)
    : FRessources(ARessources) {
  DeclarerIndex({IndexUnique<T>({"GenreRessource", "NumeroRessource", "NumeroEleve"}),
                 IndexUnique<T>({"NumeroEleve", "GenreRessource", "NumeroRessource"}),
                 IndexUnique<T>({"NumeroEleve", "NumeroRessource"}), IndexNonUnique<T>({"GenreRessource", "NumeroEleve"}),
                 IndexNonUnique<T>({"NumeroRessource"})});
  std::vector<TypeDeclReference> LDecl;
  if (AEleves) LDecl.push_back(ReferenceParNumero("NumeroEleve", AEleves, false));
  if (ARessources) LDecl.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  DeclarerReferences(std::move(LDecl));
}

uint32_t TXiRelationRessourceEleve_Base::ChercherRelationAvecGenre(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                                   uint32_t ANumeroEleve) const {
  return NumeroPar(1, 0, &T::GenreRessource, AGenre, &T::NumeroRessource, ANumeroRessource, &T::NumeroEleve, ANumeroEleve);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::ElevesDeLaRessource(uint32_t ANumeroRessource) const {
  const TypeGenreRessource LGenre = FRessources ? FRessources->GenreRessource(ANumeroRessource) : Salle;
  std::vector<uint32_t> L;
  for (uint32_t N : ListePar(1, 2, &T::GenreRessource, LGenre, &T::NumeroRessource, ANumeroRessource))
    L.push_back(ArticleExistant(N).NumeroEleve);
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::RessourcesDeLEleveParGenres(uint32_t ANumeroEleve,
                                                                                   TypeGenresRessource AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : RelationsDeLEleve(ANumeroEleve)) {
    const T* R = ArticleDeNumero(N, mlNil);
    if (R && AGenres.Contient(R->GenreRessource) && std::find(L.begin(), L.end(), R->NumeroRessource) == L.end())
      L.push_back(R->NumeroRessource);
  }
  return L;
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::RessourcesDuGenre(uint32_t ANumeroEleve,
                                                                         TypeGenreRessource AGenre) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ListePar(2, 2, &T::NumeroEleve, ANumeroEleve, &T::GenreRessource, AGenre))
    L.push_back(ArticleExistant(N).NumeroRessource);
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

TDateTime TXiRelationRessourceEleve_Base::DateEntree(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool& ATrouve) const {
  ATrouve = false;
  const T* R = ArticleDeNumero(ChercherRelation(ANumeroEleve, ANumeroRessource), mlNil);
  if (!R) return DateDebutIllimitee();
  ATrouve = true;
  return R->Dates.empty() ? DateDebutIllimitee() : R->Dates.front().DateDebut;
}

TDateTime TXiRelationRessourceEleve_Base::DateDerniereEntree(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                            bool& ATrouve) const {
  ATrouve = false;
  const T* R = ArticleDeNumero(ChercherRelation(ANumeroEleve, ANumeroRessource), mlNil);
  if (!R || R->Dates.empty()) return DateDebutIllimitee();
  ATrouve = true;
  return R->Dates.back().DateDebut;
}

TDateTime TXiRelationRessourceEleve_Base::DateSortie(uint32_t ANumeroEleve, uint32_t ANumeroRessource) const {
  const T* R = ArticleDeNumero(ChercherRelation(ANumeroEleve, ANumeroRessource), mlNil);
  return R && !R->Dates.empty() ? R->Dates.back().DateFin : DateFinIllimitee();
}

void TXiRelationRessourceEleve::InitialiserArticle(T& ARecord) const {
  TXiRelationRessourceEleve_Base::InitialiserArticle(ARecord);
  ARecord.GenreRessource = TypeGenreRessource::Classe;
}

}  // namespace qv
