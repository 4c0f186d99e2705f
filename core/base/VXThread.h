// TVXThread, the base of every worker thread: created suspended, started explicitly, polled
// for termination, waited for; the exception that ends its body is kept for the controller,
// which may wait for the body's own set-up and then gets that exception raised on its side.
// A worker that has queued work for its controller wakes it through SignalerAuControleur;
// the controller is woken once more right after the body has finished.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "core/base/Attente.h"
#include "core/base/Objet.h"

namespace qv {

class TVXThread : public TObjet {
public:
  // AReveilThreadControle may be nil: the process-wide main-thread wake-up is used then.
  // AAvecInitialisation: the body signals the end of its set-up (SignalerFinInitialisation)
  // and the creator waits for it (AttendreFinInitialisation).
  TVXThread(IReveilThread* AReveilThreadControle, bool AAvecInitialisation);
  // A running thread is terminated and waited for. A subclass whose body uses the subclass's
  // own members calls ShutdownThread in its own destructor, before those members go.
  ~TVXThread() override;

  void Start();
  // Sets the flag the body polls; it does not wake a body blocked in a wait of its own.
  void Terminate();
  bool Terminated() const { return FTerminated.load(); }
  // Blocks until the body has returned (at once when it was never started).
  void WaitFor();
  bool Finished() const { return FFinished.load(); }
  // Readable (POLLIN) once the body has returned: to wait for the thread with other events.
  int DescripteurFin() const { return FEvtFin; }

  // Empty while the thread runs. Once it has finished: the exception that ended its body
  // (empty after a normal return, or "Aucun message" when ACreerSiNecessaire); with
  // ADevenirProprietaire the thread forgets it.
  std::exception_ptr GetExceptionNonGeree(bool ADevenirProprietaire, bool ACreerSiNecessaire);
  // WaitFor, then raises the body's exception, if any, in the calling thread.
  void AttendreArret();

  // Only on a thread created with AAvecInitialisation.
  void SignalerFinInitialisation();
  void AttendreFinInitialisation();

  // Called by the body after it has queued something for its controller.
  virtual void SignalerAuControleur();

protected:
  // The body; it polls Terminated().
  virtual void Execute() = 0;
  // Runs on the worker once the body has returned, before Finished becomes true.
  virtual void DoTerminate() {}
  // Called by Terminate, on the caller's thread.
  virtual void TerminatedSet() {}
  // Terminates the thread when it runs and waits for its end; safe to call twice.
  void ShutdownThread();

private:
  void Corps();

  TRef<IReveilThread> FReveilThreadControle;
  int FEvtFinInitialisation = -1;
  int FEvtFin = -1;
  std::thread FThread;
  std::atomic<bool> FTerminated = false;
  std::atomic<bool> FFinished = false;
  std::exception_ptr FExceptionNonGeree;
};

// The process-wide wake-up of the main thread, used by threads without a controller of their
// own. The main thread's wait installs it and removes it with the same owner; the hook is
// called from worker threads and is never called after its removal has returned.
void InstallerReveilThreadPrincipal(const void* AProprietaire, std::function<void()> AReveil);
void RetirerReveilThreadPrincipal(const void* AProprietaire);
// False when no hook is installed.
bool ReveillerThreadPrincipal();

}  // namespace qv
