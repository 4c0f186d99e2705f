// This machine as the data server checks its planning's record against it: its name and its
// IPv4 addresses (from the interfaces that are up).
#pragma once

#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IPosteLocal : IInterface {
  QV_INTERFACE("{6F2A8D14-3C97-4E5B-A1D0-8B7E2F4C9A63}");
  virtual std::string NomMachine() = 0;
  // Loopback addresses excluded.
  virtual std::vector<std::string> AdressesIP() = 0;
};

class TPosteLocal : public TAvecInterfaces<TObjetInterfacable, IPosteLocal> {
public:
  TPosteLocal() : TAvecInterfaces(true) {}
  std::string NomMachine() override;
  std::vector<std::string> AdressesIP() override;
};

// AAdresse is loopback (when accepted) or one of the machine's addresses; false for text
// that is no IPv4 address.
bool EstAdresseDuPoste(IPosteLocal& APoste, const std::string& AAdresse, bool AAccepterBouclage);

}  // namespace qv
