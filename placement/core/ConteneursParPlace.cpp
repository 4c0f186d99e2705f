#include "placement/core/ConteneursParPlace.h"

#include <cstring>

namespace qv {

TIntegerParCycleParPlace::TIntegerParCycleParPlace(const TypeGrille& AGrille)
    : FGrille(AGrille), FVals(static_cast<size_t>(AGrille.NbCases())) {
  Clear();
}

void TIntegerParCycleParPlace::Clear() {
  if (!FVals.empty()) std::memset(FVals.data(), 0, FVals.size() * sizeof(TypeCompteurs));
}

const TypeIntegerParCycle& TIntegerParCycleParPlace::GetVals(const TypeCoordGrille& ACoord) const {
  static const TypeIntegerParCycle KZeros = {};
  int32_t I;
  return FGrille._Lineariser(ACoord, I) ? FVals[static_cast<size_t>(I)].Vals : KZeros;
}

void TIntegerParCycleParPlace::SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParCycle& AModele) {
  int32_t I;
  if (FGrille._Lineariser(ACoord, I)) std::memcpy(FVals[static_cast<size_t>(I)].Vals, AModele, sizeof(TypeIntegerParCycle));
}

void TIntegerParCycleParPlace::Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement) {
  int32_t I;
  if (!FGrille._Lineariser(ACoord, I)) return;
  int32_t* LVals = FVals[static_cast<size_t>(I)].Vals;
  for (uint64_t B = ADomaine.Valeur & ~uint64_t{1}; B; B &= B - 1) {
    const int C = __builtin_ctzll(B);
    if (C <= KDernierCycle) LVals[C - 1] += AIncrement;
  }
}

void TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId, const TypeDomaine& ADomaine) {
  int32_t I;
  // An empty domain adds nothing wherever the identifier would go, as at the head.
  if (ADomaine.EstVide() || !FGrille._Lineariser(ACoord, I)) return;
  TypeInfoLookup& L = FInfosLookup[static_cast<size_t>(I)];
  if (!L.PremiereInfo || AId < L.PremiereInfo->Valeur) {
    AjouterValeurSurDomaine(ACoord, AId, ADomaine);
    return;
  }
  TCellule* LPrecedente = nullptr;
  TCellule* C = L.PremiereInfo;
  while (C && C->Valeur < AId) {
    LPrecedente = C;
    C = C->FInfoSuivante;
  }
  if (C && C->Valeur == AId) {
    C->Domaine.AjouterDomaine(ADomaine);
    return;
  }
  LPrecedente->FInfoSuivante = NouvelleCellule(AId, ADomaine, C);
  ++L.NbInfos;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const {
  for (const TCellule* C = GetPremiereInfo(ACoord); C && C->Valeur <= AId; C = C->FInfoSuivante)
    if (C->Valeur == AId) return C->Domaine;
  return {};
}

std::vector<TypeCardinalDomaine> TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const {
  std::vector<TypeCardinalDomaine> R;
  GetNumerosEtDomaines(ACoord, R);
  return R;
}

void TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord,
                                                 std::vector<TypeCardinalDomaine>& ACible) const {
  ACible.clear();
  ACible.reserve(static_cast<size_t>(GetNbInfos(ACoord)));
  for (const TCellule* C = GetPremiereInfo(ACoord); C; C = C->FInfoSuivante) ACible.push_back({C->Valeur, C->Domaine});
}

}  // namespace qv
