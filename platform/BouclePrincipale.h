// The main thread's event loop, over one io_context run only by that thread. A turn runs the
// ready handlers, at most KHandlersParTour of them; when none is ready it makes an idle pass, and blocks until the next handler
// only when the idle pass and the caller's wait condition both say there is nothing more to
// do. Other threads post calls, wake the loop or ask it to quit. Asio stays in the .cpp.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace qv::platform {

class TBouclePrincipale {
public:
  // Asked before the loop blocks (AInactif true) with ATerminee = quitting; true ends the wait
  // that turns the loop, and so allows no blocking.
  using TCondition = std::function<bool(bool ATerminee, bool AInactif)>;
  // Handlers run by one turn at most.
  static constexpr std::size_t KHandlersParTour = 64;

  TBouclePrincipale();
  ~TBouclePrincipale();
  TBouclePrincipale(const TBouclePrincipale&) = delete;
  TBouclePrincipale& operator=(const TBouclePrincipale&) = delete;

  // The idle pass: true when there is nothing more to do for now.
  void SetSurInactif(std::function<bool()> ASurInactif) { FSurInactif = std::move(ASurInactif); }
  // Called once, on the loop's thread, when the quit arrives.
  void SetSurQuitter(std::function<void()> ASurQuitter) { FSurQuitter = std::move(ASurQuitter); }

  // From any thread.
  void Poster(std::function<void()> AAppel);
  void Reveiller();
  void Quitter();

  bool Terminee() const { return FTerminee; }
  // Marks the loop as ending without the quit hook (a start that failed).
  void Terminer() { FTerminee = true; }

  // One turn, as described above; ACondition may be empty. With AAttenteMax > 0 the turn
  // blocks at most that many ms, so that a nested wait asks its condition in time.
  void TraiterUnTour(const TCondition& ACondition, int64_t AAttenteMax = 0);
  // Turns until the quit arrives.
  void Executer(const TCondition& ACondition);

  // A repeating steady timer whose ticks only wake the loop; 0 stops it.
  void SetIntervalleMinuterie(int64_t AIntervalle);
  int64_t IntervalleMinuterie() const { return FIntervalle; }

  // Counts, for tests and statistics: idle passes, and times the loop blocked.
  uint64_t NombrePassesInactives() const { return FPassesInactives; }
  uint64_t NombreBlocages() const { return FBlocages; }
  // Nested turns under way: a wait that turns the loop is counted while it turns.
  int32_t Profondeur() const { return FProfondeur; }
  void EntrerAttente() { ++FProfondeur; }
  void SortirAttente() { --FProfondeur; }

  // The io_context (boost::asio::io_context&) for the transports that run on this loop.
  void* Contexte();

private:
  struct TEtat;
  void ArmerMinuterie();

  std::unique_ptr<TEtat> FEtat;
  std::function<bool()> FSurInactif;
  std::function<void()> FSurQuitter;
  bool FTerminee = false;
  int64_t FIntervalle = 0;
  int32_t FProfondeur = 0;
  // Read by other threads that watch the loop.
  std::atomic<uint64_t> FPassesInactives = 0;
  std::atomic<uint64_t> FBlocages = 0;
};

}  // namespace qv::platform
