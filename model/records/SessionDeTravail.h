// The working session of a loaded base: started by every change made through a stored
// table while no local transaction is current, ended when the base is written; each start
// and end is announced to the subscribers.
#pragma once

#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct ISessionDeTravail : IInterface {
  QV_INTERFACE("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void Terminer() = 0;
  virtual void Commencer() = 0;
  virtual bool EstCommencee() = 0;
};

// A subscriber told of every start and end of the session.
struct ISessionDeTravailChangeEvent : IInterface {
  QV_INTERFACE("{A0850034-32E3-42A0-9ED5-5E4DE4D1CD80}");
  virtual void SurChangementSession(ISessionDeTravail* ASession) = 0;
};

// Whether a local transaction is current on the base of tables (EtatTransactionBase).
struct IEtatTransactionBase : IInterface {
  QV_INTERFACE("{5F5F27E5-5785-4540-9C76-D19232CD568E}");
  virtual bool EtatTransactionBase() = 0;
};

using TypeAbonnesSessionDeTravail = std::vector<TRef<ISessionDeTravailChangeEvent>>;

class TZudSessionDeTravail : public TAvecInterfaces<TObjetInterfacable, ISessionDeTravail> {
  QV_CLASSE(TZudSessionDeTravail, TObjetInterfacable)
  // AAbonnes: the subscribers of the base's event manager, not owned. ABase is held.
  TZudSessionDeTravail(TRef<IEtatTransactionBase> ABaseXi, TypeAbonnesSessionDeTravail* AAbonnes, TRef<IInterface> ABase);
  ~TZudSessionDeTravail() override;

  void Terminer() override;
  void Commencer() override;
  bool EstCommencee() override { return FCommencee; }
  // A derived session may add conditions after asking this one.
  virtual bool PeutCommencer();

private:
  void Annoncer();

  TypeAbonnesSessionDeTravail* FGestionnaire;
  bool FCommencee = false;
  TRef<IEtatTransactionBase> FBaseXi;
  TRef<IInterface> FBase;
};

}  // namespace qv
