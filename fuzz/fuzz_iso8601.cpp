// Time stamps in ISO 8601 come from peers and stored files: the reader either gives an
// instant that formats back to the same text, or refuses with the system's own exception.
#include <cstdint>
#include <string>

#include "core/base/BaseDeTemps.h"
#include "core/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  try {
    const int64_t LUtcMs = qv::Iso8601VersUtcMs(LTexte);
    if (qv::UtcMsVersIso8601(LUtcMs) != LTexte) __builtin_trap();
  } catch (const qv::Exception&) {
  }
  return 0;
}
