#include "core/base/TachePlanifiee.h"

#include <cmath>
#include <utility>

namespace qv {

namespace {
// A fraction of a period.
constexpr double KToleranceDate = 1e-9;
}  // namespace

void TTachePlanifiee::SetDateReference(TDateTime ADate) {
  FDateReference = ADate;
  FTerminee = false;
  CalculerProchaineExecution(Maintenant());
}

void TTachePlanifiee::SetPeriode(TDateTime APeriode) {
  FPeriode = APeriode;
  FTerminee = false;
  CalculerProchaineExecution(Maintenant());
}

// The first run time strictly after AApres, or the reference itself while it is ahead.
void TTachePlanifiee::CalculerProchaineExecution(TDateTime AApres) {
  if (FDateReference > AApres || FPeriode <= 0) {
    FProchaineExecution = FDateReference;
    return;
  }
  // A run due at AApres that the rounding of dates puts a hair before it counts as done.
  const double LPeriodes = std::floor((AApres - FDateReference) / FPeriode + KToleranceDate) + 1;
  FProchaineExecution = FDateReference + LPeriodes * FPeriode;
}

void TTachePlanifiee::Inscrire() {
  if (FInscrite) return;
  TSingletonTachesPlanifiees::Ajouter(this, dsiIdle);
  FInscrite = true;
}

void TTachePlanifiee::LibererInstance() {
  // The scheduler's reference goes first, so that the owner's Liberer finds none left.
  if (std::exchange(FInscrite, false)) TSingletonTachesPlanifiees::Enlever(this, dsiIdle);
  TAvecInterfaces::LibererInstance();
}

bool TTachePlanifiee::Declencher() {
  const TDateTime LMaintenant = Maintenant();
  if (!FActive || FTerminee || LMaintenant < FProchaineExecution) return false;
  // The next time is set first: a run that raises is not retried on every pass.
  if (FPeriode <= 0)
    FTerminee = true;
  else
    CalculerProchaineExecution(LMaintenant);
  Executer();
  return true;
}

}  // namespace qv
