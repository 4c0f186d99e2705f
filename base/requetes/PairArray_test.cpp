#include "base/requetes/PairArray.h"

#include <gtest/gtest.h>

#include "base/requetes/Type_ParametresMoyennes.h"

namespace qv {
namespace {

TEST(PairArray, ClesTrieesEtValeurParDefaut) {
  TMapDoubles::DefinirDefaut(0.0);
  TMapDoubles M = TMapDoubles::Create();
  EXPECT_EQ(M.GetValue(7), 0.0);
  M.SetValue(4000000000u, 3.0);
  M.SetValue(1, 2.0);
  M.SetValue(0, 1.0);
  M.SetValue(5, 0.0);  // the default: nothing stored
  EXPECT_EQ(M.Keys(), (std::vector<uint32_t>{0, 1, 4000000000u}));
  EXPECT_EQ(M.Values(), (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(M.GetValue(2), 0.0);
  EXPECT_EQ(M.GetValue(4000000001u), 0.0);
  M.SetValue(1, 0.0);  // an earlier value stays in place
  EXPECT_EQ(M.GetValue(1), 2.0);
  // -0.0 is not the default's bit pattern: it is kept.
  M.SetValue(9, -0.0);
  EXPECT_EQ(M.Count(), 4);
}

TEST(PairArray, CopieALEcriture) {
  TMapDoubles A;
  A.SetValue(1, 1.0);
  TMapDoubles B = A;
  B.SetValue(1, 5.0);
  B.SetValue(2, 6.0);
  EXPECT_EQ(A.GetValue(1), 1.0);
  EXPECT_EQ(A.Count(), 1);
  EXPECT_EQ(B.GetValue(1), 5.0);
}

TEST(PairArray, ExtraitLesClesQuiOntUneValeur) {
  TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
  TypeTableauDeNotes T;
  T.AjouterNote(12, 1, false, false, false, false, 20, false, 20, 1);
  D.NotesParDevoir.SetValue(7, T);
  D.NotesParDevoir.SetValue(2, T);
  D.NotesParDevoir.SetValue(5, TypeTableauDeNotes{});  // empty: not stored
  const std::vector<uint32_t> LCles{7, 2, 5};
  EXPECT_EQ(D.NotesParDevoir.Extract(LCles).Keys(), (std::vector<uint32_t>{2, 7}));
  const std::vector<uint32_t> LAbsentes{3, 4};
  EXPECT_EQ(D.NotesParDevoir.Extract(LAbsentes).Count(), 0);
}

TEST(PairArray, UneMarqueCodeeGardeSesBits) {
  TypeParametresMoyennesDePeriode P = TypeParametresMoyennesDePeriode::Create(20);
  P.NoteSeuilRattrapageDeService.SetValue(3, NoteDepuisBits(KNoteManquante));
  P.NoteSeuilRattrapageDeService.SetValue(4, 10.0);  // the default
  EXPECT_EQ(BitsNote(P.NoteSeuilRattrapageDeService.GetValue(3)), KNoteManquante);
  EXPECT_EQ(P.NoteSeuilRattrapageDeService.Count(), 1);
}

// Each map keeps the default in force when it was made: building another cohort's
// settings changes nothing in the maps that exist.
TEST(PairArray, LeDefautDUneCarteNeChangePlus) {
  const TypeParametresMoyennes A = TypeParametresMoyennes::Create(20);
  EXPECT_EQ(A.ECTS.MoyenneSeuilDeService.GetValue(12), 10.0);
  const TypeParametresMoyennes B = TypeParametresMoyennes::Create(15);
  EXPECT_EQ(B.ECTS.MoyenneSeuilDeService.GetValue(12), 7.5);
  EXPECT_EQ(A.ECTS.MoyenneSeuilDeService.GetValue(12), 10.0);
  EXPECT_EQ(A.BaremeDeService.GetValue(1), 20.0);
  // A period without settings of its own: half the scale, coefficients 1.
  const TypeParametresMoyennesDePeriode& P = A.DePeriode.GetValue(3);
  EXPECT_EQ(P.NoteSeuilRattrapageDeService.GetValue(1), 10.0);
  EXPECT_EQ(P.CoefficientDeService.GetValue(1), 1.0);
  EXPECT_EQ(P.ArrondisEleveDeService.GetValue(1), PasDArrondi);
  EXPECT_EQ(MoitieBaremeAuCentiemeInferieur(15.555), 7.77);
}

}  // namespace
}  // namespace qv
