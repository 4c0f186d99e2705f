#include "model/domains/Note.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/domains/OutilsTests.h"

namespace qv {
namespace {

const TypeNote Absent = NoteDepuisBits(KNoteAbsent), AbsentZero = NoteDepuisBits(KNoteAbsentZero),
               NonRenduZero = NoteDepuisBits(KNoteNonRenduZero), Felicitations = NoteDepuisBits(KNoteFelicitations),
               NonNote = NoteDepuisBits(KNoteNonNote), Dispense = NoteDepuisBits(KNoteDispense),
               Inapte = NoteDepuisBits(KNoteInapte), NonRendu = NoteDepuisBits(KNoteNonRendu), XX = NoteDepuisBits(KNoteXX),
               Manquante = NoteDepuisBits(KNoteManquante);

TEST(Note, MotifsEcritsCommeLesLitPython) {
  const TypeNote LNotes[] = {NonRendu, Absent, Inapte, Dispense, NonNote, NonRenduZero, AbsentZero, Felicitations, XX};
  std::string LHex;
  for (TypeNote N : LNotes) {
    uint8_t LOctets[8];
    std::memcpy(LOctets, &N, 8);
    for (uint8_t O : LOctets) LHex += "0123456789abcdef"[O >> 4], LHex += "0123456789abcdef"[O & 15];
  }
  const std::string LSortie = tests::ExecuterPython(
      "import struct\n"
      "b=bytes.fromhex('" + LHex + "')\n"
      "v=struct.unpack('<9Q', b)\n"
      "w=(0xFFF8000000000010,0xFFF8000000000011,0xFFF8000000000012,0xFFF8000000000013,0xFFF8000000000014,"
      "0x7FF8000000000010,0x7FF8000000000011,0x7FF8000000000012,0xFFF8000000000001)\n"
      "print('ok' if v==w else [hex(x) for x in v])\n");
  EXPECT_EQ(LSortie, "ok\n");
}

TEST(Note, Classes) {
  EXPECT_TRUE(NoteEstNumerique(12.5));
  EXPECT_FALSE(NoteEstNumerique(Absent));
  EXPECT_TRUE(NoteEstSpeciale(Absent));
  EXPECT_TRUE(NoteEstSpeciale(NoteDepuisBits(0x7FF800000000001Full)));
  EXPECT_FALSE(NoteEstSpeciale(Manquante));
  EXPECT_FALSE(NoteEstSpeciale(XX));
  EXPECT_FALSE(NoteEstRenseignee(Manquante));
  EXPECT_EQ(BitsNote(ValeurNumeriqueNote(NonRenduZero)), BitsNote(0.0));
  EXPECT_EQ(BitsNote(ValeurNumeriqueNote(Felicitations)), KNoteFelicitations);
  EXPECT_EQ(BitsNote(ValeurNumeriqueNote(Absent)), KNoteAbsent);
}

int Comparer(TypeNote A, TypeNote B) {
  int R = 99;
  ComparerNotes(A, B, R);
  return R;
}

TEST(Note, OrdreTotal) {
  EXPECT_EQ(Comparer(AbsentZero, 0.0), 0);
  EXPECT_EQ(Comparer(Felicitations, 1000.0), 1);
  EXPECT_EQ(Comparer(Absent, 0.0), -1);
  EXPECT_EQ(Comparer(NonNote, Absent), -1);
  // From the smallest: the coded negative marks, xx, the missing mark, -inf, numbers, honours.
  const TypeNote LOrdre[] = {NonNote, Dispense, Inapte, Absent, NonRendu, XX, Manquante, -INFINITY, -3.0, 0.0, 12.5, Felicitations};
  for (size_t I = 0; I < std::size(LOrdre); ++I)
    for (size_t J = 0; J < std::size(LOrdre); ++J)
      EXPECT_EQ(Comparer(LOrdre[I], LOrdre[J]), I < J ? -1 : I > J ? 1 : 0) << I << " " << J;
  EXPECT_TRUE(NotesIdentiques(0.0, -0.0));
  EXPECT_FALSE(NotesIdentiques(AbsentZero, 0.0));
  EXPECT_EQ(TCompareTypeNoteEx().Compare(TypeNoteEx{.NoteSurUn = Absent}, TypeNoteEx{.NoteSurUn = 0.5}), -1);
}

TEST(Note, ArithmetiqueEtTexte) {
  EXPECT_EQ(RamenerNoteSurBareme(15, 20, 10), 7.5);
  EXPECT_EQ(RamenerNoteSurBareme(15, 20, 20), 15);
  EXPECT_EQ(BitsNote(RamenerNoteSurBareme(Dispense, 20, 10)), KNoteDispense);
  EXPECT_TRUE(NoteSuperieureA(Absent, 10, true));
  EXPECT_FALSE(NoteInferieureA(12, 10, true));
  EXPECT_EQ(NoteEnTexte(12.5), "12,5");
  EXPECT_EQ(NoteEnTexte(1.0 / 3), "0,333333333");
  EXPECT_EQ(NoteEnTexte(20), "20");
  EXPECT_EQ(NoteEnTexte(Manquante), "");
  EXPECT_EQ(NoteEnTexte(Absent), "Absent");
  EXPECT_EQ(NoteEnTexte(Felicitations), "Félicitations (Note BaremeMax+Surplus)");
  EXPECT_EQ(NoteEnTexte(XX), "xx,xxx");
}

TEST(Note, Arrondis) {
  EXPECT_EQ(DiviseurArrondi(QuartPointLePlusProche), 4);
  EXPECT_EQ(ModeArrondi(QuartPointLePlusProche), daPlusProche);
  EXPECT_EQ(DiviseurArrondi(PointSuperieur), 1);
  EXPECT_EQ(ModeArrondi(PointSuperieur), daSuperieur);
  EXPECT_EQ(ArrondiEnTexte(static_cast<TypeArrondi>(9)), "");
  EXPECT_EQ(ArrondiEnTexte(DemiPointSuperieur), "Demi point supérieur");
}

TEST(Note, ListeNoteEx) {
  TypeListeNoteEx L;
  for (int I = 0; I < 3; ++I) L.Append(TypeNoteEx{.NoteSurUn = 0.1 * (3 - I), .Numero = static_cast<uint32_t>(I)});
  L.SortInPlace([](const TypeNoteEx& A, const TypeNoteEx& B) { return TCompareTypeNoteEx().Compare(A, B); });
  EXPECT_EQ(L[0].Numero, 2u);
  EXPECT_EQ(L[-1].Numero, 0u);
  EXPECT_THROW(L[3], ERangeError);
  try {
    L.SetValue(-4, TypeNoteEx{});
  } catch (const ERangeError& E) {
    EXPECT_STREQ(E.what(), "Erreur de vérification d'étendue");
  }
}

}  // namespace
}  // namespace qv
