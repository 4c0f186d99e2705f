// TypePerfStd: a stopwatch for repeated timed sections, keeping their total, count and
// longest duration in ticks of the monotonic high-resolution counter (nanoseconds).
#pragma once

#include <cstdint>

namespace qv {

int64_t CompteurHauteResolution();

struct TypePerfStd {
  int64_t FStartTick = 0;
  int64_t Somme = 0;
  int32_t Nombre = 0;
  int64_t Max = 0;

  void Start() { FStartTick = CompteurHauteResolution(); }
  // Ends the running measure; True when it is the longest so far.
  bool Stop();
  // Ends a measure started at AStart, which is reset to 0.
  bool StopExterne(int64_t& AStart);
};

}  // namespace qv
