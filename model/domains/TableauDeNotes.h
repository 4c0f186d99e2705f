// TypeTableauDeNotes: the marks gathered for one average, one record per student and
// homework, with three counts (ordinary, bonus, optional marks) cached until the next
// change, and a lookup of a student's record that does not walk the array.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/domains/Note.h"

namespace qv {

struct TypeTableauDeNotes {
  // Recomputed on the first read after a change, so readers of a const array refresh them.
  mutable int32_t FCacheNombreNotes = 0;
  mutable int32_t FCacheNombreNotesFacultativesBonus = 0;
  mutable int32_t FCacheNombreNotesFacultativesNotes = 0;
  mutable bool FCachesInvalides = false;
  TypeListeNoteEx Liste;

  TypeTableauDeNotes() = default;
  // A copy sharing the source's list until one of them writes; the counts are recomputed.
  static TypeTableauDeNotes Create(const TypeTableauDeNotes& ASource);

  // Whoever changes Liste in place calls this: it drops the counts and the student index.
  void InvaliderCaches();
  void AjouterNoteEx(const TypeNoteEx& ANoteEx);
  // The special mark that counts as zero (absent, not handed in) is stored as 0 with
  // ARemplacerNotationComme0; the congratulations mark is always kept.
  void AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, bool AFacultatifCommeNote, bool AFacultatifCommeBonus,
                   bool AUniquementSiSupA10, bool ARemplacerNotationComme0, TypeNote ABareme, bool ARamenerSurBaremeRef,
                   TypeNote ABaremeReferent, uint32_t ANumero);

  int32_t Count() const { return Liste.Count(); }
  // Position of the student's first record, -1 when none.
  int32_t IndiceDeNumero(uint32_t ANumero) const;
  TypeNote NoteDeNumero(uint32_t ANumero) const;
  TypeNoteEx NoteExDeNumero(uint32_t ANumero) const;

  // Whether the records are in ascending student order (a student's records side by side),
  // kept up to date as records are added.
  bool ParNumerosCroissants() const;

  int32_t NombreNotes() const;
  int32_t NombreNotesFacultativesBonus() const;
  int32_t NombreNotesFacultativesNotes() const;
  // No ordinary and no optional mark: an empty array, or bonus marks only.
  bool SansNoteComptee() const;

private:
  void RafraichirCaches() const;
  // (student, first position) ascending by student, built on the first lookup after a change.
  using TypeIndex = std::vector<std::pair<uint32_t, int32_t>>;
  mutable std::shared_ptr<const TypeIndex> FIndex;
  // 1 ascending, 0 not, -1 not known since the last change in place.
  mutable int8_t FCroissant = 1;
};

// The record of a student without mark: all zero but for Note and NoteSurUn, empty marks.
TypeNoteEx NoteExVide();
// ANote / ABareme for an ordinary mark, the code itself otherwise; a quotient that is no
// finite number (a scale of 0) gives the empty mark rather than a NaN read as a code.
TypeNote NoteSurBareme(TypeNote ANote, TypeNote ABareme);

}  // namespace qv
