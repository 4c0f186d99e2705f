// Special marks, their total order and their texts.
#include "model/domains/Note.h"

#include <fmt/format.h>

#include <cmath>

#include "core/base/Formater.h"

namespace qv {

namespace {
constexpr uint64_t KSigne = 0x8000000000000000ull;

bool EstCodePositif(uint64_t B) { return (B & ~uint64_t{0xF}) == KNoteNonRenduZero; }

// Class of a pattern in the total order: negative NaNs, -inf, finite, +inf, positive NaNs.
int ClasseNote(uint64_t B) {
  const double V = NoteDepuisBits(B);
  if (std::isnan(V)) return (B & KSigne) ? 0 : 4;
  if (std::isinf(V)) return V < 0 ? 1 : 3;
  return 2;
}

int ComparerBits(uint64_t A, uint64_t B) {
  if (A == B) return 0;
  const int CA = ClasseNote(A), CB = ClasseNote(B);
  if (CA != CB) return CA < CB ? -1 : 1;
  if (CA == 0) return A > B ? -1 : 1;
  if (CA == 4) return A < B ? -1 : 1;
  const double VA = NoteDepuisBits(A), VB = NoteDepuisBits(B);
  return VA < VB ? -1 : VA > VB ? 1 : 0;
}
}  // namespace

bool NoteEstSpeciale(TypeNote ANote) {
  const uint64_t B = BitsNote(ANote) & ~uint64_t{0xF};
  return B == KNoteNonRenduZero || B == KNoteNonRendu;
}

bool NoteEstRenseignee(TypeNote ANote) { return NoteEstNumerique(ANote) || NoteEstSpeciale(ANote); }

TypeNote ValeurNumeriqueNote(TypeNote ANote) {
  const uint64_t B = BitsNote(ANote);
  return EstCodePositif(B) && B != KNoteFelicitations ? 0.0 : ANote;
}

TypeNote CleComparaisonNote(TypeNote ANote) {
  const uint64_t B = BitsNote(ANote);
  if (B == KNoteAbsentZero || B == KNoteNonRenduZero) return -0.0;
  if (B == KNoteFelicitations) return INFINITY;
  return ANote;
}

bool ComparerNotes(TypeNote A, TypeNote B, int& AResultat) {
  AResultat = ComparerBits(BitsNote(CleComparaisonNote(A)), BitsNote(CleComparaisonNote(B)));
  return AResultat != 0;
}

bool NotesIdentiques(TypeNote A, TypeNote B) { return ComparerBits(BitsNote(A), BitsNote(B)) == 0; }

bool NoteInferieureA(TypeNote A, TypeNote B, bool ADefaut) {
  return NoteEstNumerique(A) && NoteEstNumerique(B) ? A < B : ADefaut;
}

bool NoteSuperieureA(TypeNote A, TypeNote B, bool ADefaut) {
  return NoteEstNumerique(A) && NoteEstNumerique(B) ? A > B : ADefaut;
}

TypeNote DiviserNote(TypeNote ANote, double ADiviseur) { return NoteEstNumerique(ANote) ? ANote / ADiviseur : ANote; }

TypeNote MultiplierNote(TypeNote ANote, double AFacteur) { return NoteEstNumerique(ANote) ? ANote * AFacteur : ANote; }

TypeNote RamenerNoteSurBareme(TypeNote ANote, TypeNote ABaremeDe, TypeNote ABaremeVers) {
  if (NotesIdentiques(ABaremeDe, ABaremeVers)) return ANote;
  return MultiplierNote(DiviserNote(ANote, ABaremeDe), ABaremeVers);
}

std::string NoteEnTexte(TypeNote ANote) {
  static const std::pair<uint64_t, const char*> KLibelles[] = {
      {KNoteAbsent, "Absent"},
      {KNoteDispense, "Dispensé"},
      {KNoteNonNote, "Non Noté"},
      {KNoteInapte, "Inapte"},
      {KNoteNonRendu, "Non Rendu"},
      {KNoteAbsentZero, "Absent (Note 0)"},
      {KNoteNonRenduZero, "Non Rendu (Note 0)"},
      {KNoteFelicitations, "Félicitations (Note BaremeMax+Surplus)"},
      {KNoteXX, "xx,xxx"},
  };
  const uint64_t B = BitsNote(ANote);
  for (const auto& [LMotif, LLibelle] : KLibelles)
    if (B == LMotif) return LLibelle;
  if (NoteEstSpeciale(ANote)) return "NAN";
  if (!NoteEstNumerique(ANote)) return {};
  std::string T = fmt::format("{:.9f}", ANote);
  while (T.back() == '0') T.pop_back();
  if (T.back() == '.') T.pop_back();
  if (T == "-0") T = "0";
  const size_t LPoint = T.find('.');
  if (LPoint != std::string::npos) T[LPoint] = FormatSettingsParDefaut().DecimalSeparator;
  return T;
}

namespace {
struct TypeInfoArrondi {
  const char* Libelle;
  int Diviseur;
  TypeDirectionArrondi Direction;
};
constexpr TypeInfoArrondi KArrondis[] = {
    {"Pas d'arrondi", 0, daPlusProche},
    {"Dixième de point supérieur", 10, daSuperieur},
    {"Quart de point supérieur", 4, daSuperieur},
    {"Demi point supérieur", 2, daSuperieur},
    {"Point supérieur", 1, daSuperieur},
    {"Dixième de point le plus proche", 10, daPlusProche},
    {"Quart de point le plus proche", 4, daPlusProche},
    {"Demi point le plus proche", 2, daPlusProche},
    {"Point le plus proche", 1, daPlusProche},
};
}  // namespace

std::string ArrondiEnTexte(TypeArrondi AArrondi) { return AArrondi <= PointLePlusProche ? KArrondis[AArrondi].Libelle : ""; }
int DiviseurArrondi(TypeArrondi AArrondi) { return AArrondi <= PointLePlusProche ? KArrondis[AArrondi].Diviseur : 0; }
TypeDirectionArrondi ModeArrondi(TypeArrondi AArrondi) {
  return AArrondi <= PointLePlusProche ? KArrondis[AArrondi].Direction : daPlusProche;
}

}  // namespace qv
