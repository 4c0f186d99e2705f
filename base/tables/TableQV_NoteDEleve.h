// The marks of assessments: one per student and assessment. A student is named by a number
// and the genre of the table it lies in, so that marks follow a student moved to the former
// students.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Note.h"

namespace qv {

class TXiDevoir;
class TXiEleve;
class TXiEleveHistorique;

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  TypeNote Note = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreTableHistorique GenreEleveHistorique = TH_Eleve;
  uint32_t NumeroDevoir = 0;
  friend bool operator==(const TypeNoteDEleve& A, const TypeNoteDEleve& B) {
    return A.Ident == B.Ident && BitsNote(A.Note) == BitsNote(B.Note) && A.NumeroEleve == B.NumeroEleve &&
           A.GenreEleveHistorique == B.GenreEleveHistorique && A.NumeroDevoir == B.NumeroDevoir;
  }
};
QV_ENREGISTREMENT(TypeNoteDEleve, Ident, Note, NumeroEleve, GenreEleveHistorique, NumeroDevoir)
QV_TABLE_QV_EXTERNE(qv::TypeNoteDEleve)

class TXiNoteDEleve_Base : public TXiTableQV<TypeNoteDEleve> {
  QV_CLASSE(TXiNoteDEleve_Base, TXiClientServeur_)
  TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves, TXiEleveHistorique* AElevesHistoriques);

  // 0 when the student has no mark for the assessment.
  uint32_t NoteDe(uint32_t ANumeroDevoir, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenre) const;
  // The assessment's marks, by student number then genre.
  std::vector<uint32_t> NotesDuDevoir(uint32_t ANumeroDevoir) const;
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
  QV_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

  void InitialiserArticle(TypeNoteDEleve& ARecord) const override;

  uint32_t NoteDeLEleveCourant(uint32_t ANumeroDevoir, uint32_t ANumeroEleve) const { return NoteDe(ANumeroDevoir, ANumeroEleve, TH_Eleve); }
  // The current students marked, former students left out.
  std::vector<uint32_t> ElevesNotesDuDevoir(uint32_t ANumeroDevoir) const;
  // The undefined mark when the student has none.
  TypeNote ValeurNote(uint32_t ANumeroDevoir, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenre) const;
};

}  // namespace qv
