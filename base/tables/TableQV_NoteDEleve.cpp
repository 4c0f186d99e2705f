#include "base/tables/TableQV_NoteDEleve.h"

#include "base/tables/TableQV_Devoir.h"

QV_TABLE_QV_INSTANCE(qv::TypeNoteDEleve)

namespace qv {

using T = TypeNoteDEleve;

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve*, TXiEleveHistorique*) {
  DeclarerIndex({IndexUnique<T>({"NumeroDevoir", "NumeroEleve", "GenreEleveHistorique"}),
                 IndexNonUnique<T>({"NumeroEleve", "GenreEleveHistorique", "NumeroDevoir"})});
  std::vector<TypeDeclReference> L;
  if (ADevoirs) L.push_back(ReferenceParNumero("NumeroDevoir", ADevoirs, false));
  L.push_back(ReferenceParGenre<TypeGenreTableHistorique>("NumeroEleve", "GenreEleveHistorique", false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiNoteDEleve_Base::NoteDe(uint32_t ANumeroDevoir, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenre) const {
  return NumeroPar(1, 0, &T::NumeroDevoir, ANumeroDevoir, &T::NumeroEleve, ANumeroEleve, &T::GenreEleveHistorique, AGenre);
}

std::vector<uint32_t> TXiNoteDEleve_Base::NotesDuDevoir(uint32_t ANumeroDevoir) const {
  return ListePar(1, 1, &T::NumeroDevoir, ANumeroDevoir);
}

void TXiNoteDEleve::InitialiserArticle(T& ARecord) const {
  TXiNoteDEleve_Base::InitialiserArticle(ARecord);
  ARecord.GenreEleveHistorique = TH_Eleve;
}

std::vector<uint32_t> TXiNoteDEleve::ElevesNotesDuDevoir(uint32_t ANumeroDevoir) const {
  std::vector<uint32_t> L;
  for (uint32_t N : NotesDuDevoir(ANumeroDevoir)) {
    const T* A = ArticleDeNumero(N, mlNil);
    if (A && A->GenreEleveHistorique == TH_Eleve) L.push_back(A->NumeroEleve);
  }
  return L;
}

TypeNote TXiNoteDEleve::ValeurNote(uint32_t ANumeroDevoir, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenre) const {
  const T* A = ArticleDeNumero(NoteDe(ANumeroDevoir, ANumeroEleve, AGenre), mlNil);
  return A ? A->Note : NoteDepuisBits(KNoteManquante);
}

}  // namespace qv
