#include "base/tables/TableQV_PartitionHistorique.h"

#include "base/tables/TableQV_AnneeHistorique.h"

QV_TABLE_QV_INSTANCE(qv::TypePartitionHistorique)

namespace qv {

using T = TypePartitionHistorique;

TXiPartitionHistorique_Base::TXiPartitionHistorique_Base(TXiAnneeHistorique* AAnnees, TXiRessource*,
                                                         TXiRessourceHistorique*) {
  DeclarerIndex({IndexUnique<T>({"NumeroAnnee", "NumeroPromotion", "GenrePromotionHistorique", "Nom"}),
                 IndexNonUnique<T>({"GenrePromotionHistorique", "NumeroPromotion"})});
  std::vector<TypeDeclReference> L;
  if (AAnnees) L.push_back(ReferenceParNumero("NumeroAnnee", AAnnees, false));
  // The promotion is not declared as a reference by history genre: the genre TH_Eleve names
  // the student table, which the base creates (and its stored form reads) after this one, so
  // its articles could not be found when a partition of the history is read.
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiPartitionHistorique_Base::PartitionsDeLaPromotionDansLAnnee(uint32_t ANumeroAnnee,
                                                                                    uint32_t ANumeroPromotion,
                                                                                    TypeGenreTableHistorique AGenre) const {
  std::vector<uint32_t> L;
  for (uint32_t N : PartitionsDeLaPromotion(ANumeroPromotion, AGenre))
    if (const T* A = ArticleDeNumero(N, mlNil); A && A->NumeroAnnee == ANumeroAnnee) L.push_back(N);
  return L;
}

}  // namespace qv
