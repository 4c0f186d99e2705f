#include "base/parametres/ParametresSite.h"

#include <algorithm>

#include "base/parametres/ParametresDecritsImpl.h"
#include "base/parametres/ParametresTemps.h"

namespace qv {

template class TParametresDecrits<TypeValeursSite>;

void TParametresSite::Reinitialiser() {
  const int32_t P = FParametresTemps->GetPlacesParJour();
  for (size_t G = 0; G < FValeurs.GenreActivation.size(); ++G) {
    FValeurs.GenreActivation[G] = TypeGenreActivation::Aucune;
    FValeurs.ActivationPause[G] = {};
    auto& LPositions = FValeurs.PositionPause[G];
    LPositions[gpsPause1] = 1;
    LPositions[gpsPause2] = std::max(P / 2, LPositions[gpsPause1] + 2);
    LPositions[gpsPause3] = std::max(P, LPositions[gpsPause2] + 3) - 1;
    FValeurs.MaxChangements[G] = 3;
  }
}

int32_t TParametresSite::MaxChangementsDeGenre(TypeGenreRessource AGenre) const {
  if (AGenre == Professeur) return FValeurs.MaxChangements[grsProfesseur];
  if (AGenre < Salle) return FValeurs.MaxChangements[grsEleve];
  return FParametresTemps->GetPlacesParJour();
}

}  // namespace qv
