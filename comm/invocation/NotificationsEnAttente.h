// An interlocutor that keeps the client/server notifications arriving before its proxies are
// ready can be asked to drop them: once the server has finished building a base flow for
// it, the flow already carries their effects and playing them later would apply them twice.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct INotificationsEnAttente : IInterface {
  QV_INTERFACE("{B9990A22-1ACC-43BB-B39C-953E7B425E97}");
  virtual void ViderNotificationsEnAttente() = 0;
};

}  // namespace qv
