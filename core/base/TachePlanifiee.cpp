#include "core/base/TachePlanifiee.h"

#include <cmath>

namespace qv {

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
  const double LPeriodes = std::floor((AApres - FDateReference) / FPeriode) + 1;
  FProchaineExecution = FDateReference + LPeriodes * FPeriode;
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
