#include "base/tables/TableQV_ValidationECTS.h"

QV_TABLE_QV_INSTANCE(qv::TypeValidationECTS)

namespace qv {

using T = TypeValidationECTS;

TXiValidationECTS_Base::TXiValidationECTS_Base() {
  DeclarerIndex({IndexUnique<T>({"Libelle"}),
                 IndexSelonMode<T>({"OrigineCreation"}, [this](const T& A) { return ModeIndexOrigineCreation(A); })});
}

uint32_t TXiValidationECTS_Base::ValidationDeLibelle(const std::string& ALibelle) const { return NumeroPar(1, 0, &T::Libelle, ALibelle); }

uint32_t TXiValidationECTS_Base::ValidationDOrigine(TypeOrigineCreationValidationECTS AOrigine) const {
  const T LCle = Cle(&T::OrigineCreation, AOrigine);
  if (ModeIndexOrigineCreation(LCle) != modeUnique) return 0;
  return Index(2).NumeroDeCle(LCle, 0);
}

TXiValidationECTS::TXiValidationECTS() {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::Predicat([this](uint32_t N) {
                   const T* A = ArticleDeNumero(N, mlNil);
                   return A && A->OrigineCreation == OCVE_ArticleSupplementaire;
                 }));
}

TypeModeIndexation TXiValidationECTS::ModeIndexOrigineCreation(const T& ARecord) const {
  return ARecord.OrigineCreation == OCVE_ValideParDefaut || ARecord.OrigineCreation == OCVE_NonValideParDefaut ? modeUnique
                                                                                                               : modeNonIndexe;
}

void TXiValidationECTS::InitialiserArticle(T& ARecord) const {
  ARecord.OrigineCreation = OCVE_ArticleSupplementaire;
  ARecord.Libelle.clear();
  ARecord.LibelleInternational.clear();
  ARecord.AvecDate = false;
  ARecord.ECTSValides = false;
}

}  // namespace qv
