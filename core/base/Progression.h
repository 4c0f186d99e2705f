// Progress of a long operation as the operation reports it: a range, a position and steps.
// The display behind it (console, log) is the caller's.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Interface.h"

namespace qv {

struct IProgression : IInterface {
  QV_INTERFACE("{8E0C5B1A-3F64-4C2D-9A7E-51D2B6F04C83}");
  virtual void SetMaximum(int64_t AMaximum) = 0;
  virtual void SetPosition(int64_t APosition) = 0;
  virtual void Avancer() = 0;
  // What a display shows of it; nothing by default.
  virtual void SetTitre(const std::string& /*ATitre*/) {}
  virtual void SetSousTitre(const std::string& /*ASousTitre*/) {}
  virtual void Demarrer() {}
  virtual void Terminer() {}
  // Display options, bits the display knows.
  virtual uint32_t Mode() { return 0; }
  virtual void SetMode(uint32_t /*AMode*/) {}
};

}  // namespace qv
