// Blocking work (an outgoing web request, an import from a web address, a check that a
// path is writable) run on a secondary thread, whose result is taken over on the main
// thread: the service is an idle application service that, on the first pass after the
// thread has finished, hands the result to its subclass and frees the thread.
#pragma once

#include <cstdint>
#include <memory>

#include "core/base/ServicesApplication.h"
#include "core/base/VXThread.h"

namespace qv {

class TServiceTraitementLongBloquantThreadSecondaire : public TAvecInterfaces<TObjetInterfacable, IServiceVexor> {
public:
  TServiceTraitementLongBloquantThreadSecondaire() : TAvecInterfaces(true) {}
  ~TServiceTraitementLongBloquantThreadSecondaire() override = default;

  // Active while a thread is held.
  bool GetActif() override { return FThread != nullptr; }
  // False: waits for a running thread's end and frees it, without taking its result.
  void SetActif(bool AActif) override;
  // Once the thread has finished: unregisters the service, takes the result over
  // (TraiterResultat), frees the thread, then TerminerTraitement. Always True.
  bool Executer() override;
  bool Entrer() override;
  void Sortir() override { --FCompteurEntree; }

  // Registers the service for the idle passes; a subclass calls it after starting its thread.
  void AbonnerIdle();

protected:
  // On the main thread, once the thread has finished.
  virtual void TraiterResultat() = 0;
  // After TraiterResultat, once the thread is freed (not when TraiterResultat raised).
  virtual void TerminerTraitement() {}

  // The secondary thread, created and started by the subclass; owned.
  std::unique_ptr<TVXThread, TLibererObjet> FThread;

private:
  int32_t FCompteurEntree = 0;
};

}  // namespace qv
