#include "base/parametres/ParametresLibelleSequence.h"

#include <algorithm>

#include "base/parametres/ParametresDecritsImpl.h"
#include "base/parametres/ParametresTemps.h"

namespace qv {

template class TParametresDecrits<TypeValeursLibelleSequence>;

namespace {
constexpr int32_t KDerniereSequence = static_cast<int32_t>(KNombreLibellesSequence) - 1;
}

void TParametresLibelleSequence::Reinitialiser() {
  TypeValeursLibelleSequence& V = FValeurs;
  const int32_t LDerniere = std::min(FParametresTemps->NombreSequencesJour() - 1, KDerniereSequence);
  for (int32_t I = 0; I <= LDerniere; ++I) {
    const auto S = static_cast<size_t>(I);
    if (!V.Horaire[S].empty()) continue;
    V.Horaire[S] = std::to_string(I + 1);
    V.VisibleEcranKrt[S] = V.VisibleImpressionKrt[S] = V.VisibleEcranPlanning[S] = V.VisibleImpressionPlanning[S] = true;
  }
}

std::vector<int32_t> TParametresLibelleSequence::SequencesVisibles(const TypeTableauLibellesSequence<bool>& ADrapeaux) const {
  std::vector<int32_t> L;
  const int32_t LDerniere = std::min(FParametresTemps->NombreSequencesJour() - 1, KDerniereSequence);
  for (int32_t I = 0; I <= LDerniere; ++I)
    if (ADrapeaux[static_cast<size_t>(I)]) L.push_back(I);
  return L;
}
std::vector<int32_t> TParametresLibelleSequence::SequencesVisiblesEcranKrt() const {
  return SequencesVisibles(FValeurs.VisibleEcranKrt);
}
std::vector<int32_t> TParametresLibelleSequence::SequencesVisiblesEcranPlanning() const {
  return SequencesVisibles(FValeurs.VisibleEcranPlanning);
}

}  // namespace qv
