// TypeNote: a mark as one double whose special marks (absent, excused, not handed in…)
// are NaN bit patterns; marks are compared and told apart by their 64-bit patterns,
// never as floats. Also the rounding modes of averages and the extended mark.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/base/Liste.h"

namespace qv {

using TypeNote = double;
using TypeCoefficient = double;

inline uint64_t BitsNote(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote); }
inline TypeNote NoteDepuisBits(uint64_t ABits) { return std::bit_cast<TypeNote>(ABits); }

inline constexpr uint64_t KNoteNonRendu = 0xFFF8000000000010ull;
inline constexpr uint64_t KNoteAbsent = 0xFFF8000000000011ull;
inline constexpr uint64_t KNoteInapte = 0xFFF8000000000012ull;
inline constexpr uint64_t KNoteDispense = 0xFFF8000000000013ull;
inline constexpr uint64_t KNoteNonNote = 0xFFF8000000000014ull;
inline constexpr uint64_t KNoteNonRenduZero = 0x7FF8000000000010ull;
inline constexpr uint64_t KNoteAbsentZero = 0x7FF8000000000011ull;
inline constexpr uint64_t KNoteFelicitations = 0x7FF8000000000012ull;
inline constexpr uint64_t KNoteXX = 0xFFF8000000000001ull;
inline constexpr uint64_t KNoteManquante = 0xFFF8000000000000ull;

inline bool NoteEstNumerique(TypeNote ANote) { return std::isfinite(ANote); }
bool NoteEstSpeciale(TypeNote ANote);
bool NoteEstRenseignee(TypeNote ANote);
TypeNote ValeurNumeriqueNote(TypeNote ANote);
TypeNote CleComparaisonNote(TypeNote ANote);
bool ComparerNotes(TypeNote A, TypeNote B, int& AResultat);
bool NotesIdentiques(TypeNote A, TypeNote B);
bool NoteInferieureA(TypeNote A, TypeNote B, bool ADefaut);
bool NoteSuperieureA(TypeNote A, TypeNote B, bool ADefaut);
TypeNote DiviserNote(TypeNote ANote, double ADiviseur);
TypeNote MultiplierNote(TypeNote ANote, double AFacteur);
TypeNote RamenerNoteSurBareme(TypeNote ANote, TypeNote ABaremeDe, TypeNote ABaremeVers);
std::string NoteEnTexte(TypeNote ANote);

enum TypeArrondi : uint8_t {
  PasDArrondi,
  DixiemePointSuperieur,
  QuartPointSuperieur,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointLePlusProche,
  QuartPointLePlusProche,
  DemiPointLePlusProche,
  PointLePlusProche,
};
enum TypeDirectionArrondi : uint8_t { daPlusProche, daSuperieur };

std::string ArrondiEnTexte(TypeArrondi AArrondi);
int DiviseurArrondi(TypeArrondi AArrondi);
TypeDirectionArrondi ModeArrondi(TypeArrondi AArrondi);

struct TypeNoteEx {
  TypeNote Note = 0;
  TypeNote Bareme = 0;
  TypeNote BaremeReferent = 0;
  TypeNote NoteSurUn = 0;
  TypeCoefficient Coefficient = 0;
  bool FacultatifBonus = false;
  bool FacultatifNote = false;
  bool SiSuperieureA10 = false;
  bool RamenerSurBaremeRef = false;
  bool AIgnorer = false;
  uint32_t Numero = 0;
};

struct TCompareTypeNoteEx {
  int Compare(const TypeNoteEx& A, const TypeNoteEx& B) const {
    int R;
    ComparerNotes(A.NoteSurUn, B.NoteSurUn, R);
    return R;
  }
};

using TypeListeNoteEx = TypeListe<TypeNoteEx>;

}  // namespace qv
