// The computation of every stored average of a cohort, bottom-up, the way the grading
// queries fill the store: per period the kinds of assessment, the services (sub-services
// first, then the catch-up), the modules and the general averages; then the annual
// averages of each calendar; then the averages over all periods.
#pragma once

namespace qv {

class TRequetesCalculMoyenne;
struct TypeMoyennes;

void CalculerMoyennesPromotion(TypeMoyennes& AMoyennes, const TRequetesCalculMoyenne& ARequetes);

}  // namespace qv
