#include "base/tables/TableQV_NoteDeRattrapageDEleve.h"

#include "base/tables/TableQV_DevoirDeRattrapage.h"

QV_TABLE_QV_INSTANCE(qv::TypeNoteDeRattrapageDEleve)

namespace qv {

using T = TypeNoteDeRattrapageDEleve;

TXiNoteDeRattrapageDEleve_Base::TXiNoteDeRattrapageDEleve_Base(TXiDevoirDeRattrapage* ADevoirs, TXiEleve*, TXiEleveHistorique*) {
  DeclarerIndex({IndexUnique<T>({"NumeroDevoirDeRattrapage", "NumeroEleve", "GenreEleveHistorique"}),
                 IndexNonUnique<T>({"NumeroEleve", "GenreEleveHistorique", "NumeroDevoirDeRattrapage"})});
  std::vector<TypeDeclReference> L;
  if (ADevoirs) L.push_back(ReferenceParNumero("NumeroDevoirDeRattrapage", ADevoirs, false));
  L.push_back(ReferenceParGenre<TypeGenreTableHistorique>("NumeroEleve", "GenreEleveHistorique", false));
  DeclarerReferences(std::move(L));
}

void TXiNoteDeRattrapageDEleve::InitialiserArticle(T& ARecord) const {
  TXiNoteDeRattrapageDEleve_Base::InitialiserArticle(ARecord);
  ARecord.GenreEleveHistorique = TH_Eleve;
}

}  // namespace qv
