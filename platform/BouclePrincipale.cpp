#include "platform/BouclePrincipale.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>

namespace qv::platform {

namespace asio = boost::asio;

struct TBouclePrincipale::TEtat {
  asio::io_context Contexte{1};
  // Keeps run_one blocking when nothing is pending rather than returning at once.
  asio::executor_work_guard<asio::io_context::executor_type> Garde = asio::make_work_guard(Contexte);
  asio::steady_timer Minuterie{Contexte};
  // A tick of an earlier arming must not re-arm the timer.
  uint64_t Generation = 0;
};

TBouclePrincipale::TBouclePrincipale() : FEtat(std::make_unique<TEtat>()) {}

TBouclePrincipale::~TBouclePrincipale() {
  FEtat->Minuterie.cancel();
  FEtat->Garde.reset();
  // Drops what is still queued without running it: the loop's users are going too.
  FEtat->Contexte.stop();
}

void TBouclePrincipale::Poster(std::function<void()> AAppel) { asio::post(FEtat->Contexte, std::move(AAppel)); }

void TBouclePrincipale::Reveiller() {
  asio::post(FEtat->Contexte, [] {});
}

void TBouclePrincipale::Quitter() {
  asio::post(FEtat->Contexte, [this] {
    if (FTerminee) return;
    FTerminee = true;
    if (FSurQuitter) FSurQuitter();
  });
}

void TBouclePrincipale::TraiterUnTour(const TCondition& ACondition, int64_t AAttenteMax) {
  // A bounded batch: a wait that turns the loop asks its condition after each turn, so a
  // long queue delays it by at most KHandlersParTour handlers.
  std::size_t LExecutes = 0;
  while (LExecutes < KHandlersParTour && FEtat->Contexte.poll_one() > 0)
    if (++LExecutes, FTerminee) break;
  if (LExecutes > 0) return;
  ++FPassesInactives;
  bool LFait = !FSurInactif || FSurInactif();
  // Calls posted during the idle pass run now, and then the loop must look again.
  if (FEtat->Contexte.poll() > 0) LFait = false;
  if (LFait && !FTerminee && ACondition) LFait = !ACondition(FTerminee, true);
  if (!LFait) return;
  ++FBlocages;
  if (AAttenteMax > 0)
    FEtat->Contexte.run_one_for(std::chrono::milliseconds(AAttenteMax));
  else
    FEtat->Contexte.run_one();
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
