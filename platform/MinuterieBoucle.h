// A timer of the main loop, as a window timer was: a period, enabled or not, and a handler
// run on the loop's thread at each tick. Changing the period or enabling it again starts a
// full period from now. Asio stays in the .cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qv::platform {

class TBouclePrincipale;

class TMinuterieBoucle {
public:
  TMinuterieBoucle(TBouclePrincipale& ABoucle, int64_t AIntervalle, std::function<void()> ASurMinuterie);
  ~TMinuterieBoucle();
  TMinuterieBoucle(const TMinuterieBoucle&) = delete;
  TMinuterieBoucle& operator=(const TMinuterieBoucle&) = delete;

  bool Active() const { return FActive; }
  void SetActive(bool AActive);
  int64_t Intervalle() const { return FIntervalle; }
  void SetIntervalle(int64_t AIntervalle);

private:
  struct TEtat;
  void Armer();

  std::shared_ptr<TEtat> FEtat;
  int64_t FIntervalle;
  bool FActive = false;
  std::function<void()> FSurMinuterie;
};

}  // namespace qv::platform
