#include "base/parametres/SelectionPlace.h"

#include <algorithm>

#include "base/parametres/ParametresTemps.h"

namespace qv {

TypeCacheCouleur operator+(const TypeCacheCouleur& APremierCache, const TypeCacheCouleur& ADeuxiemeCache) {
  TypeCacheCouleur L = APremierCache;
  auto Combiner = [](bool& APleine, bool& AHachure, bool APleine1, bool APleine2, bool AHachure2) {
    if (APleine1 != APleine2) {
      if (APleine1)
        APleine = false;
      else
        AHachure = true;
    }
    if (AHachure2) AHachure = true;
  };
  Combiner(L.Couleur1Pleine, L.Couleur1Hachure, APremierCache.Couleur1Pleine, ADeuxiemeCache.Couleur1Pleine,
           ADeuxiemeCache.Couleur1Hachure);
  Combiner(L.Couleur2Pleine, L.Couleur2Hachure, APremierCache.Couleur2Pleine, ADeuxiemeCache.Couleur2Pleine,
           ADeuxiemeCache.Couleur2Hachure);
  return L;
}

TSelectionPlace::TSelectionPlace(const TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps),
      FTableauSelectionPlace(static_cast<size_t>(std::max(0, AParametresTemps->NombrePlacesSemaine()))) {}

TSelectionPlace::TSelectionPlace(const TParametresTemps* AParametresTemps, TypeCacheCouleurDynArray ATableau,
                                 const TypeDomaine& ADomaine)
    : FParametresTemps(AParametresTemps), FTableauSelectionPlace(std::move(ATableau)), FDomaine(ADomaine) {}

std::unique_ptr<TSelectionPlace> TSelectionPlace::CreatePourClone(const TParametresTemps* AParametresTemps,
                                                                  const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                                                                  const TypeDomaine& ADomaine) {
  return std::unique_ptr<TSelectionPlace>(new TSelectionPlace(AParametresTemps, ATableauSelectionPlace, ADomaine));
}

void TSelectionPlace::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
  FTableauSelectionPlace = AVoeuxEtIndispo.FTableauSelectionPlace;
  FDomaine = AVoeuxEtIndispo.FDomaine;
  FParametresTemps = AVoeuxEtIndispo.FParametresTemps;
}

std::unique_ptr<TSelectionPlace> TSelectionPlace::Cloner() const {
  return CreatePourClone(FParametresTemps, FTableauSelectionPlace, FDomaine);
}

int32_t TSelectionPlace::DernierePlace() const {
  // The array is sized once to the grid; a grid changed since does not reach past it.
  return std::min<int32_t>(FParametresTemps->DernierePlaceGrille(), static_cast<int32_t>(FTableauSelectionPlace.size()) - 1);
}

TypeCacheCouleur* TSelectionPlace::Entree(int32_t APlace) {
  if (APlace < 0 || APlace > DernierePlace()) return nullptr;
  return &FTableauSelectionPlace[static_cast<size_t>(APlace)];
}

void TSelectionPlace::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur, bool AValeur) {
  TypeCacheCouleur* E = Entree(APlace);
  if (!E) return;
  const bool LDomaineEntier = ADomaine == FDomaine;
  if (ACouleur == csp_Couleur2) {
    if (LDomaineEntier) E->Couleur2Pleine = AValeur;
    E->Couleur2Hachure = AValeur;
    if (AValeur) {
      if (LDomaineEntier) E->Couleur1Pleine = false;
      E->Couleur1Hachure = false;
    }
    return;
  }
  if (AValeur) {
    if (LDomaineEntier) E->Couleur2Pleine = false;
    E->Couleur2Hachure = false;
  }
  if (LDomaineEntier) E->Couleur1Pleine = AValeur;
  E->Couleur1Hachure = AValeur;
}

uint8_t TSelectionPlace::GetCouleurIndispo(int32_t AJourQV, int32_t APlace) const {
  const int32_t LJour = FParametresTemps->JoursOuvres().IJourQVEnIJourDansLaGrille(AJourQV);
  if (LJour < 0) return 255;
  const TypeCacheCouleur E = GetCacheCouleur(LJour, APlace);
  if (E.Couleur1Pleine) return 0;
  if (E.Couleur1Hachure) return 1;
  if (E.Couleur2Hachure && E.Couleur2Pleine) return 2;
  if (E.Couleur2Hachure) return 3;
  return 255;
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t APlace) const {
  if (APlace < 0 || APlace > DernierePlace()) return {};
  return FTableauSelectionPlace[static_cast<size_t>(APlace)];
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t AJour, int32_t APlace) const {
  return GetCacheCouleur(static_cast<int32_t>(int64_t{APlace} + int64_t{AJour} * (FParametresTemps->DernierePlaceJour() + 1)));
}

bool TSelectionPlace::IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const {
  if (!(FDomaine == AVoeuxEtIndispo.FDomaine)) return false;
  for (int32_t P = 0; P <= FParametresTemps->DernierePlaceGrille(); ++P)
    if (!(GetCacheCouleur(P) == AVoeuxEtIndispo.GetCacheCouleur(P))) return false;
  return true;
}

void TSelectionPlace::Combiner(bool ARemplacer, const TypeCacheCouleurDynArray& ATableau) {
  const int32_t LDerniere = std::min<int32_t>(DernierePlace(), static_cast<int32_t>(ATableau.size()) - 1);
  for (int32_t P = 0; P <= LDerniere; ++P) {
    TypeCacheCouleur& E = FTableauSelectionPlace[static_cast<size_t>(P)];
    const TypeCacheCouleur& A = ATableau[static_cast<size_t>(P)];
    E = ARemplacer ? A : E + A;
  }
}

std::vector<TypePlace> TSelectionPlace::GetPlaceCouleur1() const {
  std::vector<TypePlace> L;
  for (int32_t P = 0; P <= DernierePlace(); ++P)
    if (FTableauSelectionPlace[static_cast<size_t>(P)].Couleur1Pleine) L.push_back(P);
  return L;
}

std::vector<TypePlace> TSelectionPlace::GetPlaceCouleur2() const {
  std::vector<TypePlace> L;
  for (int32_t P = 0; P <= DernierePlace(); ++P)
    if (FTableauSelectionPlace[static_cast<size_t>(P)].Couleur2Pleine) L.push_back(P);
  return L;
}

TSelectionPlaceMemoire::TSelectionPlaceMemoire(const TParametresTemps* AParametresTemps) : TSelectionPlace(AParametresTemps) {
  FDomaine = AParametresTemps->DomaineAnnee();
}

std::unique_ptr<TVoeuxEtIndispo> TVoeuxEtIndispo::CreatePourClone(const TParametresTemps* AParametresTemps,
                                                                  const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                                                                  const TypeDomaine& ADomaine) {
  return std::unique_ptr<TVoeuxEtIndispo>(new TVoeuxEtIndispo(AParametresTemps, ATableauSelectionPlace, ADomaine));
}

std::unique_ptr<TSelectionPlace> TVoeuxEtIndispo::Cloner() const {
  return CreatePourClone(FParametresTemps, FTableauSelectionPlace, FDomaine);
}

void TVoeuxEtIndispo::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace AGenreVoeux, bool AValeur) {
  TypeCacheCouleur* E = Entree(APlace);
  if (!E || (AGenreVoeux != csp_Couleur1 && AGenreVoeux != csp_Couleur2)) return;
  const bool LDomaineEntier = ADomaine == FDomaine;
  if (!LDomaineEntier) {
    (AGenreVoeux == csp_Couleur1 ? E->Couleur1Hachure : E->Couleur2Hachure) = AValeur;
    return;
  }
  if (AGenreVoeux == csp_Couleur1) {
    E->Couleur1Pleine = E->Couleur1Hachure = AValeur;
    if (AValeur) E->Couleur2Pleine = E->Couleur2Hachure = false;
    return;
  }
  if (AValeur && E->Couleur1Hachure) return;
  E->Couleur2Pleine = E->Couleur2Hachure = AValeur;
}

}  // namespace qv
