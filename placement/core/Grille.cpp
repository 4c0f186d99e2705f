#include "placement/core/Grille.h"

#include <algorithm>

namespace qv {

TypeHoraire TypeCoordGrille::NbPlacesEmpietees(const TypeCoordGrille& ADebut1, const TypeCoordGrille& AFin1,
                                               const TypeCoordGrille& ADebut2, const TypeCoordGrille& AFin2) {
  // Days are laid end to end with a day length covering both ends, in 64 bits so that far
  // coordinates cannot overflow.
  const int64_t L = int64_t{std::max(AFin1.Horaire, AFin2.Horaire)} + 1;
  const auto Lin = [L](const TypeCoordGrille& C) { return int64_t{C.Jour} * L + C.Horaire; };
  const int64_t LNombre = std::min(Lin(AFin1), Lin(AFin2)) - std::max(Lin(ADebut1), Lin(ADebut2)) + 1;
  return LNombre < 0 ? 0 : static_cast<TypeHoraire>(std::min<int64_t>(LNombre, INT32_MAX));
}

TypeGrille TypeGrille::Create(const TypeCoordGrille& ACoordDebut, const TypeCoordGrille& ACoordFin) {
  TypeGrille G;
  G.FCoordDebut = ACoordDebut;
  G.FCoordFin = ACoordFin;
  G.FNbJours = ACoordFin.Jour - ACoordDebut.Jour + 1;
  G.FNbHoraires = ACoordFin.Horaire - ACoordDebut.Horaire + 1;
  return G;
}

TypeCoordGrille TypeGrille::_Delineariser(int32_t AIndice) const {
  if (FNbHoraires <= 0 || FNbJours <= 0 || AIndice < 0) return TypeCoordGrille::CreateInvalide();
  const TypeJour LJour = AIndice / FNbHoraires;
  if (LJour >= FNbJours) return TypeCoordGrille::CreateInvalide();
  return {LJour, AIndice % FNbHoraires};
}

TypeGrille TypeGrille::PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef,
                                    TypeHoraire ADureeEtudiee) const {
  if (!ContientJour(ACoordRef.Jour)) return CreateVide();
  const TypeGrille G = Create({ACoordRef.Jour, std::max(FCoordDebut.Horaire, ACoordRef.Horaire - ADureeEtudiee + 1)},
                              {ACoordRef.Jour, std::min(FCoordFin.Horaire, ACoordRef.Horaire + ADureeRef - 1)});
  return G.EstVide() ? CreateVide() : G;
}

bool TypeGrille::BornesChronologiques(const TypeCoordGrille& ADebutIntervalle, const TypeCoordGrille& AFinIntervalle,
                                      TypeHoraire ADuree, TypeCoordGrille& ADebutParcours,
                                      TypeCoordGrille& AFinParcours) const {
  ADebutParcours = ADebutIntervalle;
  AFinParcours = AFinIntervalle;
  if (ADebutIntervalle.Comparer(AFinIntervalle) > 0) return false;

  if (ADebutParcours.Jour < FCoordDebut.Jour) {
    ADebutParcours = FCoordDebut;
  } else {
    // A course starting up to ADuree − 1 slots earlier still reaches the interval.
    ADebutParcours.Horaire -= ADuree - 1;
    if (ADebutParcours.Horaire < FCoordDebut.Horaire) ADebutParcours.Horaire = FCoordDebut.Horaire;
    if (ADebutParcours.Horaire > FCoordFin.Horaire) ADebutParcours = {ADebutParcours.Jour + 1, FCoordDebut.Horaire};
  }

  if (AFinParcours.Jour > FCoordFin.Jour) {
    AFinParcours = FCoordFin;
  } else if (AFinParcours.Horaire > FCoordFin.Horaire) {
    AFinParcours.Horaire = FCoordFin.Horaire;
  } else if (AFinParcours.Horaire < FCoordDebut.Horaire) {
    AFinParcours = {AFinParcours.Jour - 1, FCoordFin.Horaire};
  }
  return ADebutParcours <= AFinParcours;
}

bool TypeGrille::AvancerCoord(TypeCoordGrille& ACoord) const {
  if (EstVide() || ACoord.Jour > FCoordFin.Jour) return false;
  if (ACoord.Horaire < FCoordFin.Horaire) {
    ++ACoord.Horaire;
    return true;
  }
  const TypeJour LAncienJour = ACoord.Jour;
  ACoord = {LAncienJour + 1, FCoordDebut.Horaire};
  return LAncienJour < FCoordFin.Jour;
}

bool TypeParcoursPlaces::PasseFiltre() const {
  if (!(FCourant <= FGrille.FCoordFin)) return false;
  return FGrilleExclue.EstVide() || !FGrilleExclue.Contient(FCourant);
}

bool TypeParcoursPlaces::Suivant() {
  if (FEtat == 2) return false;
  if (FEtat == 0) {
    FEtat = 1;
    if (PasseFiltre()) return true;
  }
  bool LAvance;
  do {
    LAvance = FGrille.AvancerCoord(FCourant);
  } while (LAvance && !PasseFiltre());
  return LAvance;
}

}  // namespace qv
