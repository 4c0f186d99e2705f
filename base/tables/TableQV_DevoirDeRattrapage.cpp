#include "base/tables/TableQV_DevoirDeRattrapage.h"

#include "base/tables/TableQV_Devoir.h"

QV_TABLE_QV_INSTANCE(qv::TypeDevoirDeRattrapage)

namespace qv {

using T = TypeDevoirDeRattrapage;

TXiDevoirDeRattrapage_Base::TXiDevoirDeRattrapage_Base(TXiDevoir* ADevoirs) : FDevoirs(ADevoirs) {
  DeclarerIndex({IndexUnique<T>({"NumeroDevoirInitial"}), IndexNonUnique<T>({"DateDevoir"})});
  if (ADevoirs) DeclarerReferences({ReferenceParNumero("NumeroDevoirInitial", ADevoirs, false)});
}

uint32_t TXiDevoirDeRattrapage_Base::ChercherParDevoirInitial(uint32_t ADevoir) const {
  return NumeroPar(1, 0, &T::NumeroDevoirInitial, ADevoir);
}

void TXiDevoirDeRattrapage::InitialiserArticle(T& ARecord) const {
  TXiDevoirDeRattrapage_Base::InitialiserArticle(ARecord);
  ARecord.GenreRattrapage = GR_Devoir_Meilleure;
}

TypeNote TXiDevoirDeRattrapage::BaremeDuRattrapage(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L || !FDevoirs) return NoteDepuisBits(KNoteManquante);
  return FDevoirs->BaremeDuDevoir(L->NumeroDevoirInitial);
}

}  // namespace qv
