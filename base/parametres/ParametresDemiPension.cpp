#include "base/parametres/ParametresDemiPension.h"

#include <algorithm>
#include <limits>

#include "base/parametres/ParametresDecritsImpl.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresTemps.h"

namespace qv {

template class TParametresDecrits<TypeValeursDemiPension>;

namespace {
// Commands may hold any integer: the arithmetic of the defaults stays within 32 bits.
int32_t Borner(int64_t A) {
  return static_cast<int32_t>(std::clamp<int64_t>(A, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void TParametresDemiPension::Reinitialiser() {
  TypeValeursDemiPension& V = FValeurs;
  V.RegroupementAutourDP = true;
  V.GenresRessources = {};
  V.Debut = DebutParDefaut();
  V.Fin = FinParDefaut();
  V.Duree = DureeParDefaut();
  V.EspacementMinimumClasse = V.EspacementMinimumProfesseur = 0;
  V.PauseActive = {};
  V.PausePlace = {};
}

int32_t TParametresDemiPension::DebutParDefaut() const {
  const int32_t LDernierePlace = FParametresTemps->DernierePlaceJour();
  constexpr int32_t KDerniereEntree = static_cast<int32_t>(KNombreLibellesHeure) - 1;
  for (int32_t I = 0; I <= KDerniereEntree; ++I) {
    if (FParametresLibelleHeure->GetHoraire(H_Debut, static_cast<TypePlaceLibelleHeure>(I)).starts_with("12")) return I;
    if (I > int64_t{LDernierePlace} - 1) break;
  }
  const int32_t LMoitie = FParametresTemps->GetPlacesParJour() / 2;
  const int32_t LPlacesParHeure = FParametresTemps->PlacesParHeure();
  return LPlacesParHeure < LMoitie ? LMoitie - LPlacesParHeure : LMoitie;
}

int32_t TParametresDemiPension::FinParDefaut() const {
  const int64_t LFin = int64_t{FValeurs.Debut} + 2 * int64_t{FParametresTemps->PlacesParHeure()};
  return LFin > FParametresTemps->DernierePlaceJour() ? Borner(int64_t{FValeurs.Debut} + 1) : Borner(LFin);
}

int32_t TParametresDemiPension::DureeParDefaut() const {
  const int64_t LEcart = int64_t{FValeurs.Fin} - FValeurs.Debut;
  const int32_t LPlacesParHeure = FParametresTemps->PlacesParHeure();
  const int64_t LDuree = LEcart < LPlacesParHeure ? LEcart / 2 : LPlacesParHeure;
  return LDuree == 0 ? 1 : Borner(LDuree);
}

int32_t TParametresDemiPension::PlaceMaximaleDebut() const { return Borner(int64_t{FParametresTemps->DernierePlaceJour()} - 1); }
int32_t TParametresDemiPension::PlaceMaximaleFin() const { return FParametresTemps->DernierePlaceJour(); }

}  // namespace qv
