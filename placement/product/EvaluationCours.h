// The evaluation of one course of the planning base: the generic evaluation whose diagnostics
// are the product's, manual or automatic, and whose weeks at a place are chosen by the
// category of the place's diagnostic. The search of the best place builds on it.
#pragma once

#include "placement/core/Evaluation.h"
#include "placement/product/DiagnosticPlaceQV.h"

namespace qv {

class TEvaluationCours : public TEvaluation {
  QV_CLASSE(TEvaluationCours, TEvaluation)
  // Takes the context over.
  TEvaluationCours(TContexteEval* AContexte, bool APourPlacementManuel)
      : TEvaluation(AContexte), FPourPlacementManuel(APourPlacementManuel) {}

  // Manual: every week of the year is diagnosed; automatic: the evaluated weeks.
  TDiagnosticPlace* CreerDiagnosticPlaceParDefaut() const;
  std::vector<TEvaluateurDomaine*> CreerEvaluateursDomaines() override;

  bool PourPlacementManuel() const { return FPourPlacementManuel; }

private:
  bool FPourPlacementManuel;
};

}  // namespace qv
