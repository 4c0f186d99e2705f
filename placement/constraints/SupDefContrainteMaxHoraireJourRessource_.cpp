#include "placement/constraints/SupDefContrainteMaxHoraireJourRessource_.h"

#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"
#include "placement/product/ContexteEvalCours.h"

namespace qv {

TListeContraintes TMetaContrainteMaxHoraireJourRessource::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (RessourceSoumiseAuxMaxHoraires(*R) && R->FContenu.MaxHeuresJour > 0)
      L.Append(Creer<TContrainteMaxHoraireJourRessource>(AContexte, *R));
  return L;
}

bool TContrainteMaxHoraireJourRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                           TypeDependanceCousinage ADependance) const {
  return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CousinDeClasseSiClasse(*FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireJourRessource::Seuil() const {
  return RessourceEvalueeQV(*this).FContenu.MaxHeuresJour - FContexte->DureeEvaluee();
}

}  // namespace qv
