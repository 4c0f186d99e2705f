// Waits that keep the calling thread useful: code that must wait hands a condition to the
// application's wait object (an extension), which either sleeps on an event while still
// running the idle services (console programs, worker threads) or turns the main loop.
#pragma once

#include <cstdint>

#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IReveilThread : IInterface {
  QV_INTERFACE("{7A54F219-AD74-47D7-8DFD-568CED38C47A}");
  // Wakes the thread waiting on this object; callable from any thread. ASource: the object
  // (usually a worker thread) that calls, nil when none.
  virtual void Reveiller(TObjet* ASource) = 0;
};

struct IConditionFinDAttente : IInterface {
  QV_INTERFACE("{2A6F0C94-7D15-4E83-B9A2-5E1C8D3F7B62}");
  // ATerminee: the application is terminating; AInactif: the loop is about to block.
  virtual bool EstTerminee(bool ATerminee, bool AInactif) = 0;
};

struct IAttente : IReveilThread {
  QV_INTERFACE("{C41B7E28-0F63-4A5D-8E97-3B2D6A1F9C05}");
  virtual void Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) = 0;
  virtual bool EnAttente() = 0;
  virtual void* DesactiverFenetres() = 0;
  virtual void ReactiverFenetres(void* AHandle) = 0;
};

// A silent stop: raised to leave what is under way without a message.
QV_DECLARER_EXCEPTION(EAbort, Exception);

// Ends once ADelai ms have passed since its creation, or when the application terminates;
// once ended it stays ended.
class TConditionAttenteDelai : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
public:
  explicit TConditionAttenteDelai(int64_t ADelai);
  bool EstTerminee(bool ATerminee, bool AInactif) override;

private:
  uint64_t FEcheance;
  bool FTerminee = false;
};

// The main loop's condition: when the loop is about to block it runs the main-loop services,
// and lets it block only when they all have nothing more to do.
class TConditionAttenteBouclePrincipale : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
public:
  TConditionAttenteBouclePrincipale() : TAvecInterfaces(true) {}
  bool EstTerminee(bool ATerminee, bool AInactif) override;
};

// Waits ADelai ms on AAttente (at once when 0).
void AttendreDelai(IAttente* AAttente, int64_t ADelai);
// What waiters raise when their wait ended because the application is terminating.
EAbort CreerExceptionArretApplication();

// Sleeps on an eventfd; any thread may wake it. With AExecuterServicesVexor, each turn runs
// the idle services first and sleeps only when they have nothing more to do.
class TAttenteBloquante : public TAvecInterfaces<TObjetInterfacable, IAttente> {
public:
  explicit TAttenteBloquante(bool AExecuterServicesVexor);
  ~TAttenteBloquante() override;

  void Reveiller(TObjet* ASource) override;
  void Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) override;
  bool EnAttente() override { return FNombreAttentes > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}

private:
  void Dormir(int64_t ADelai);

  bool FExecuterServicesVexor;
  int32_t FNombreAttentes = 0;
  int FEvenement = -1;
};

// The wait of console programs: runs the idle services while it waits, and is the main
// thread's wake-up for worker threads without a controller of their own.
class TAttenteApplicationConsole : public TAttenteBloquante {
public:
  TAttenteApplicationConsole();
  ~TAttenteApplicationConsole() override;
};

}  // namespace qv
