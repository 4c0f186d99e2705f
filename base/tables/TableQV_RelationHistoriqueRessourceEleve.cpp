#include "base/tables/TableQV_RelationHistoriqueRessourceEleve.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationHistoriqueRessourceEleve)

namespace qv {

void TXiRelationHistoriqueRessourceEleve::DeclarerIndexTable() { DeclarerIndex({IndexNonUnique<TypeRelationHistoriqueRessourceEleve>(
                     {"NumeroAnnee", "NumeroRessourceMere", "GenreRessourceMereHistorique", "NumeroEleve", "GenreEleveHistorique"}),
                 IndexUnique<TypeRelationHistoriqueRessourceEleve>(
                     {"NumeroAnnee", "NumeroRessource", "GenreRessourceHistorique", "NumeroEleve", "GenreEleveHistorique"}),
                 IndexUnique<TypeRelationHistoriqueRessourceEleve>(
                     {"NumeroAnnee", "NumeroEleve", "GenreEleveHistorique", "NumeroRessource", "GenreRessourceHistorique"}),
                 IndexNonUnique<TypeRelationHistoriqueRessourceEleve>({"GenreEleveHistorique", "NumeroEleve"})}); }

}  // namespace qv

namespace qv {

uint32_t TXiRelationHistoriqueRessourceEleve::ClasseHistoriqueDeRessource(uint32_t AAnnee, uint32_t ARessource) const {
  const std::vector<uint32_t> L = ListePar(2, 3, &T::NumeroAnnee, AAnnee, &T::NumeroRessource, ARessource,
                                           &T::GenreRessourceHistorique, TH_PromoHistorique);
  if (L.empty()) return ARessource;
  const T& LRelation = ArticleExistant(L.front());
  return LRelation.NumeroRessourceMere != 0 ? LRelation.NumeroRessourceMere : ARessource;
}

}  // namespace qv
