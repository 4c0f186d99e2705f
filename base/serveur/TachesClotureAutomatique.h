// The automatic closing tasks of a served planning base: the weekly closing of elapsed weeks
// (on while the time parameter "CLOTUREAUTO" is), and the periodic closing of finished quiz
// copies, of parents' absence declarations and of elapsed grading periods (from the end of
// the base's reading for as long as the base lives). Each task is owned by its base, is
// polled by the main loop, and calls one closing operation of the base's services; a
// closing that raises is journalled and the next run comes as planned.
#pragma once

#include <string>

#include "core/base/TachePlanifiee.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/BaseXi.h"

namespace qv {

class TBaseXiQV;
class TParametresTemps;

// Whether a task may run now; the server gives none.
struct IConditionTacheCloture : IInterface {
  QV_INTERFACE("{3C5E9A17-6D24-4B8F-A0E3-92F71D6B4C08}");
  virtual bool PeutExecuter() = 0;
};

class TTacheClotureBase : public TTachePlanifiee {
public:
  // Registered in ABaseXi under its class, owned by the base; follows AZurUriz's events.
  TTacheClotureBase(TBaseXiQV& ABaseXi, TZurUriz& AZurUriz, TRef<IConditionTacheCloture> ACondition);
  void AfterConstruction() override;
  void BeforeDestruction() override;

protected:
  void Executer() final;
  // The closing itself, on the base's service.
  virtual void Cloturer() = 0;
  // What the task does once the base has been read.
  virtual void Programmer() = 0;
  // The name the journal shows.
  virtual std::string NomTache() const = 0;
  // As a plain base: the planning part is already gone while the base frees its objects.
  TBaseXi& BaseXi() const { return FBaseXi; }

private:
  void SurEvenementZurUriz(TypeEvenementZurUriz AEvenement);

  TBaseXi& FBaseXi;
  TZurUriz* FZurUriz;  // nil once the stored base is gone
  TRef<IConditionTacheCloture> FCondition;
};

// Weekly, while ClotureAutomatique is on: IServiceParametresTemps.CloturerLesSemainesEcoulees.
class TTacheClotureAutomatique : public TTacheClotureBase {
public:
  TTacheClotureAutomatique(TBaseXiQV& ABaseXi, TZurUriz& AZurUriz, TRef<IConditionTacheCloture> ACondition);
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // On: the next run on a Monday (see the source), a closing at once; then the flag.
  void Activer(bool AActif);

protected:
  void Cloturer() override;
  void Programmer() override;
  std::string NomTache() const override { return "TTacheClotureAutomatique"; }

private:
  void SurParametre(TPublisher& ASender, TypeCheminEvenement AEvenement, void* AArg);

  TParametresTemps& FParametresTemps;
};

// Every 15 minutes from the end of the reading: IServiceExecutionQCM.CloturerCopiesQCMTerminees.
class TTacheClotureAutomatiqueCopieQCM : public TTacheClotureBase {
public:
  using TTacheClotureBase::TTacheClotureBase;

protected:
  void Cloturer() override;
  void Programmer() override;
  std::string NomTache() const override { return "TTacheClotureAutomatiqueCopieQCM"; }
};

// Every 5 minutes from the end of the reading: IServiceAbsenceEleve.CloturerDeclarationsAbsence.
class TTacheClotureAutomatiqueDeclarationAbsence : public TTacheClotureBase {
public:
  using TTacheClotureBase::TTacheClotureBase;

protected:
  void Cloturer() override;
  void Programmer() override;
  std::string NomTache() const override { return "TTacheClotureAutomatiqueDeclarationAbsence"; }
};

// At the end of the reading, then each day at midnight:
// IServicePeriodeNotation.CloturerPeriodesEcoulees.
class TTacheClotureAutomatiquePeriodeNotation : public TTacheClotureBase {
public:
  using TTacheClotureBase::TTacheClotureBase;

protected:
  void Cloturer() override;
  void Programmer() override;
  std::string NomTache() const override { return "TTacheClotureAutomatiquePeriodeNotation"; }
};

}  // namespace qv
