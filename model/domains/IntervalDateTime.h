// Date-time intervals with both bounds included, and the algebra on arrays of them:
// containment, overlap, intersections, unions, subtraction and merging by day or by
// minute, conversions between intervals and lists of days.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/domains/Calendrier.h"
#include "core/base/Liste.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

// The largest date constant of the model, an open end.
inline constexpr double KDateFinOuverte = 9223372036854775808.0;

struct TypeIntervalDateTime {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  static TypeIntervalDateTime Create(TDateTime ADateDebut, TDateTime ADateFin) { return {ADateDebut, ADateFin}; }
  static TypeIntervalDateTime Initialiser(TDateTime ADateDebut, TDateTime ADateFin) { return {ADateDebut, ADateFin}; }
  void Vider() { DateDebut = DateFin = 0; }
  bool Contient(TDateTime ADate) const { return DateDebut <= ADate && ADate <= DateFin; }
  bool EstValide() const { return DateFin >= DateDebut; }
  bool EstVide() const { return DateDebut == 0 && DateFin == 0; }
  TDateTime Duree() const { return DateFin - DateDebut; }
  std::vector<TDateTime> Dates() const;

  friend bool operator==(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    return A.DateDebut == B.DateDebut && A.DateFin == B.DateFin;
  }
  friend bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    if (A.DateDebut != B.DateDebut) return A.DateDebut < B.DateDebut;
    return A.DateFin < B.DateFin;
  }
};

QV_ENREGISTREMENT(TypeIntervalDateTime, DateDebut, DateFin)

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;
using TIntervalles = std::span<const TypeIntervalDateTime>;
using TypeListeIntervalDatetime = TypeListe<TypeIntervalDateTime>;

bool IntervallesContiennent(TIntervalles A, TDateTime ADate);
bool UnIntervalleChevauche(TIntervalles A, const TypeIntervalDateTime& AIntervalle);
bool IntervallesSeChevauchent(TIntervalles A, TIntervalles B);
inline bool PlagesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2) {
  return ADebut1 <= AFin2 && AFin1 >= ADebut2;
}
bool IntervallesIdentiques(TIntervalles A, TIntervalles B);
void BornesIntervalles(TIntervalles A, TDateTime& ADebut, TDateTime& AFin);
TIntervalDatetimeDynArray IntersectionsIntervalles(TIntervalles A, TIntervalles B);
TIntervalDatetimeDynArray IntersectionEnsemblesIntervalles(TIntervalles A, TIntervalles B);
TIntervalDatetimeDynArray UnionIntervallesJointifs(TIntervalles A, TIntervalles B);
TIntervalDatetimeDynArray UnionJoursIntervalles(TIntervalles A, TIntervalles B);
TIntervalDatetimeDynArray SoustraireIntervalle(TIntervalles A, const TypeIntervalDateTime& X);
TIntervalDatetimeDynArray SoustraireIntervallesALaMinute(TIntervalles A, TIntervalles B);
TIntervalDatetimeDynArray TrierEtCumuler(TIntervalles A);
TIntervalDatetimeDynArray FusionnerIntervalles(TIntervalles A);
TIntervalDatetimeDynArray FusionnerIntervallesALaMinute(TIntervalles A);
TIntervalDatetimeDynArray IntervallesDepuisDates(std::span<const TDateTime> ADates);
std::vector<TDateTime> DatesDesIntervalles(TIntervalles A);
inline TIntervalDatetimeDynArray IntervallesDepuisIntervalle(TDateTime ADebut, TDateTime AFin) { return {{ADebut, AFin}}; }
TDateTime ArrondirALaMinute(TDateTime ADate);
std::string IntervalleDatesVersTexte(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee);

struct TypeCardinalArrayOfTInterval {
  uint32_t Numero = 0;
  TIntervalDatetimeDynArray Intervals;

  static TypeCardinalArrayOfTInterval Create(uint32_t ANumero, TIntervalles AIntervals) {
    return {ANumero, TIntervalDatetimeDynArray(AIntervals.begin(), AIntervals.end())};
  }
};
using TypeCardinalArrayOfTIntervalDynArray = std::vector<TypeCardinalArrayOfTInterval>;
using TypeListeCardinalArrayOfInterval = TypeListe<TypeCardinalArrayOfTInterval>;

std::vector<uint32_t> NumerosDesIntervalles(std::span<const TypeCardinalArrayOfTInterval> A);

}  // namespace qv
