// The description of the data server this planning runs under (its record in the users
// base), registered in the planning bases' extensions.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IInfosServeurDonneesEnCours : IInterface {
  QV_INTERFACE("{86A11105-1875-448E-B2BE-DF8099B72317}");
};

}  // namespace qv
