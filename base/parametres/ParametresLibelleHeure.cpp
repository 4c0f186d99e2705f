#include "base/parametres/ParametresLibelleHeure.h"

#include <fmt/format.h>

#include "base/parametres/ParametresDecritsImpl.h"
#include "base/parametres/ParametresTemps.h"
#include "model/domains/Heures.h"

namespace qv {

template class TParametresDecrits<TypeValeursLibelleHeure>;

namespace {
constexpr int32_t KDerniereEntree = static_cast<int32_t>(KNombreLibellesHeure) - 1;

int32_t ModuloPositif(int64_t A, int64_t B) { return static_cast<int32_t>(((A % B) + B) % B); }

template <class F>
void PourChaqueTableDeDrapeaux(TypeValeursLibelleHeure& AValeurs, F&& AFonction) {
  for (auto* T : {&AValeurs.VisibleEcranKrt, &AValeurs.VisibleImpressionKrt, &AValeurs.VisibleEcranPlanning,
                  &AValeurs.VisibleImpressionPlanning})
    AFonction(*T);
}
}  // namespace

std::string FormaterHeureMinutes(int32_t AMinutes) {
  const int32_t LMinutes = ModuloPositif(AMinutes, 24 * 60);
  return fmt::format("{:02d}h{:02d}", LMinutes / 60, LMinutes % 60);
}

void TParametresLibelleHeure::Reinitialiser() {
  const int32_t LPlacesParHeure = FParametresTemps->PlacesParHeure();
  const int32_t LSequences = LPlacesParHeure == 0 ? 0 : FParametresTemps->GetPlacesParJour() / LPlacesParHeure;
  const int32_t LPremiereHeure = LSequences <= 16 ? 8 : 24 - LSequences;
  RemplirLibelles(0, std::to_string(LPremiereHeure) + ParametresHeures().SeparateurHeure);
}

void TParametresLibelleHeure::RemplirLibelles(int32_t APlaceDepart, const std::string& AHeureDepart) {
  if (APlaceDepart < 0 || APlaceDepart > KDerniereEntree) LeverIndiceParametreHorsLimites("Horaire", APlaceDepart);
  const int32_t LPlacesParHeure = FParametresTemps->PlacesParHeure();
  const int64_t LMinutesPlace =
      LPlacesParHeure == 0 ? 0 : DureeEnUnites(FParametresTemps->GetDureeSequence(), 1440) / LPlacesParHeure;
  int32_t H = 0, M = 0;
  ChaineVersHeuresMinutes(AHeureDepart, H, M);
  const int64_t LDepart = int64_t{H} * 60 + M;
  const int32_t LFin = std::min(FParametresTemps->GetPlacesParJour(), KDerniereEntree);
  TypeValeursLibelleHeure& V = FValeurs;
  for (int32_t P = APlaceDepart; P <= LFin; ++P) {
    const auto LPlace = static_cast<size_t>(P);
    const int64_t D = P - APlaceDepart;
    PourChaqueTableDeDrapeaux(V, [&](TypeTableauLibellesHeure<bool>& T) {
      T[H_Debut][LPlace] = LPlacesParHeure != 0 && P % LPlacesParHeure == 0;
      T[H_Fin][LPlace] = LPlacesParHeure != 0 && (P + 1) % LPlacesParHeure == 0;
    });
    V.Horaire[H_Debut][LPlace] = FormaterHeureMinutes(ModuloPositif(LDepart + D * LMinutesPlace, 1440));
    V.Horaire[H_Fin][LPlace] = FormaterHeureMinutes(ModuloPositif(LDepart + (D + 1) * LMinutesPlace, 1440));
  }
}

void TParametresLibelleHeure::AjusterVisibilites() {
  const int32_t LDerniere = FParametresTemps->DernierePlaceJour();
  if (LDerniere > KDerniereEntree) LeverIndiceParametreHorsLimites("Horaire", LDerniere);
  PourChaqueTableDeDrapeaux(FValeurs, [&](TypeTableauLibellesHeure<bool>& T) {
    T[H_Debut][0] = true;
    if (LDerniere < 0) return;
    for (int32_t P = 0; P < LDerniere; ++P) T[H_Fin][static_cast<size_t>(P)] = T[H_Debut][static_cast<size_t>(P) + 1];
    T[H_Fin][static_cast<size_t>(LDerniere)] = true;
  });
}

std::vector<int32_t> TParametresLibelleHeure::PlacesVisibles(const TypeTableauLibellesHeure<bool>& ADrapeaux) const {
  std::vector<int32_t> L;
  const int32_t LDerniere = std::min(FParametresTemps->DernierePlaceJour(), KDerniereEntree);
  for (int32_t P = 0; P <= LDerniere; ++P)
    if (ADrapeaux[H_Debut][static_cast<size_t>(P)]) L.push_back(P);
  return L;
}
std::vector<int32_t> TParametresLibelleHeure::PlacesVisiblesEcranKrt() const { return PlacesVisibles(FValeurs.VisibleEcranKrt); }
std::vector<int32_t> TParametresLibelleHeure::PlacesVisiblesEcranPlanning() const {
  return PlacesVisibles(FValeurs.VisibleEcranPlanning);
}

}  // namespace qv
