// The evaluator turns the arguments of one course into a ready evaluation: it makes the
// evaluation context, asks every kind of rule for its constraints, lets the context search
// the cousins, and applies the constraints, those that diagnose over the direct blockings
// first, so that the overlap rule has declared them before the others leave them aside.
// Whatever fails on the way frees everything built so far and reaches the caller.
#pragma once

#include <vector>

#include "placement/core/Contrainte.h"
#include "placement/core/ContexteEval.h"
#include "placement/core/Evaluation.h"

namespace qv {

class TPerfEvaluation;

class TEvaluateur : public TObjet {
  QV_CLASSE(TEvaluateur, TObjet)
  // Takes a reference on the master context.
  TEvaluateur(TContexteMaster& AContexteMaster, std::vector<TMetaContrainteClass> AMetaContraintes);
  ~TEvaluateur() override;

  virtual TContexteEval* CreerContexte(const TArgumentsContexteEval& AArgs) = 0;
  // The evaluation takes the context over.
  virtual TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte) = 0;
  // Fills the cousinages of the context's evaluated resources.
  virtual void ChercherCousinages(TContexteEval& AContexte) = 0;
  // The caller owns the evaluation.
  virtual TEvaluation* Evaluer(const TArgumentsContexteEval& AArgs);

  // The constraints are made before the cousins are searched: each cousins constraint
  // names, when made, the kinds its resource must collect. The caller owns both lists,
  // also when this raises.
  void CreerContraintes(TContexteEval& AContexte, std::vector<TContrainte*>& APremieres,
                        std::vector<TContrainte*>& ASuivantes);
  // On failure, the constraints made so far are freed and both lists left empty.
  static void GenererEtRepartirContraintes(TContexteEval& AContexte, const std::vector<TMetaContrainteClass>& AMetas,
                                           std::vector<TContrainte*>& APremieres, std::vector<TContrainte*>& ASuivantes);
  // Each constraint is kept by the evaluation or freed; its slot is cleared either way.
  // On failure, those still in the list are freed.
  void AppliquerContraintes(TEvaluation& AEvaluation, std::vector<TContrainte*>& AContraintes);

  // Not owned; handed to every evaluation made from then on.
  void SetPerf(TPerfEvaluation* APerf) { FPerf = APerf; }
  TPerfEvaluation* Perf() const { return FPerf; }
  TContexteMaster& ContexteMaster() const { return *FContexteMaster; }
  const std::vector<TMetaContrainteClass>& MetaContraintes() const { return FMetaContraintes; }

protected:
  TContexteMaster* FContexteMaster;
  std::vector<TMetaContrainteClass> FMetaContraintes;
  TPerfEvaluation* FPerf = nullptr;
};

// Frees the constraints still in the list and empties it.
void LibererContraintes(std::vector<TContrainte*>& AContraintes);

}  // namespace qv
