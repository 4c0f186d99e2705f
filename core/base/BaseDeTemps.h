// The program's time base: milliseconds of a monotonic clock, which neither jumps with the
// wall clock nor wraps, for deadlines and durations.
#pragma once

#include <ctime>
#include <cstdint>

namespace qv {

inline uint64_t TickCountCourant() {
  timespec T{};
  ::clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<uint64_t>(T.tv_sec) * 1000u + static_cast<uint64_t>(T.tv_nsec) / 1000000u;
}

}  // namespace qv
