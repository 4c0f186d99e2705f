// The students' absence service of a planning base, as far as the server's own tasks call it.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IServiceAbsenceEleve : IInterface {
  QV_INTERFACE("{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}");
  // Closes the absence declarations made by parents.
  virtual void CloturerDeclarationsAbsence() = 0;
};

}  // namespace qv
