#include "base/parametres/ParametresStatutProfesseur.h"

#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {

template class TParametresDecrits<TypeValeursStatutProfesseur>;

namespace {
constexpr double KHeure = 1.0 / 24;
constexpr double KMinute = 1.0 / 1440;
}  // namespace

void TParametresStatutProfesseur::Reinitialiser() {
  TypeValeursStatutProfesseur& V = FValeurs;
  V.NbMoisParDefaut = 12;
  V.T3MinParDefaut = 184 * KHeure + 30 * KMinute;
  V.CycleT1 = 3;
  V.SeuilHSS = 35 * KHeure;
  V.MaxHSS = 3 * KHeure;
  V.SeuilHSA = 1435 * KHeure;
  V.MaxHSA = 130 * KHeure;
  V.AncienApportParDefautProfesseur = 0;
}

}  // namespace qv
