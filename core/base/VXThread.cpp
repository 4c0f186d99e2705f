#include "core/base/VXThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"

namespace qv {

namespace {

int CreerEvenement() {
  const int LFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (LFd < 0) LeverErreurSysteme("eventfd");
  return LFd;
}

// Sets the event for good: nobody reads it, so it stays readable (a manual-reset event).
void Signaler(int AFd) {
  const uint64_t LUn = 1;
  [[maybe_unused]] const ssize_t N = ::write(AFd, &LUn, sizeof LUn);
}

void Fermer(int& AFd) {
  if (AFd >= 0) ::close(AFd);
  AFd = -1;
}

struct TReveilPrincipal {
  std::mutex Verrou;
  const void* Proprietaire = nullptr;
  std::function<void()> Reveil;
};

TReveilPrincipal& ReveilPrincipal() {
  static TReveilPrincipal LReveil;
  return LReveil;
}

}  // namespace

void InstallerReveilThreadPrincipal(const void* AProprietaire, std::function<void()> AReveil) {
  TReveilPrincipal& R = ReveilPrincipal();
  const std::lock_guard LVerrou(R.Verrou);
  R.Proprietaire = AProprietaire;
  R.Reveil = std::move(AReveil);
}

void RetirerReveilThreadPrincipal(const void* AProprietaire) {
  TReveilPrincipal& R = ReveilPrincipal();
  const std::lock_guard LVerrou(R.Verrou);
  // A later owner may have taken the place meanwhile (a nested application): keep its hook.
  if (R.Proprietaire != AProprietaire) return;
  R.Proprietaire = nullptr;
  R.Reveil = nullptr;
}

bool ReveillerThreadPrincipal() {
  TReveilPrincipal& R = ReveilPrincipal();
  const std::lock_guard LVerrou(R.Verrou);
  if (!R.Reveil) return false;
  R.Reveil();
  return true;
}

TVXThread::TVXThread(IReveilThread* AReveilThreadControle, bool AAvecInitialisation)
    : FReveilThreadControle(AReveilThreadControle), FEvtFin(CreerEvenement()) {
  if (!AAvecInitialisation) return;
  try {
    FEvtFinInitialisation = CreerEvenement();
  } catch (...) {
    Fermer(FEvtFin);
    throw;
  }
}

TVXThread::~TVXThread() {
  ShutdownThread();
  Fermer(FEvtFinInitialisation);
  Fermer(FEvtFin);
}

void TVXThread::Start() {
  if (FThread.joinable() || FFinished) throw Exception("Le thread est déjà démarré");
  FThread = std::thread([this] { Corps(); });
}

void TVXThread::Corps() {
  try {
    Execute();
  } catch (...) {
    FExceptionNonGeree = std::current_exception();
  }
  try {
    DoTerminate();
  } catch (...) {
    if (!FExceptionNonGeree) FExceptionNonGeree = std::current_exception();
  }
  // The exception is handed over with this store: the worker touches it no more.
  FFinished.store(true);
  Signaler(FEvtFin);
  // A controller that polls Finished on its passes is woken to see the end; the object
  // lives until this returns (its destructor joins the thread).
  SignalerAuControleur();
}

void TVXThread::Terminate() {
  FTerminated.store(true);
  TerminatedSet();
}

void TVXThread::WaitFor() {
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id()) FThread.join();
}

// A thread never started is not started here: its body would run while the object is being
// destroyed. It simply never runs.
void TVXThread::ShutdownThread() {
  if (!FThread.joinable()) return;
  if (!FFinished) Terminate();
  WaitFor();
}

std::exception_ptr TVXThread::GetExceptionNonGeree(bool ADevenirProprietaire, bool ACreerSiNecessaire) {
  if (!FFinished.load()) return nullptr;
  std::exception_ptr LException = FExceptionNonGeree;
  if (ADevenirProprietaire) FExceptionNonGeree = nullptr;
  if (!LException && ACreerSiNecessaire) LException = std::make_exception_ptr(Exception("Aucun message"));
  return LException;
}

void TVXThread::AttendreArret() {
  WaitFor();
  if (const std::exception_ptr LException = GetExceptionNonGeree(true, false)) std::rethrow_exception(LException);
}

void TVXThread::SignalerFinInitialisation() {
  if (FEvtFinInitialisation < 0) throw Exception("Le thread n'attend pas de fin d'initialisation");
  Signaler(FEvtFinInitialisation);
}

void TVXThread::AttendreFinInitialisation() {
  if (FEvtFinInitialisation < 0) throw Exception("Le thread n'attend pas de fin d'initialisation");
  // The initialisation event comes first: a body that signalled and then ended at once
  // still counts as initialised.
  pollfd LEvenements[2] = {{FEvtFinInitialisation, POLLIN, 0}, {FEvtFin, POLLIN, 0}};
  for (;;) {
    const int N = ::poll(LEvenements, 2, -1);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) LeverErreurSysteme("poll");
    if (LEvenements[0].revents & POLLIN) return;
    if (LEvenements[1].revents & POLLIN) {
      // The end event is set after Finished: the exception is ready to be taken.
      std::rethrow_exception(GetExceptionNonGeree(true, true));
    }
  }
}

void TVXThread::SignalerAuControleur() {
  if (FReveilThreadControle) {
    FReveilThreadControle->Reveiller(this);
    return;
  }
  ReveillerThreadPrincipal();
}

}  // namespace qv
