// Kind 4 of the catalogue: no course starts on a public holiday. Each day of the grid gets
// the evaluated weeks on which it falls on a holiday; only the start day of the course counts.
#pragma once

#include "placement/core/Contrainte.h"
#include "placement/core/RessourceEvaluee.h"

namespace qv {

class TMetaContrainteJourFerie : public TObjet {
  QV_CLASSE(TMetaContrainteJourFerie, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteJourFerie : public TContrainte {
  QV_CLASSE(TContrainteJourFerie, TContrainte)
  using TypeDomaineParJour = TypeDomaine[KNbJoursMaxGrille];
  using TContrainte::TContrainte;

  // False when no holiday falls on a working day of an evaluated week.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  const TypeDomaineParJour& DomaineOuFerie() const { return FDomaineOuFerie; }

private:
  TypeDomaineParJour FDomaineOuFerie = {};
};

}  // namespace qv
