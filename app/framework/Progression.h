// Progress of a long operation as the operation reports it: a range, a position and steps.
// The display behind it (console, log) is the caller's.
#pragma once

#include <cstdint>

#include "core/base/Interface.h"

namespace qv {

struct IProgression : IInterface {
  QV_INTERFACE("{8E0C5B1A-3F64-4C2D-9A7E-51D2B6F04C83}");
  virtual void SetMaximum(int64_t AMaximum) = 0;
  virtual void SetPosition(int64_t APosition) = 0;
  virtual void Avancer() = 0;
};

}  // namespace qv
