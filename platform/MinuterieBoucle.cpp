#include "platform/MinuterieBoucle.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>

#include "platform/BouclePrincipale.h"

namespace qv::platform {

namespace asio = boost::asio;

struct TMinuterieBoucle::TEtat {
  explicit TEtat(asio::io_context& AContexte) : Minuterie(AContexte) {}
  asio::steady_timer Minuterie;
  // A tick of an earlier arming, already queued when the timer was stopped or re-armed, is ignored.
  uint64_t Generation = 0;
};

TMinuterieBoucle::TMinuterieBoucle(TBouclePrincipale& ABoucle, int64_t AIntervalle, std::function<void()> ASurMinuterie)
    : FEtat(std::make_shared<TEtat>(*static_cast<asio::io_context*>(ABoucle.Contexte()))),
      FIntervalle(AIntervalle),
      FSurMinuterie(std::move(ASurMinuterie)) {}

TMinuterieBoucle::~TMinuterieBoucle() {
  ++FEtat->Generation;
  FEtat->Minuterie.cancel();
}

void TMinuterieBoucle::SetActive(bool AActive) {
  // Stopping a stopped timer touches nothing: senders stop it around every send.
  if (!AActive && !FActive) return;
  FActive = AActive;
  Armer();
}

void TMinuterieBoucle::SetIntervalle(int64_t AIntervalle) {
  FIntervalle = AIntervalle;
  Armer();
}

void TMinuterieBoucle::Armer() {
  const uint64_t LGeneration = ++FEtat->Generation;
  FEtat->Minuterie.cancel();
  if (!FActive || FIntervalle <= 0) return;
  FEtat->Minuterie.expires_after(std::chrono::milliseconds(FIntervalle));
  // The state is held weakly: a timer destroyed while its tick waits in the queue is not touched.
  FEtat->Minuterie.async_wait([this, LGeneration, LEtat = std::weak_ptr<TEtat>(FEtat)](const boost::system::error_code& E) {
    const auto L = LEtat.lock();
    if (E || !L || L->Generation != LGeneration) return;
    Armer();
    // A copy: the handler may destroy the timer.
    if (const auto LAppel = FSurMinuterie) LAppel();
  });
}

}  // namespace qv::platform
