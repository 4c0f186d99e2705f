// The marks of make-up assessments: one per student and make-up, the student named by a
// number and the genre of its table.
#pragma once

#include <cstdint>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Note.h"

namespace qv {

class TXiDevoirDeRattrapage;
class TXiEleve;
class TXiEleveHistorique;

struct TypeNoteDeRattrapageDEleve {
  uint32_t Ident = 0;
  TypeNote Note = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreTableHistorique GenreEleveHistorique = TH_Eleve;
  uint32_t NumeroDevoirDeRattrapage = 0;
  friend bool operator==(const TypeNoteDeRattrapageDEleve& A, const TypeNoteDeRattrapageDEleve& B) {
    return A.Ident == B.Ident && BitsNote(A.Note) == BitsNote(B.Note) && A.NumeroEleve == B.NumeroEleve &&
           A.GenreEleveHistorique == B.GenreEleveHistorique && A.NumeroDevoirDeRattrapage == B.NumeroDevoirDeRattrapage;
  }
};
QV_ENREGISTREMENT(TypeNoteDeRattrapageDEleve, Ident, Note, NumeroEleve, GenreEleveHistorique, NumeroDevoirDeRattrapage)
QV_TABLE_QV_EXTERNE(qv::TypeNoteDeRattrapageDEleve)

class TXiNoteDeRattrapageDEleve_Base : public TXiTableQV<TypeNoteDeRattrapageDEleve> {
  QV_CLASSE(TXiNoteDeRattrapageDEleve_Base, TXiClientServeur_)
  TXiNoteDeRattrapageDEleve_Base(TXiDevoirDeRattrapage* ADevoirs, TXiEleve* AEleves, TXiEleveHistorique* AElevesHistoriques);
};

class TXiNoteDeRattrapageDEleve : public TXiNoteDeRattrapageDEleve_Base {
  QV_CLASSE(TXiNoteDeRattrapageDEleve, TXiNoteDeRattrapageDEleve_Base)
  using TXiNoteDeRattrapageDEleve_Base::TXiNoteDeRattrapageDEleve_Base;
  void InitialiserArticle(TypeNoteDeRattrapageDEleve& ARecord) const override;
};

}  // namespace qv
