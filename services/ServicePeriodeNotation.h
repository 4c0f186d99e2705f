// The grading-period service of a planning base, as far as the server's own tasks call it.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IServicePeriodeNotation : IInterface {
  QV_INTERFACE("{8E6C392F-BBB6-4213-B995-BB506F11B7E8}");
  // Closes the grading periods that have elapsed.
  virtual void CloturerPeriodesEcoulees() = 0;
};

}  // namespace qv
