// How the working session and the transactional base learn whether modification commands
// are written and broadcast for a loaded base; switching them on has the base file's
// skeleton rebuilt.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IControleBase : IInterface {
  QV_INTERFACE("{8E2B5C71-4D0A-4F39-B6E8-1C7A93D205F4}");
  virtual bool AvecEcrivainCommandes() = 0;
  virtual void AffecterEcrivainCommandes(bool AValeur) = 0;
  virtual bool EcritureCommandesActive() = 0;
  virtual void SetEcritureCommandesActive(bool AValeur) = 0;
};

}  // namespace qv
