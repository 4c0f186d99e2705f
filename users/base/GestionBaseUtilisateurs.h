// The server's users base as the planning bases reach it, through their extensions.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

class TBaseXi;

struct IGestionBaseUtilisateurs : IInterface {
  QV_INTERFACE("{8D38DCAF-2E57-4666-B3A8-00E78EC79559}");
  // Nil while no users base is assigned.
  virtual TBaseXi* BaseUtilisateurs() = 0;
};

}  // namespace qv
