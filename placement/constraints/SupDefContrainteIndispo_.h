// Kind 3 of the catalogue: the availability records of the course (those of its parent for a
// child course) and of each evaluated resource. An unavailability refuses the start places
// whose course would touch it, a wish only marks them; both weigh on the value of a place.
#pragma once

#include "placement/core/ContraintesIndispoSuperposition.h"

namespace qv {

class TMetaContrainteIndispo : public TObjet {
  QV_CLASSE(TMetaContrainteIndispo, TObjet)
  // The course's constraint first, then one per evaluated resource, room groups included.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteIndispoQV : public TContrainteIndispo {
  QV_CLASSE(TContrainteIndispoQV, TContrainteIndispo)
  using TContrainteIndispo::TContrainteIndispo;

  void DeclarerIndispos() override;
  // Each unavailability adds, on its weeks, the number of slots the course shares with it.
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;

private:
  void DeclarerIndisposCours();
  void DeclarerIndisposRessource();
};

}  // namespace qv
