// The working session of a loaded base: started by every change made through a stored
// table while no local transaction is current, ended when the base is written; each start
// and end is announced to the subscribers of the base's event manager.
#pragma once

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TBaseXi;

struct ISessionDeTravail : IInterface {
  QV_INTERFACE("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void Terminer() = 0;
  virtual void Commencer() = 0;
  virtual bool EstCommencee() = 0;
};

using TSessionDeTravailChangeEvent = TypeMethode<void(ISessionDeTravail*)>;

class TZudSessionDeTravail : public TAvecInterfaces<TObjetInterfacable, ISessionDeTravail> {
  QV_CLASSE(TZudSessionDeTravail, TObjetInterfacable)
  // Neither the base of tables nor the event manager is owned; ABase is held.
  TZudSessionDeTravail(const TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaire, TRef<IInterface> ABase);
  ~TZudSessionDeTravail() override;

  void Terminer() override;
  void Commencer() override;
  bool EstCommencee() override { return FCommencee; }
  // A derived session may add conditions after asking this one.
  virtual bool PeutCommencer();

private:
  void Annoncer();

  TGestionnaireInvocateursMultiples* FGestionnaire;
  bool FCommencee = false;
  const TBaseXi* FBaseXi;
  TRef<IInterface> FBase;
};

}  // namespace qv
