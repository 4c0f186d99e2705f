#include "base/parametres/ParametresCompetences.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {

template class TParametresDecrits<TypeValeursCompetences>;
template class TParametresDecrits<TypeValeursModificationTraduction>;

void TParametresCompetences::Reinitialiser() {
  SetGestionDesCompetences(FParametresConfiguration->GetGestionParEleves());
  SetSymboleNiveauEvaluation(SN_PastillesCouleur);
  SetSeuilDecision(33.0);
}

}  // namespace qv
