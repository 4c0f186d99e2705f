#include "base/tables/TableQV_DecisionCompetence.h"

QV_TABLE_QV_INSTANCE(qv::TypeDecisionCompetence)

namespace qv {

using T = TypeDecisionCompetence;

TXiDecisionCompetence_Base::TXiDecisionCompetence_Base() {
  DeclarerIndex({IndexUnique<T>({"Libelle"}),
                 IndexSelonMode<T>({"OrigineCreation"}, [this](const T& A) { return ModeIndexOrigine(A); })});
}

TypeModeIndexation TXiDecisionCompetence::ModeIndexOrigine(const T& ARecord) const {
  switch (ARecord.OrigineCreation) {
    case OCDC_ValideParDefaut:
    case OCDC_NonValideParDefaut: return modeUnique;
    default: return modeNonIndexe;
  }
}

void TXiDecisionCompetence::InitialiserArticle(T& ARecord) const {
  TXiDecisionCompetence_Base::InitialiserArticle(ARecord);
  ARecord.OrigineCreation = OCDC_ArticleSupplementaire;
}

uint32_t TXiDecisionCompetence::DecisionParOrigine(TypeOrigineCreationDecisionCompetence AOrigine) const {
  const T LCle = Cle(&T::OrigineCreation, AOrigine);
  if (ModeIndexOrigine(LCle) != modeUnique) return 0;
  return Index(2).NumeroDeCle(LCle, 0);
}

}  // namespace qv
