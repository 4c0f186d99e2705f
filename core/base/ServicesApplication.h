// The application services the main loop runs: on every pass of the loop or on every idle
// pass, the services of that trigger are called by priority. A service that is still running
// (it started a nested loop) is skipped until it returns.
#pragma once

#include <cstdint>

#include "core/base/ClasseFinalisable.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

enum TypeDeclenchementServiceVexor : uint8_t { dsiBouclePrincApp, dsiIdle };
enum TypePrioriteServiceVexor : uint8_t { psiEnPremier, psiIndifferent, psiEnDernier };

struct IServiceVexor : IInterface {
  QV_INTERFACE("{4F2B8D61-7C3E-4A59-9E10-B86D2A5F7C33}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual bool Executer() = 0;
  // True, and the service marked busy, when it was idle.
  virtual bool Entrer() = 0;
  virtual void Sortir() = 0;
};

class TServiceVexorNonReentrant : public TAvecInterfaces<TObjetInterfacable, IServiceVexor> {
public:
  TServiceVexorNonReentrant() : TAvecInterfaces(true) {}
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  bool Entrer() override {
    if (FOccupe > 0) return false;
    ++FOccupe;
    return true;
  }
  void Sortir() override {
    if (FOccupe > 0) --FOccupe;
  }

private:
  bool FActif = false;
  int32_t FOccupe = 0;
};

class TServicesApplication : public TClasseNonInstanciable {
public:
  // Moves the service to the list of the trigger and priority; True when it was not
  // registered before.
  static bool Ajouter(IServiceVexor* AServiceVexor, TypeDeclenchementServiceVexor ADeclenchement,
                      TypePrioriteServiceVexor APriorite, bool AActiverService);
  static bool Enlever(IServiceVexor* AServiceVexor);
  // Runs the active services of the trigger, first, indifferent then last, each group from a
  // copy of its list; the results are combined by AND. Exceptions of a service are discarded.
  static bool Invoquer(TypeDeclenchementServiceVexor ADeclenchement);
  // Deactivates every service and empties the lists: the application is stopping.
  static void Arreter();
  static void Finaliser();
};

}  // namespace qv
