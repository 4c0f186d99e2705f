// Test support of the averages: a query with settings in plain fields, and a short way to
// write a score array.
#pragma once

#include <initializer_list>

#include "base/requetes/Requetes_CalculMoyenne.h"

namespace qv::test {

class TRequetesMoyenneEssai : public TRequetesCPCalculMoyenne {
  QV_CLASSE(TRequetesMoyenneEssai, TRequetesCPCalculMoyenne)
  double Bareme = 20;
  int32_t InvPrecision = 100;
  bool PlusActivee = false;
  double Surplus = 1;

  double BaremeNotation() const override { return Bareme; }
  int32_t InvPrecisionNotation() const override { return InvPrecision; }
  bool NotePlusActivee() const override { return PlusActivee; }
  double SurplusBareme() const override { return Surplus; }
};

// The product query with its settings in plain fields in place of the base's parameter set.
class TRequetesProduitEssai : public TRequetesCalculMoyenne {
public:
  TRequetesProduitEssai() : TRequetesCalculMoyenne(nullptr) {}
  double Bareme = 20, Surplus = 0;
  int32_t Inv = 100;
  bool Plus = false;
  double BaremeNotation() const override { return Bareme; }
  int32_t InvPrecisionNotation() const override { return Inv; }
  bool NotePlusActivee() const override { return Plus; }
  double SurplusBareme() const override { return Surplus; }
};

inline const TypeNote Vide = NoteDepuisBits(KNoteManquante), Absent = NoteDepuisBits(KNoteAbsent),
                      Dispense = NoteDepuisBits(KNoteDispense), AbsentZero = NoteDepuisBits(KNoteAbsentZero),
                      Felicitations = NoteDepuisBits(KNoteFelicitations), Masquee = NoteDepuisBits(KNoteXX),
                      NonNote = NoteDepuisBits(KNoteNonNote), NonRenduZero = NoteDepuisBits(KNoteNonRenduZero);

enum : uint8_t { Ordinaire = 0, Bonus = 1, Facultative = 2, SiSup10 = 4 };

struct TypeNoteEssai {
  TypeNote Note;
  TypeNote Bareme = 20;
  TypeCoefficient Coefficient = 1;
  uint8_t Genre = Ordinaire;
  uint32_t Eleve = 1;
};

inline TypeTableauDeNotes Tableau(std::initializer_list<TypeNoteEssai> ANotes) {
  TypeTableauDeNotes T;
  for (const TypeNoteEssai& N : ANotes)
    T.AjouterNote(N.Note, N.Coefficient, N.Genre & Facultative, N.Genre & Bonus, N.Genre & SiSup10, false, N.Bareme, false,
                  N.Bareme, N.Eleve);
  return T;
}

}  // namespace qv::test
