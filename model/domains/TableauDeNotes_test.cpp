#include "model/domains/TableauDeNotes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const TypeNote Vide = NoteDepuisBits(KNoteManquante), AbsentZero = NoteDepuisBits(KNoteAbsentZero),
               Felicitations = NoteDepuisBits(KNoteFelicitations), Absent = NoteDepuisBits(KNoteAbsent);

void Ajouter(TypeTableauDeNotes& T, TypeNote ANote, uint32_t ANumero, bool ASiSup10 = false, double ACoef = 1.0,
             bool ABonus = false, bool AFacultatif = false) {
  T.AjouterNote(ANote, ACoef, AFacultatif, ABonus, ASiSup10, true, 20.0, false, 20.0, ANumero);
}

TEST(TableauDeNotes, MarquesIgnoreesEtComptes) {
  struct Cas {
    TypeNote Note;
    bool SiSup10;
    double Coef;
    bool Ignore;
  } const LCas[] = {
      {8.0, true, 1.0, true}, {10.0, true, 1.0, true}, {11.0, true, 1.0, false},
      {8.0, false, 1.0, false}, {15.0, false, 0.0, true}, {Absent, true, 1.0, false},
  };
  for (const Cas& C : LCas) {
    TypeTableauDeNotes T;
    Ajouter(T, C.Note, 1, C.SiSup10, C.Coef);
    EXPECT_EQ(T.Liste[0].AIgnorer, C.Ignore) << C.Note << " " << C.SiSup10 << " " << C.Coef;
    EXPECT_EQ(T.NombreNotes(), C.Ignore || !NoteEstNumerique(C.Note) ? 0 : 1);
  }
  TypeTableauDeNotes T;
  Ajouter(T, 12, 1, false, 1, true);
  Ajouter(T, 14, 2, false, 1, true);
  EXPECT_TRUE(T.SansNoteComptee());
  EXPECT_EQ(T.NombreNotesFacultativesBonus(), 2);
  Ajouter(T, 9, 3, false, 1, false, true);
  EXPECT_FALSE(T.SansNoteComptee());
  EXPECT_EQ(T.NombreNotesFacultativesNotes(), 1);
  EXPECT_EQ(T.NombreNotes(), 0);
}

TEST(TableauDeNotes, CodesCommeZeroEtFelicitations) {
  TypeTableauDeNotes T;
  Ajouter(T, AbsentZero, 1);
  Ajouter(T, Felicitations, 2);
  EXPECT_EQ(BitsNote(T.Liste[0].Note), BitsNote(0.0));
  EXPECT_EQ(BitsNote(T.Liste[1].Note), KNoteFelicitations);
  EXPECT_EQ(BitsNote(T.Liste[1].NoteSurUn), KNoteFelicitations);
  // A scale of 0 gives no NaN that would read as a code.
  T.AjouterNote(5.0, 1.0, false, false, false, false, 0.0, false, 0.0, 3);
  EXPECT_EQ(BitsNote(T.Liste[2].NoteSurUn), KNoteManquante);
}

TEST(TableauDeNotes, RechercheParNumeroPremierEnregistrement) {
  TypeTableauDeNotes T;
  // Unordered, with repeats, large enough for the index.
  const uint32_t LNumeros[] = {9, 3, 7, 3, 12, 1, 9, 40, 2, 5};
  for (size_t I = 0; I < std::size(LNumeros); ++I) Ajouter(T, static_cast<double>(I), LNumeros[I]);
  EXPECT_EQ(T.IndiceDeNumero(3), 1);
  EXPECT_EQ(T.IndiceDeNumero(9), 0);
  EXPECT_EQ(T.IndiceDeNumero(4), -1);
  EXPECT_EQ(T.NoteDeNumero(40), 7.0);
  EXPECT_EQ(BitsNote(T.NoteDeNumero(100)), KNoteManquante);
  const TypeNoteEx E = T.NoteExDeNumero(100);
  EXPECT_EQ(BitsNote(E.Note), KNoteManquante);
  EXPECT_EQ(BitsNote(E.NoteSurUn), KNoteManquante);
  EXPECT_EQ(E.Numero, 0u);
  EXPECT_EQ(E.Coefficient, 0.0);
  // A change is seen by the next lookup; the copy keeps its own answer.
  TypeTableauDeNotes C = TypeTableauDeNotes::Create(T);
  TypeNoteEx X = T.Liste[1];
  X.Numero = 4;
  T.Liste.SetValue(1, X);
  T.InvaliderCaches();
  EXPECT_EQ(T.IndiceDeNumero(4), 1);
  EXPECT_EQ(T.IndiceDeNumero(3), 3);
  EXPECT_EQ(C.IndiceDeNumero(3), 1);
  EXPECT_EQ(BitsNote(Vide), KNoteManquante);
}

// The student order is followed as records are added and found again after a change in place.
TEST(TableauDeNotes, OrdreDesEleves) {
  TypeTableauDeNotes T;
  EXPECT_TRUE(T.ParNumerosCroissants());
  for (const uint32_t N : {1u, 2u, 2u, 5u}) Ajouter(T, 10, N);
  EXPECT_TRUE(T.ParNumerosCroissants());
  Ajouter(T, 10, 4);
  EXPECT_FALSE(T.ParNumerosCroissants());
  Ajouter(T, 10, 9);
  EXPECT_FALSE(T.ParNumerosCroissants());
  EXPECT_FALSE(TypeTableauDeNotes::Create(T).ParNumerosCroissants());
  TypeNoteEx X = T.Liste[4];
  X.Numero = 7;
  T.Liste.SetValue(4, X);
  T.InvaliderCaches();
  EXPECT_TRUE(T.ParNumerosCroissants());
  X.Numero = 0;
  T.Liste.SetValue(0, T.Liste[1]);
  T.Liste.SetValue(1, X);
  T.InvaliderCaches();
  EXPECT_FALSE(T.ParNumerosCroissants());
}

}  // namespace
}  // namespace qv
