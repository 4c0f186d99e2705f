// The time-parameter service of a planning base, as far as the server's own tasks call it.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IServiceParametresTemps : IInterface {
  QV_INTERFACE("{6A0D3C1E-5B27-4F8A-9E46-1C73B2D08F5A}");
  // Closes the weeks that have elapsed.
  virtual void CloturerLesSemainesEcoulees() = 0;
};

}  // namespace qv
