// The weekly grid of the placement engine: a (day, hour slot) coordinate, a rectangle of
// coordinates with its place numbering, and the chronological walk over its places. Every
// per-place container of the engine stores its places in the grid's numbering.
#pragma once

#include <cstdint>

namespace qv {

using TypeJour = int32_t;     // day of the grid, from 0
using TypeHoraire = int32_t;  // hour slot within the day, from 0; also a duration in slots

struct TypeCoordGrille {
  TypeJour Jour = -1;
  TypeHoraire Horaire = -1;

  static constexpr TypeCoordGrille Create(TypeJour AJour, TypeHoraire AHoraire) { return {AJour, AHoraire}; }
  static constexpr TypeCoordGrille CreateInvalide() { return {-1, -1}; }
  constexpr bool EstInvalide() const { return Jour < 0 && Horaire < 0; }

  // Chronological order: day first, then slot.
  constexpr int Comparer(const TypeCoordGrille& ACoord) const {
    if (Jour != ACoord.Jour) return Jour < ACoord.Jour ? -1 : 1;
    if (Horaire != ACoord.Horaire) return Horaire < ACoord.Horaire ? -1 : 1;
    return 0;
  }
  friend constexpr bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
  friend constexpr bool operator<=(const TypeCoordGrille& A, const TypeCoordGrille& B) { return A.Comparer(B) <= 0; }

  // Places shared by the chronological intervals [ADebut1..AFin1] and [ADebut2..AFin2].
  static TypeHoraire NbPlacesEmpietees(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                                       const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2);
};

struct TypeGrille {
  TypeCoordGrille FCoordDebut{0, 0};  // both corners inclusive
  TypeCoordGrille FCoordFin{-1, -1};
  TypeJour FNbJours = 0;
  TypeHoraire FNbHoraires = 0;

  static TypeGrille Create(const TypeCoordGrille& ACoordDebut, const TypeCoordGrille& ACoordFin);
  static TypeGrille CreateVide() { return {}; }
  static TypeGrille CreatePlaceUnique(const TypeCoordGrille& ACoord) { return Create(ACoord, ACoord); }
  static TypeGrille CreateMaster(TypeJour ANbJours, TypeHoraire ANbHoraires) {
    return Create({0, 0}, {ANbJours - 1, ANbHoraires - 1});
  }

  bool EstVide() const { return FCoordFin.Jour < FCoordDebut.Jour || FCoordFin.Horaire < FCoordDebut.Horaire; }
  int32_t NbCases() const { return EstVide() ? 0 : FNbJours * FNbHoraires; }
  bool ContientJour(TypeJour AJour) const { return AJour >= FCoordDebut.Jour && AJour <= FCoordFin.Jour; }
  bool Contient(const TypeCoordGrille& ACoord) const {
    return ContientJour(ACoord.Jour) && ACoord.Horaire >= FCoordDebut.Horaire && ACoord.Horaire <= FCoordFin.Horaire;
  }
  bool MemesCoins(const TypeGrille& AGrille) const {
    return FCoordDebut == AGrille.FCoordDebut && FCoordFin == AGrille.FCoordFin;
  }

  // Place number of a coordinate of the grid; false outside it.
  bool _Lineariser(const TypeCoordGrille& ACoord, int32_t& AIndice) const {
    const int32_t LJour = ACoord.Jour - FCoordDebut.Jour;
    const int32_t LHoraire = ACoord.Horaire - FCoordDebut.Horaire;
    if (LJour < 0 || LHoraire < 0 || LJour >= FNbJours || LHoraire >= FNbHoraires) return false;
    AIndice = LJour * FNbHoraires + LHoraire;
    return true;
  }
  // Coordinate of a place number of a grid whose origin is (0, 0). Any number outside the
  // grid (the not-placed number, −1, …) and any grid without slots give the invalid
  // coordinate rather than a division that does not fit.
  TypeCoordGrille _Delineariser(int32_t AIndice) const;

  // Start places, on the day of ACoordRef and inside this grid, of a course of
  // ADureeEtudiee slots that overlaps a course of ADureeRef slots starting at ACoordRef.
  TypeGrille PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef, TypeHoraire ADureeEtudiee) const;
  // First and last places of this grid at which a course of ADuree slots touches the
  // chronological interval; false when there is none.
  bool BornesChronologiques(const TypeCoordGrille& ADebutIntervalle, const TypeCoordGrille& AFinIntervalle,
                            TypeHoraire ADuree, TypeCoordGrille& ADebutParcours, TypeCoordGrille& AFinParcours) const;
  // One step of the chronological walk; false at the end of the grid (the coordinate is
  // then on the day after the grid).
  bool AvancerCoord(TypeCoordGrille& ACoord) const;
};

// Chronological walk over the places of a grid, skipping those of an excluded grid:
//   TypeParcoursPlaces P(LGrille);
//   while (P.Suivant()) Traiter(P.Courant());
class TypeParcoursPlaces {
public:
  explicit TypeParcoursPlaces(const TypeGrille& AGrille) : TypeParcoursPlaces(AGrille, TypeGrille::CreateVide()) {}
  TypeParcoursPlaces(const TypeGrille& AGrille, const TypeGrille& AGrilleExclue)
      : FEtat(AGrille.EstVide() ? 2 : 0), FGrille(AGrille), FGrilleExclue(AGrilleExclue), FCourant(AGrille.FCoordDebut) {}

  bool Suivant();
  const TypeCoordGrille& Courant() const { return FCourant; }

private:
  bool PasseFiltre() const;

  uint8_t FEtat;  // 0 not started, 1 walking, 2 finished
  TypeGrille FGrille;
  TypeGrille FGrilleExclue;
  TypeCoordGrille FCourant;
};

}  // namespace qv
