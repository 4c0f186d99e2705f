#include "base/tables/TableQV_RelationEleveServiceNotation.h"

#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationEleveServiceNotation)

namespace qv {

using T = TypeRelationEleveServiceNotation;

TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base(
    TXiEleve*, TXiEleveHistorique*, TXiRelationPeriodeNotationServiceNotation* ARelationsPeriodeService) {
  DeclarerIndex({IndexUnique<T>({"NumeroEleve", "GenreEleveHistorique", "NumeroRelationPeriodeService"}),
                 IndexNonUnique<T>({"NumeroRelationPeriodeService", "NumeroEleve", "GenreEleveHistorique"})});
  std::vector<TypeDeclReference> L;
  if (ARelationsPeriodeService) L.push_back(ReferenceParNumero("NumeroRelationPeriodeService", ARelationsPeriodeService, false));
  L.push_back(ReferenceParGenre<TypeGenreTableHistorique>("NumeroEleve", "GenreEleveHistorique", false));
  DeclarerReferences(std::move(L));
}

void TXiRelationEleveServiceNotation::InitialiserArticle(T& ARecord) const {
  TXiRelationEleveServiceNotation_Base::InitialiserArticle(ARecord);
  ARecord.GenreEleveHistorique = TH_Eleve;
}

}  // namespace qv
