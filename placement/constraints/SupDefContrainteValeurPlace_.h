// Kind 15 of the catalogue, only when the evaluation computes place values: the value of a
// place for each teacher, class, TD group or option of the course (holes, grouping, free
// days, weighted by the master context's weights), from the resource's unavailabilities and
// placed courses. It refuses nothing.
#pragma once

#include <memory>

#include "placement/core/Contrainte.h"

namespace qv {

class TEvalRess;

class TMetaContrainteValeurPlace : public TObjet {
  QV_CLASSE(TMetaContrainteValeurPlace, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteValeurPlace : public TContrainteCousins {
  QV_CLASSE(TContrainteValeurPlace, TContrainteCousins)
  // Reads the resource's unavailabilities on the evaluated weeks; wishes do not count here.
  TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee& ARessource);
  ~TContrainteValeurPlace() override;

  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  // Week by week, the resource's value of the place into GVP_AncienneValeurEvalRess.
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone}; }

  const TEvalRess* EvalRess() const { return FEvalRess.get(); }

private:
  std::unique_ptr<TEvalRess, TLibererObjet> FEvalRess;
};

}  // namespace qv
