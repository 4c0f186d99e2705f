#include "platform/BouclePrincipale.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace qv::platform {

namespace asio = boost::asio;

// Calls posted through Poster do not go through the io_context one by one: they queue here
// under a lock and one empty handler wakes the loop, so a turn runs them with a lock per
// refill rather than Asio's bookkeeping per handler. The io_context keeps the transports'
// handlers, the timer and the wake-ups.
struct TBouclePrincipale::TEtat {
  asio::io_context Contexte{1};
  // Keeps run_one blocking when nothing is pending rather than returning at once.
  asio::executor_work_guard<asio::io_context::executor_type> Garde = asio::make_work_guard(Contexte);
  asio::steady_timer Minuterie{Contexte};
  // A tick of an earlier arming must not re-arm the timer.
  uint64_t Generation = 0;

  // Filled by any thread under Verrou; a wake-up is queued in the io_context while it holds
  // calls the loop has not yet looked for.
  std::mutex Verrou;
  std::vector<std::function<void()>> Entrants;
  bool ReveilPoste = false;
  // Main thread only: the calls taken from Entrants, run in order from Suivant. A nested turn
  // goes on from the same place, so calls run in the order they were posted.
  std::vector<std::function<void()>> Prets;
  std::size_t Suivant = 0;
  // Wake-ups run, so that they do not count as handlers of a turn.
  std::size_t Reveils = 0;
  // The source a turn serves first alternates, so neither starves the other.
  bool AppelsDAbord = true;

  void Reveiller() {
    asio::post(Contexte, [this] { ++Reveils; });
  }

  // The next posted call, or false when none is waiting.
  bool Prendre(std::function<void()>& AAppel) {
    if (Suivant == Prets.size()) {
      Prets.clear();
      Suivant = 0;
      const std::lock_guard<std::mutex> L(Verrou);
      ReveilPoste = false;
      if (Entrants.empty()) return false;
      Prets.swap(Entrants);
    }
    AAppel = std::move(Prets[Suivant++]);
    return true;
  }

  // Ready handlers of the io_context, wake-ups left out of the count; stops after the
  // handler that ends the loop.
  std::size_t ExecuterHandlers(std::size_t AMax, const bool& ATerminee) {
    std::size_t N = 0;
    while (N < AMax) {
      const std::size_t LReveils = Reveils;
      if (Contexte.poll_one() == 0) break;
      if (Reveils != LReveils) continue;
      if (++N, ATerminee) break;
    }
    return N;
  }

  std::size_t ExecuterAppels(std::size_t AMax, const bool& ATerminee) {
    std::size_t N = 0;
    std::function<void()> LAppel;
    // Moved out before it runs: a nested turn may refill Prets meanwhile.
    while (N < AMax && Prendre(LAppel)) {
      ++N;
      LAppel();
      LAppel = nullptr;
      if (ATerminee) break;
    }
    return N;
  }
};

TBouclePrincipale::TBouclePrincipale() : FEtat(std::make_unique<TEtat>()) {}

TBouclePrincipale::~TBouclePrincipale() {
  FEtat->Minuterie.cancel();
  FEtat->Garde.reset();
  // Drops what is still queued without running it: the loop's users are going too.
  FEtat->Contexte.stop();
}

void TBouclePrincipale::Poster(std::function<void()> AAppel) {
  bool LReveiller = false;
  {
    const std::lock_guard<std::mutex> L(FEtat->Verrou);
    FEtat->Entrants.push_back(std::move(AAppel));
    LReveiller = !std::exchange(FEtat->ReveilPoste, true);
  }
  if (LReveiller) FEtat->Reveiller();
}

void TBouclePrincipale::Reveiller() { FEtat->Reveiller(); }

void TBouclePrincipale::Quitter() {
  // Through the posted calls: those posted before the quit still run.
  Poster([this] {
    if (FTerminee) return;
    FTerminee = true;
    if (FSurQuitter) FSurQuitter();
  });
}

void TBouclePrincipale::TraiterUnTour(const TCondition& ACondition, int64_t AAttenteMax) {
  // A bounded batch: a wait that turns the loop asks its condition after each turn, so a
  // long queue delays it by at most KHandlersParTour handlers.
  TEtat& E = *FEtat;
  const bool LAppelsDAbord = std::exchange(E.AppelsDAbord, !E.AppelsDAbord);
  std::size_t LExecutes = LAppelsDAbord ? E.ExecuterAppels(KHandlersParTour, FTerminee) : E.ExecuterHandlers(KHandlersParTour, FTerminee);
  if (LExecutes < KHandlersParTour && !FTerminee)
    LExecutes += LAppelsDAbord ? E.ExecuterHandlers(KHandlersParTour - LExecutes, FTerminee)
                               : E.ExecuterAppels(KHandlersParTour - LExecutes, FTerminee);
  if (LExecutes > 0) return;
  ++FPassesInactives;
  bool LFait = !FSurInactif || FSurInactif();
  // Calls posted during the idle pass run now, and then the loop must look again.
  if (E.Contexte.poll() > 0 || E.ExecuterAppels(KHandlersParTour, FTerminee) > 0) LFait = false;
  if (LFait && !FTerminee && ACondition) LFait = !ACondition(FTerminee, true);
  if (!LFait) return;
  ++FBlocages;
  if (AAttenteMax > 0)
    E.Contexte.run_one_for(std::chrono::milliseconds(AAttenteMax));
  else
    E.Contexte.run_one();
}

void TBouclePrincipale::Executer(const TCondition& ACondition) {
  while (!FTerminee) TraiterUnTour(ACondition);
}

void TBouclePrincipale::SetIntervalleMinuterie(int64_t AIntervalle) {
  FIntervalle = AIntervalle > 0 ? AIntervalle : 0;
  ++FEtat->Generation;
  FEtat->Minuterie.cancel();
  ArmerMinuterie();
}

void TBouclePrincipale::ArmerMinuterie() {
  if (FIntervalle <= 0) return;
  FEtat->Minuterie.expires_after(std::chrono::milliseconds(FIntervalle));
  FEtat->Minuterie.async_wait([this, LGeneration = FEtat->Generation](const boost::system::error_code& E) {
    if (!E && LGeneration == FEtat->Generation) ArmerMinuterie();
  });
}

void* TBouclePrincipale::Contexte() { return &FEtat->Contexte; }

}  // namespace qv::platform
