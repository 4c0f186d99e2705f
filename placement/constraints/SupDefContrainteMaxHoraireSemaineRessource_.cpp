#include "placement/constraints/SupDefContrainteMaxHoraireSemaineRessource_.h"

#include "placement/product/ContexteEvalCours.h"

namespace qv {

bool RessourceSoumiseAuxMaxHoraires(const TRessourceEvaluee& ARessource) {
  const auto& R = static_cast<const TRessourceEvalueeQV&>(ARessource);
  const TypeGenreRessource G = R.FContenu.Genre;
  return !R.EstGroupeSalles() && (G == Professeur || G == Classe || G == TD || G == Option);
}

bool CousinDeClasseSiClasse(const TRessourceEvaluee& ARessource, const TCousinage& ACousinage) {
  if (static_cast<const TRessourceEvalueeQV&>(ARessource).FContenu.Genre != Classe) return true;
  const TRessourceQV* C = static_cast<const TCousinageQV&>(ACousinage).RessourceCousineQV();
  return C && C->FContenu.Genre == Classe;
}

TListeContraintes TMetaContrainteMaxHoraireSemaineRessource::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (RessourceSoumiseAuxMaxHoraires(*R) && R->FContenu.MaxHeuresHebdo > 0)
      L.Append(Creer<TContrainteMaxHoraireSemaineRessource>(AContexte, *R));
  return L;
}

bool TContrainteMaxHoraireSemaineRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                              TypeDependanceCousinage ADependance) const {
  return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CousinDeClasseSiClasse(*FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireSemaineRessource::Seuil() const {
  return RessourceEvalueeQV(*this).FContenu.MaxHeuresHebdo - FContexte->DureeEvaluee();
}

}  // namespace qv
