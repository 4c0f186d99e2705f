// Kind 16 of the catalogue, only when the evaluation computes place values: a TD group's
// course is drawn towards the places where the courses of the same duration of the other TD
// groups of its partition are placed, so that parallel groups run at the same time.
#pragma once

#include <cstdint>
#include <memory>

#include "placement/core/Contrainte.h"
#include "placement/core/ConteneursParPlace.h"

namespace qv {

class TRessourceEvalueeQV;

class TMetaContrainteSuperposerTD : public TObjet {
  QV_CLASSE(TMetaContrainteSuperposerTD, TObjet)
  // One per evaluated TD group, in order.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteSuperposerTD : public TContrainte {
  QV_CLASSE(TContrainteSuperposerTD, TContrainte)
  TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeQV& ARessource);

  // True when a sister group has a course of the same duration placed on the evaluated weeks
  // (even outside the evaluation grid).
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  // Per week, the number of such courses at the place into GVP_NbTDMemeDuree.
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;

  const TIntegerParCycleParPlace& CumulCousinsAttracteurs() const { return *FCumulCousinsAttracteurs; }

private:
  bool AttirerVersPlacements(uint32_t ARelation);

  TRessourceEvalueeQV* FRessource;  // not owned
  uint32_t FNumeroRelation;
  std::unique_ptr<TIntegerParCycleParPlace> FCumulCousinsAttracteurs;
};

}  // namespace qv
