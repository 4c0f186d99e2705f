// The description of the data server this planning runs under (its record in the users
// base), registered in the planning bases' extensions.
#pragma once

#include <cstdint>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IInfosServeurDonneesEnCours : IInterface {
  QV_INTERFACE("{86A11105-1875-448E-B2BE-DF8099B72317}");
  // The number of this planning's data-server record in the users base; 0 when it has none.
  virtual uint32_t NumeroServeurDonnees() = 0;
  // The data server's identifier put in its host announcements.
  virtual uint32_t IdentServeurDonnees() = 0;
};

}  // namespace qv
