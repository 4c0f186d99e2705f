// The hosted-installation parameter comes from the command line an installer builds: the
// reader either gives a record that packs and reads back to itself, or refuses with the
// system's own exception.
#include <cstdint>
#include <string>

#include "app/server/ParamInstallationHebergee.h"
#include "core/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  try {
    const qv::TypeParamInstallationHebergee L = qv::LireParamInstallationHebergee(LTexte);
    if (!(qv::LireParamInstallationHebergee(qv::EcrireParamInstallationHebergee(L)) == L)) __builtin_trap();
  } catch (const qv::Exception&) {
  }
  return 0;
}
