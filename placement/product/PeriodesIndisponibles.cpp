#include "placement/product/PeriodesIndisponibles.h"

#include <algorithm>
#include <utility>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresTemps.h"

namespace qv {

namespace {

using TypeIntervalle = std::pair<int32_t, int32_t>;  // places, inclusive

// Floor division: the day of a place, negative places included.
int32_t JourDeLaPlace(int32_t APlace, int32_t APlacesParJour) {
  return APlace >= 0 ? APlace / APlacesParJour : -((-APlace + APlacesParJour - 1) / APlacesParJour);
}

// The week's stretches: sorted, overlapping ones joined, and one that starts right after
// the previous one ends, on the same day, joined to it.
std::vector<TypeIntervalle> Fusionner(std::vector<TypeIntervalle>& AIntervalles, int32_t APlacesParJour) {
  std::sort(AIntervalles.begin(), AIntervalles.end());
  std::vector<TypeIntervalle> LResultat;
  for (const TypeIntervalle& I : AIntervalles) {
    if (!LResultat.empty()) {
      TypeIntervalle& D = LResultat.back();
      const bool LChevauche = I.first <= D.second;
      const bool LSuit = int64_t{I.first} == int64_t{D.second} + 1 &&
                         JourDeLaPlace(D.second, APlacesParJour) == JourDeLaPlace(I.first, APlacesParJour);
      if (LChevauche || LSuit) {
        D.second = std::max(D.second, I.second);
        continue;
      }
    }
    LResultat.push_back(I);
  }
  return LResultat;
}

void Classer(const std::vector<TypeIntervalle>& AIntervalles, TypeIntervalle APeriode, int32_t ASemaine,
             TypeDomaine& AComplet, TypeDomaine& APartiel) {
  const auto [A, B] = APeriode;
  if (B < A) return;  // a period without places is never unavailable
  for (const auto& [U, V] : AIntervalles) {
    if (U > B || V < A) continue;
    (U > A || V < B ? APartiel : AComplet).AjouterCycle(static_cast<uint8_t>(ASemaine));
  }
}

}  // namespace

TypeGrillePeriodesJour TypeGrillePeriodesJour::DepuisParametres(TParametresTemps& ATemps,
                                                                TParametresDemiPension& ADemiPension) {
  TypeGrillePeriodesJour L;
  L.PlacesParJour = ATemps.GetPlacesParJour();
  for (int32_t J = 1; J <= 7; ++J)
    if (ATemps.JoursOuvres().EstUnJourOuvre(J)) L.JoursOuvres.push_back(J);
  L.NombreSemaines = ATemps.GetNombreSemaines();
  L.DebutDemiPension = ADemiPension.GetDebut();
  L.FinDemiPension = ADemiPension.GetFin();
  return L;
}

void PeriodesIndisponiblesParJour(const TypeGrillePeriodesJour& AGrille,
                                  std::span<const TypeIndisponibilitePlaces> AIndisponibilites,
                                  TypePeriodesIndisponibles& APeriodes) {
  const int32_t L = AGrille.PlacesParJour;
  if (L <= 0) return;
  const int32_t LSemaines = std::clamp(AGrille.NombreSemaines, 0, 62);
  TypeDomaine LAnnee;
  if (LSemaines > 0) LAnnee.AjouterIntervalle(1, static_cast<uint8_t>(LSemaines));

  std::array<std::vector<TypeIntervalle>, 63> LParSemaine;
  for (const TypeIndisponibilitePlaces& I : AIndisponibilites) {
    if (I.PlaceDebut > I.PlaceFin) continue;
    for (int32_t W : (I.Domaine * LAnnee).ToDynArray()) LParSemaine[W].emplace_back(I.PlaceDebut, I.PlaceFin);
  }

  // A break placed outside the day is taken at the day's edge.
  const int32_t D = std::clamp(AGrille.DebutDemiPension, 0, L);
  const int32_t F = std::clamp(AGrille.FinDemiPension, 0, L);
  const bool LAvecDejeuner = AGrille.IntervalleDemiPension % 2 == 1;
  for (int32_t W = 1; W <= LSemaines; ++W) {
    if (LParSemaine[W].empty()) continue;
    const std::vector<TypeIntervalle> LIntervalles = Fusionner(LParSemaine[W], L);
    for (size_t G = 0; G < AGrille.JoursOuvres.size(); ++G) {
      const int32_t LJour = AGrille.JoursOuvres[G];
      if (LJour < 1 || LJour > 7) continue;
      const size_t J = static_cast<size_t>(LJour - 1);
      const int64_t S64 = static_cast<int64_t>(G) * L;
      if (S64 + L > INT32_MAX) break;
      const int32_t S = static_cast<int32_t>(S64);
      Classer(LIntervalles, {S, S + D - 1}, W, APeriodes.MatinComplet[J], APeriodes.MatinPartiel[J]);
      if (LAvecDejeuner) {
        Classer(LIntervalles, {S + D, S + F - 1}, W, APeriodes.DejeunerComplet[J], APeriodes.DejeunerPartiel[J]);
        Classer(LIntervalles, {S + F, S + L - 1}, W, APeriodes.ApresMidiComplet[J], APeriodes.ApresMidiPartiel[J]);
      } else {
        Classer(LIntervalles, {S + D, S + L - 1}, W, APeriodes.ApresMidiComplet[J], APeriodes.ApresMidiPartiel[J]);
      }
    }
  }
}

}  // namespace qv
