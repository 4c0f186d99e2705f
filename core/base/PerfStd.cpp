#include "core/base/PerfStd.h"

#include <time.h>

namespace qv {

int64_t CompteurHauteResolution() {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<int64_t>(T.tv_sec) * 1'000'000'000 + T.tv_nsec;
}

bool TypePerfStd::Stop() {
  const int64_t LDuree = CompteurHauteResolution() - FStartTick;
  FStartTick = 0;
  Somme += LDuree;
  ++Nombre;
  if (LDuree <= Max) return false;
  Max = LDuree;
  return true;
}

bool TypePerfStd::StopExterne(int64_t& AStart) {
  FStartTick = AStart;
  AStart = 0;
  return Stop();
}

}  // namespace qv
