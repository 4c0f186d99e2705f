// The weighted average of a score array: special marks resolved, every mark weighted by
// its scale and coefficient, optional and bonus marks by their own rules, the weight of a
// student's highest and lowest marks changed on request, then rounding, bounding and the
// congratulations mark. Also the extreme marks and the median of an array. The grading
// settings come from the virtual methods, which the product's averages query supplies.
#pragma once

#include <cstdint>
#include <span>

#include "model/domains/TableauDeNotes.h"
#include "model/records/RequetesXi.h"

namespace qv {

struct TypeStatistiquesNotes {
  TypeNote Mediane;
  TypeNote Minimum;
  TypeNote Maximum;
};

// The position that no entry holds.
inline constexpr int32_t KIndiceAucuneNote = 2147483646;

class TRequetesCPCalculMoyenne : public TRequetesXi {
  QV_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)

  virtual double BaremeNotation() const = 0;
  virtual int32_t InvPrecisionNotation() const = 0;
  virtual bool NotePlusActivee() const { return false; }
  virtual double SurplusBareme() const { return 0.0; }
  virtual double BaremeMaximum() const { return 100.0; }

  TypeNote NoteAvecFelicitations(TypeNote ANote, TypeNote ABareme) const;
  TypeNote ArrondirNote(TypeNote ANote) const;
  TypeNote ResoudreNoteEx(TypeNoteEx& ANoteEx) const;
  void ResoudreTableau(TypeTableauDeNotes& ATableau) const;
  void ResoudreNotes(std::span<TypeNoteEx> ANotes) const;
  void AppliquerCoefficientsExtremes(TypeTableauDeNotes& ATableau, TypeCoefficient ACoefNoteHaute,
                                     TypeCoefficient ACoefNoteBasse) const;
  int32_t IndiceNoteHaute(const TypeTableauDeNotes& ATableau) const;
  int32_t IndiceNoteBasse(const TypeTableauDeNotes& ATableau) const;
  void ChercherNotesExtremes(const TypeTableauDeNotes& ATableau, bool AAvecEgalites, int32_t& AIndiceBasse,
                             int32_t& AIndiceHaute) const;
  double SommePoints(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const;
  double SommeBaremes(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const;
  TypeNote MoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const;
  static void FiltrerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination, bool ATout, bool AOrdinaires,
                           bool AFacultatives, bool ABonusSuperieursAMoitie, bool ARegleSuperieureAMoitie);
  static void TrierPourFacultatives(TypeTableauDeNotes& ATableau);
  TypeNote CalculerMoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres, TypeCoefficient ACoefNoteHaute,
                                TypeCoefficient ACoefNoteBasse) const;
  // The same on the records of an array, read in place.
  TypeNote CalculerMoyenneSurUn(std::span<const TypeNoteEx> ANotes, bool AAvecParametres, TypeCoefficient ACoefNoteHaute,
                                TypeCoefficient ACoefNoteBasse) const;
  void AppliquerArrondi(TypeNote& ANote, TypeArrondi AArrondi) const;
  static bool BornerAuBareme(TypeNote& ANote, TypeNote ABareme);
  TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecParametres, TypeCoefficient ACoefNoteHaute,
                           TypeCoefficient ACoefNoteBasse, TypeArrondi AArrondi, TypeNote ABareme) const;
  TypeNote CalculerMoyenne(std::span<const TypeNoteEx> ANotes, bool AAvecParametres, TypeCoefficient ACoefNoteHaute,
                           TypeCoefficient ACoefNoteBasse, TypeArrondi AArrondi, TypeNote ABareme) const;
  // The same on records that went through ResoudreNoteEx already, read without a copy.
  TypeNote CalculerMoyenneDeResolues(std::span<const TypeNoteEx> ANotes, bool AAvecParametres, TypeCoefficient ACoefNoteHaute,
                                     TypeCoefficient ACoefNoteBasse, TypeArrondi AArrondi, TypeNote ABareme) const;
  void NotesExtremes(const TypeTableauDeNotes& ATableau, TypeNote ABareme, TypeNote& ANoteBasse, TypeNote& ANoteHaute) const;
  TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& ATableau, TypeNote ABareme) const;
  TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& ATableau, TypeNote ABareme) const;
  TypeStatistiquesNotes StatistiquesNotes(TypeTableauDeNotes& ATableau) const;
  // A resolved copy of one record.
  TypeNoteEx Resolue(const TypeNoteEx& ANoteEx) const;
  static TypeNote MoitieBareme(TypeNote ABareme) { return ABareme * 0.5; }

private:
  TypeNote CalculerMoyenneSurUnDeResolues(std::span<const TypeNoteEx> ANotes, bool AAvecParametres,
                                          TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse) const;
  TypeNote AjusterMoyenne(TypeNote AMoyenneSurUn, TypeArrondi AArrondi, TypeNote ABareme) const;
};

}  // namespace qv
