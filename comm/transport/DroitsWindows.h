// The rights given to a local endpoint by the SDDL text its owner chose: here a socket-file
// mode and a rule on the peer's credentials (see platform/DroitsSocket.h).
#pragma once

#include <string>

#include "core/base/ObjetInterfacable.h"
#include "platform/DroitsSocket.h"

namespace qv {

struct IDroitsWindows : IInterface {
  QV_INTERFACE("{A7F368C2-CED9-4987-97DF-FA80486A2677}");
  virtual platform::TypeDroitsSocket Droits() = 0;
};

// Raises "Le descripteur de sécurité n'a pas pu être créé [0x…] : …" for a text it cannot
// read. Inheritance has no meaning for a socket file and is ignored.
TRef<IDroitsWindows> CreerDroitsWindows(const std::string& ASddl, bool AHeritable);

}  // namespace qv
