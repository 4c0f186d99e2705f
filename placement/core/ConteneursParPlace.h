// What the engine keeps for each place of a grid: 62 counters, one plain value, or a chain
// of values each tagged with the weeks on which it holds. Chain cells come from a block
// allocator and all go at once with the container; coordinates outside the grid are
// ignored by writers and read as empty.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/serialisation/AllocateurParBloc.h"
#include "model/domains/CardinalDomaine.h"
#include "model/domains/Domaine.h"
#include "placement/core/Grille.h"

namespace qv {

class TIntegerParCycleParPlace {
public:
  explicit TIntegerParCycleParPlace(const TypeGrille& AGrille);

  void Clear();
  // 62 zeros outside the grid.
  const TypeIntegerParCycle& GetVals(const TypeCoordGrille& ACoord) const;
  void SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParCycle& AModele);
  void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement);
  const TypeGrille& Grille() const { return FGrille; }

private:
  struct TypeCompteurs {
    TypeIntegerParCycle Vals;
  };
  TypeGrille FGrille;
  std::vector<TypeCompteurs> FVals;
};

// One value per place, read directly by place number through FVals.
template <class T>
struct TypeTrucParPlace {
  TypeGrille FGrille;
  std::vector<T> FVals;

  void Init(const TypeGrille& AGrille) {
    FGrille = AGrille;
    FVals.assign(static_cast<size_t>(AGrille.NbCases()), T{});
  }
  void SetVals(const TypeCoordGrille& ACoord, const T& AValeur) {
    int32_t I;
    if (FGrille._Lineariser(ACoord, I)) FVals[static_cast<size_t>(I)] = AValeur;
  }
};
using TypeDomaineParPlace = TypeTrucParPlace<TypeDomaine>;

// One cell of a per-place chain.
template <class T>
struct TInfoPlace {
  TInfoPlace* FInfoSuivante;
  T Valeur;
  TypeDomaine Domaine;

  bool Concerne(const TypeDomaine& ADomaine) const { return !Domaine.EstDisjoint(ADomaine); }
};

template <class T>
class TPlusieursParPlace {
public:
  using TCellule = TInfoPlace<T>;

  explicit TPlusieursParPlace(const TypeGrille& AGrille) : FGrille(AGrille), FAllocateur(KTailleBloc, false) { Clear(); }
  TPlusieursParPlace(const TPlusieursParPlace&) = delete;
  TPlusieursParPlace& operator=(const TPlusieursParPlace&) = delete;

  // Every cell goes with the allocator's blocks.
  void Clear() {
    FAllocateur.Clear();
    FInfosLookup.assign(static_cast<size_t>(FGrille.NbCases()), TypeInfoLookup{});
  }
  TCellule* GetPremiereInfo(const TypeCoordGrille& ACoord) const {
    int32_t I;
    return FGrille._Lineariser(ACoord, I) ? FInfosLookup[static_cast<size_t>(I)].PremiereInfo : nullptr;
  }
  int32_t GetNbInfos(const TypeCoordGrille& ACoord) const {
    int32_t I;
    return FGrille._Lineariser(ACoord, I) ? FInfosLookup[static_cast<size_t>(I)].NbInfos : 0;
  }
  TypeDomaine GetDomaineCumule(const TypeCoordGrille& ACoord) const {
    int32_t I;
    return FGrille._Lineariser(ACoord, I) ? FInfosLookup[static_cast<size_t>(I)].DomaineCumule : TypeDomaine();
  }
  // The newest value heads the place's chain.
  void AjouterValeurSurDomaine(const TypeCoordGrille& ACoord, const T& AValeur, const TypeDomaine& ADomaine) {
    int32_t I;
    if (ADomaine.EstVide() || !FGrille._Lineariser(ACoord, I)) return;
    TypeInfoLookup& L = FInfosLookup[static_cast<size_t>(I)];
    L.PremiereInfo = NouvelleCellule(AValeur, ADomaine, L.PremiereInfo);
    L.DomaineCumule.AjouterDomaine(ADomaine);
    ++L.NbInfos;
  }
  const TypeGrille& Grille() const { return FGrille; }

protected:
  static constexpr int32_t KTailleBloc = 20;
  struct TypeInfoLookup {
    TCellule* PremiereInfo = nullptr;
    int32_t NbInfos = 0;
    TypeDomaine DomaineCumule;
  };

  TCellule* NouvelleCellule(const T& AValeur, const TypeDomaine& ADomaine, TCellule* ASuivante) {
    TCellule* C = FAllocateur.AllouerObjet();
    C->FInfoSuivante = ASuivante;
    C->Valeur = AValeur;
    C->Domaine = ADomaine;
    return C;
  }

  TypeGrille FGrille;
  TAllocateurRawObjects<TCellule> FAllocateur;
  std::vector<TypeInfoLookup> FInfosLookup;
};

// Per place, at most one cell per identifier, in ascending order of identifier.
class TDomaineParIdParPlace : public TPlusieursParPlace<uint32_t> {
public:
  using TPlusieursParPlace<uint32_t>::TPlusieursParPlace;

  // Unites ADomaine with the identifier's domain at the place.
  void AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId, const TypeDomaine& ADomaine);
  TypeDomaine GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const;
  std::vector<TypeCardinalDomaine> GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const;
  // The same into ACible (emptied first), whose storage is reused from call to call.
  void GetNumerosEtDomaines(const TypeCoordGrille& ACoord, std::vector<TypeCardinalDomaine>& ACible) const;
};

}  // namespace qv
