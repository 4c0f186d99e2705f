// A periodic scheduled task on the main thread: it is polled on every idle pass of the main
// loop (TSingletonTachesPlanifiees) and runs its work once a period has elapsed since its
// reference date, on the process clock (Maintenant), which tests set.
#pragma once

#include "core/base/Horodatage.h"
#include "core/base/ServiceTachesPlanifiees.h"

namespace qv {

class TTachePlanifiee : public TAvecInterfaces<TObjetInterfacable, ITachePlanifieeMin> {
public:
  // AAutoLiberation False: an owner frees the task (TObjet::Liberer), which then leaves the
  // main loop's passes by itself.
  explicit TTachePlanifiee(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}

  // Polled from now on by the main loop's idle pass, until freed.
  void Inscrire();

  // The runs fall on the reference date plus whole periods; a reference already past runs
  // first at the next of those times.
  void SetDateReference(TDateTime ADate);
  // In days (a date-time span); 0 or less: the task runs once, at its reference date.
  void SetPeriode(TDateTime APeriode);
  void SetActive(bool AActive) { FActive = AActive; }
  bool GetActive() const { return FActive; }
  TDateTime ProchaineExecution() const { return FProchaineExecution; }

  // Runs the work when due; True when it ran.
  bool Declencher() override;

protected:
  virtual void Executer() = 0;
  void LibererInstance() override;

private:
  void CalculerProchaineExecution(TDateTime AApres);

  TDateTime FDateReference = 0;
  TDateTime FPeriode = 0;
  TDateTime FProchaineExecution = 0;
  bool FActive = false;
  bool FTerminee = false;
  bool FInscrite = false;
};

}  // namespace qv
