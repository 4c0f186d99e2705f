// Kind 9 of the catalogue: a teacher, a class, a TD group or an option has at most its own
// number of slots a week (MaxHeuresHebdo, 0: no limit). A class counts only the courses met
// through the class itself.
#pragma once

#include "placement/core/ContrainteSeuilStd.h"

namespace qv {

class TMetaContrainteMaxHoraireSemaineRessource : public TObjet {
  QV_CLASSE(TMetaContrainteMaxHoraireSemaineRessource, TObjet)
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteMaxHoraireSemaineRessource : public TContrainteSeuilStd {
  QV_CLASSE(TContrainteMaxHoraireSemaineRessource, TContrainteSeuilStd)
  TContrainteMaxHoraireSemaineRessource(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
      : TContrainteSeuilStd(AContexte, ARessource, false, cAdditiviteInteger) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone}; }
  TypeGrille GrilleContribution(const TCousinage&) const override { return FContexte->GrilleEval(); }
  int32_t Seuil() const override;
  TypeSymptome Symptome() const override { return _DMaxHeureHebdoRessource; }
};

// The test shared by the resource hour limits: kinds concerned, and for an evaluated class,
// a cousin met through a class.
bool RessourceSoumiseAuxMaxHoraires(const TRessourceEvaluee& ARessource);
bool CousinDeClasseSiClasse(const TRessourceEvaluee& ARessource, const TCousinage& ACousinage);

}  // namespace qv
