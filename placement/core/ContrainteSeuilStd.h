// The common form of the rules that bound a total over the cousins (hours of a resource or
// a subject per day or week, incompatible subjects): each accepted fixed cousin adds its
// contribution, week by week, to a cumulation at every place it concerns, and a place is
// reported on the weeks where the cumulation goes beyond the threshold, with every cousin
// that built it. Descendants choose threshold, symptom, contribution and places.
#pragma once

#include <memory>

#include "placement/core/Contrainte.h"
#include "placement/core/Cumuls.h"

namespace qv {

class TContrainteSeuilStd : public TContrainteCousins {
  QV_CLASSE(TContrainteSeuilStd, TContrainteCousins)
  TContrainteSeuilStd(TContexteEval& AContexte, TRessourceEvaluee& ARessource, bool AContrainteMemeJour,
                      TypeAdditiviteContrib AAdditivite);
  // Reads the threshold once the descendant exists.
  void AfterConstruction() override;

  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // True when some place received a cumulation: a rule no cousin fed is dropped.
  bool Finaliser() override { return !FCumulParPlace->EstVide(); }
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;

  virtual void CumulerContribution(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, TCousinage& ACousinage);
  // The places a fixed cousin contributes to: its day's row of the evaluation grid.
  virtual TypeGrille GrilleContribution(const TCousinage& ACousinage) const;
  // The cousin's duration in slots.
  virtual int32_t Contribution(const TCousinage& ACousinage) const { return ACousinage.FDureeCousin; }
  virtual int32_t Seuil() const = 0;
  virtual TypeSymptome Symptome() const = 0;

  int32_t SeuilLu() const { return FSeuil; }
  const TCumulParPlace& CumulParPlace() const { return *FCumulParPlace; }

protected:
  int32_t FSeuil = 0;
  std::unique_ptr<TCumulParPlace> FCumulParPlace;
};

}  // namespace qv
