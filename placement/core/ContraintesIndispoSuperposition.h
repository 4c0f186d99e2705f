// The two most common reasons why a place is refused. An unavailability rule turns the
// unavailable periods of a resource (or of the course) into elements at every start place
// whose course would touch one of them. The overlap rule makes every fixed cousin of a
// resource block the start places at which the course would overlap it, and declares those
// as direct blockings of the context, which the other cousins rules then leave aside.
#pragma once

#include <memory>
#include <vector>

#include "placement/core/ConteneursParPlace.h"
#include "placement/core/Contrainte.h"
#include "placement/core/DiagnosticPlace.h"

namespace qv {

// An unavailable period, first and last places in chronological order, with the element
// to report (its symptom, resource and weeks).
struct TypeIndispo {
  TypeCoordGrille CoordDebut;
  TypeCoordGrille CoordFin;
  TypeElementDiagnostic Diag;
};

class TContrainteIndispo : public TContrainteRessource {
  QV_CLASSE(TContrainteIndispo, TContrainteRessource)
  using TContrainteRessource::TContrainteRessource;

  // True when at least one declared unavailability touches the evaluation grid.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // The descendant calls AjouterIndispo for each unavailability.
  virtual void DeclarerIndispos() = 0;

  // Dropped when no start place of the evaluation grid touches it.
  void AjouterIndispo(const TypeIndispo& AIndispo);
  const std::vector<TypeIndispo>& Indispos() const { return FIndispos; }
  const TPlusieursParPlace<int32_t>* IndisposParPlace() const { return FIndisposParPlace.get(); }

protected:
  std::vector<TypeIndispo> FIndispos;
  std::unique_ptr<TPlusieursParPlace<int32_t>> FIndisposParPlace;
  std::unique_ptr<TDomaineParSymptomeEtRessource> FCumul;
};

class TContrainteSuperposition : public TContrainteCousins {
  QV_CLASSE(TContrainteSuperposition, TContrainteCousins)
  using TContrainteCousins::TContrainteCousins;

  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
  TypeOptionsContrainteCousins OptionsCousins() const override { return {cContrainteAvecSurdiagnostic}; }

  virtual bool DeclarerGenantsDirects() const { return true; }
  // The symptoms a blocking cousin causes.
  virtual TypeSymptomes SymptomesCousinage(const TCousinage& ACousinage) const = 0;
};

}  // namespace qv
