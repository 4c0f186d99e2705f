// What makes the progress a long computation shows: a text and a display mode in, a
// progress out. Nil or absent: nothing is shown.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Progression.h"

namespace qv {

struct IInstanciateurProgression : IInterface {
  QV_INTERFACE("{33FEF2AC-6559-4444-9872-F302E9D9EC63}");
  virtual TRef<IProgression> CreerProgression(const std::string& ATexte, int32_t AMode) = 0;
};

}  // namespace qv
