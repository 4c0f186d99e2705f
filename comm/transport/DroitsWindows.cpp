#include "comm/transport/DroitsWindows.h"

#include <cerrno>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

class TDroitsWindows : public TAvecInterfaces<TObjetInterfacable, IDroitsWindows> {
public:
  explicit TDroitsWindows(platform::TypeDroitsSocket ADroits) : TAvecInterfaces(true), FDroits(ADroits) {}
  platform::TypeDroitsSocket Droits() override { return FDroits; }

private:
  platform::TypeDroitsSocket FDroits;
};

}  // namespace

TRef<IDroitsWindows> CreerDroitsWindows(const std::string& ASddl, bool) {
  const auto LDroits = platform::DroitsSocketDepuisSddl(ASddl);
  if (!LDroits)
    throw Exception(Formater("Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s",
                             {static_cast<uint32_t>(EINVAL), TexteErreurSysteme(EINVAL)}));
  return InterfaceDe<IDroitsWindows>(Creer<TDroitsWindows>(*LDroits));
}

}  // namespace qv
