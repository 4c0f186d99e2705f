// Kind 5 of the catalogue: within the half-board period of a day, the resources of the kinds
// the half-board settings name keep a free run of at least the service duration, before or
// after the course. TOccupationDP holds, per start place and week, the free run left on each
// side once the resource's other courses of the day are counted.
#pragma once

#include <memory>
#include <vector>

#include "placement/core/Contrainte.h"

namespace qv {

// The free runs of one start place, each stored plus one (0: no room at all).
struct TypeOccup {
  TypeDomaine DomaineDP;  // the weeks on which the place is watched
  TypeIntegerParCycle OccupAvant = {};
  TypeIntegerParCycle OccupApres = {};
};

class TOccupationDP : public TObjet {
  QV_CLASSE(TOccupationDP, TObjet)
  // Writers ignore a coordinate outside the grid; readers give 62 zeros there.
  explicit TOccupationDP(const TypeGrille& AGrille);

  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant, int32_t AValApres);
  const TypeIntegerParCycle& GetDureeAvant(const TypeCoordGrille& ACoord) const;
  const TypeIntegerParCycle& GetDureeApres(const TypeCoordGrille& ACoord) const;
  // Lowers the stored run of each week of ADomaine to max(AValeurMax, AValeursMax[w]) when
  // that is smaller.
  void SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                   const TypeIntegerParCycle& AValeursMax, bool AAvant);
  // The weeks on which the side before, and the side after, keeps no run longer than the
  // service; a side already blocked counts on every week of ADomaine.
  void GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t ADureeService,
                            bool ADebutBloque, bool AFinBloquee, TypeDomaine& ADomaineBloqueAvant,
                            TypeDomaine& ADomaineBloqueApres) const;

private:
  TypeOccup* Occup(const TypeCoordGrille& ACoord);
  const TypeOccup* Occup(const TypeCoordGrille& ACoord) const;

  TypeGrille FGrille;
  std::vector<TypeOccup> FOccupDP;
};

class TMetaContrainteDemiPension : public TObjet {
  QV_CLASSE(TMetaContrainteDemiPension, TObjet)
  // None without half-board (no kind named, or an empty period); else one per evaluated
  // resource of a named kind, in order.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteDemiPension : public TContrainteCousins {
  QV_CLASSE(TContrainteDemiPension, TContrainteCousins)
  TContrainteDemiPension(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
      : TContrainteCousins(AContexte, ARessource, true) {}

  // False when no start place can reach the period, or when the course is too long for the
  // service to fit on either side of it.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  // The cousins are gathered here and counted by Finaliser, in an order that does not
  // depend on the order in which they come.
  void ContribuerCousinageFixe(TCousinage& ACousinage) override { FCousinsDP.push_back(&ACousinage); }
  bool Finaliser() override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone}; }

  const TypeGrille& GrilleDP() const { return FGrilleDP; }
  const TOccupationDP* OccupationDP() const { return FOccupationDP.get(); }

private:
  TypeHoraire PremierHoraireDP() const;
  TypeHoraire DernierHoraireDP() const;
  // The run before the places after the cousin, from the run before the cousin itself.
  void ReduireAvant(const TCousinage& ACousinage);
  // The run after the places before the cousin, from the run after a course ending with it.
  void ReduireApres(const TCousinage& ACousinage);

  TypeHoraire FDebutDemiPension = 0;
  TypeHoraire FFinDemiPension = 0;
  TypeHoraire FDureeService = 0;
  TypeGrille FGrilleDP;
  std::unique_ptr<TOccupationDP> FOccupationDP;
  std::vector<TCousinage*> FCousinsDP;
};

}  // namespace qv
