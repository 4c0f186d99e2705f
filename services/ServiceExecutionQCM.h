// The quiz-run service of a planning base, as far as the server's own tasks call it.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IServiceExecutionQCM : IInterface {
  QV_INTERFACE("{419DE630-6E0C-4CC1-983D-E15A7BB16DEA}");
  // Closes the students' copies whose time is over.
  virtual void CloturerCopiesQCMTerminees() = 0;
};

}  // namespace qv
