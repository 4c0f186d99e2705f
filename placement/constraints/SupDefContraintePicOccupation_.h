// Kind 2 of the catalogue: a room group stands for several identical rooms, so several
// courses may use it at once, but never more than it has rooms. The fixed cousins are counted
// per place and week, the synchronous ones (the course itself among them) per week.
#pragma once

#include <memory>

#include "placement/core/Contrainte.h"
#include "placement/core/Cumuls.h"

namespace qv {

class TMetaContraintePicOccupation : public TObjet {
  QV_CLASSE(TMetaContraintePicOccupation, TObjet)
  // One constraint per evaluated room group, in order.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContraintePicOccupation : public TContrainteCousins {
  QV_CLASSE(TContraintePicOccupation, TContrainteCousins)
  TContraintePicOccupation(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
      : TContrainteCousins(AContexte, ARessource, true), FOccupationSynchrone(cAdditiviteInteger),
        FCumulTotalTmp(cAdditiviteInteger) {}

  // Consecutive slots of the course that saturate the group on the same weeks give one
  // element naming the blocking cousins of all of them, repeated for each reporting room.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  bool EstContrainteDePic() const override { return true; }
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void ContribuerCousinageSynchrone(TCousinage& ACousinage) override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone, cSynchroneSelf}; }
  TypeOptionsContrainteCousins OptionsCousins() const override { return {cContrainteAvecSurdiagnostic}; }

private:
  std::unique_ptr<TCumulParPlace> FOccupation;
  TCumul FOccupationSynchrone;
  TCumul FCumulTotalTmp;
};

}  // namespace qv
