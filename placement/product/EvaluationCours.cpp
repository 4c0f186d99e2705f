#include "placement/product/EvaluationCours.h"

namespace qv {

TDiagnosticPlace* TEvaluationCours::CreerDiagnosticPlaceParDefaut() const {
  if (FPourPlacementManuel) return Creer<TDiagnosticPlaceManuel>();
  return Creer<TDiagnosticPlaceAuto>(FContexte->DomaineEvalue());
}

std::vector<TEvaluateurDomaine*> TEvaluationCours::CreerEvaluateursDomaines() {
  return {Creer<TEvaluateurDomainePossibilite>(*this, CreerDiagnosticPlaceParDefaut())};
}

}  // namespace qv
