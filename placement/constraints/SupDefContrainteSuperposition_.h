// Kind 1 of the catalogue: a resource takes part in one course at a time. Every placed cousin
// of a resource blocks the start places at which the course would overlap it; the symptom
// says how firmly the blocking course holds its place.
#pragma once

#include "placement/core/ContraintesIndispoSuperposition.h"

namespace qv {

class TMetaContrainteSuperposition : public TObjet {
  QV_CLASSE(TMetaContrainteSuperposition, TObjet)
  // One constraint per evaluated resource that is not a room group, in order.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteSuperpositionCours : public TContrainteSuperposition {
  QV_CLASSE(TContrainteSuperpositionCours, TContrainteSuperposition)
  TContrainteSuperpositionCours(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
      : TContrainteSuperposition(AContexte, ARessource, true) {}
  // Imposed: locked; always placed: softly locked; otherwise occupied; and protected when the
  // blocking course is outside the connected user's rights.
  TypeSymptomes SymptomesCousinage(const TCousinage& ACousinage) const override;
};

}  // namespace qv
