// Kind 10 of the catalogue: a teacher, a class, a TD group or an option has at most its own
// number of slots a day (MaxHeuresJour, 0: no limit). A class counts only the courses met
// through the class itself.
#pragma once

#include "placement/core/ContrainteSeuilStd.h"

namespace qv {

class TMetaContrainteMaxHoraireJourRessource : public TObjet {
  QV_CLASSE(TMetaContrainteMaxHoraireJourRessource, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteMaxHoraireJourRessource : public TContrainteSeuilStd {
  QV_CLASSE(TContrainteMaxHoraireJourRessource, TContrainteSeuilStd)
  TContrainteMaxHoraireJourRessource(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
      : TContrainteSeuilStd(AContexte, ARessource, true, cAdditiviteInteger) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone}; }
  int32_t Seuil() const override;
  TypeSymptome Symptome() const override { return _DMaxHeureJourRessource; }
};

}  // namespace qv
