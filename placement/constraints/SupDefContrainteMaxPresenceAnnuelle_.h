// Kind 17 of the catalogue: a teacher works at most JoursParAnMaximum days in the year, a day
// counting once per week in which he has a course on it. The constraint refuses the places
// that would add days beyond the maximum; because the count depends on the weeks the course
// finally takes, its week evaluator refuses, softly and week by week, the weeks that would.
#pragma once

#include <memory>

#include "placement/core/Contrainte.h"
#include "placement/core/Cumuls.h"
#include "placement/core/Evaluation.h"

namespace qv {

class TMetaContrainteMaxPresenceAnnuelle : public TObjet {
  QV_CLASSE(TMetaContrainteMaxPresenceAnnuelle, TObjet)
  // One per evaluated teacher with a yearly maximum above 0, in order.
  static TListeContraintes GenererContraintes(TContexteEval& AContexte);
};

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins {
  QV_CLASSE(TContrainteMaxPresenceAnnuelle, TContrainteCousins)
  using TypePresenceParJour = TypeDomaine[KNbJoursMaxGrille];

  TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee& ARessource, int32_t ASeuilJours);

  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  TEvaluateurDomaine* GetEvaluateurDomaine() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) override;
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe, cSynchrone, cHorsDomaine, cHorsDomaineSelf}; }

  // True when the weeks of ADomaine, taken at ACoord, add no day beyond the maximum.
  // AAvecDomaineResidu also counts the course's own other occurrences.
  bool TesterSemaines(const TypeCoordGrille& ACoord, bool AAvecDomaineResidu, const TypeDomaine& ADomaine) const;
  int32_t SeuilJours() const { return FSeuilJours; }
  TypeElementDiagnostic FDiagSpecial;  // left by the week evaluator for the next diagnostic

private:
  // P[j]: the weeks of the year whose value in ACumul holds bit j.
  void PresenceParJour(const TCumul& ACumul, TypePresenceParJour& AP) const;
  bool CoordCousinValide(const TCousinage& ACousinage) const;

  TypeDomaine FDomaineAnnuel;
  int32_t FSeuilJours;
  std::unique_ptr<TCumulParPlace> FPresenceJoursParPlace;
  std::unique_ptr<TCumulParPlace> FPresenceSeancesSoiMeme;
};

class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurDomaineMaxPresenceAnnuelle, TEvaluateurDomaine)
  explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle& AContrainte) : FContrainte(&AContrainte) {}

  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  void ContribuerCycle(int32_t, TypeValeurCycle&) override {}
  TypeAcceptationCycle AccepterCycle(int32_t ACycle, bool AAvecDomaineResidu, const TypeDomaine& ADomaineSupp) override;
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override;

private:
  TContrainteMaxPresenceAnnuelle* FContrainte;  // not owned
  TypeCoordGrille FCoord = TypeCoordGrille::CreateInvalide();
  TypeDomaine FSemainesRefusees;
  bool FToutRefuse = true;
};

}  // namespace qv
