// The answer of an antivirus server is read from the network: any bytes give a header, a
// verdict and a virus name, never a crash or a read past the block.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/framework/Antivirus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  std::string LEntete, LVirus;
  qv::AnalyserReponseIcap(std::string_view(reinterpret_cast<const char*>(AData), ATaille), LEntete, LVirus);
  if (LEntete.size() > ATaille || LVirus.size() > LEntete.size()) __builtin_trap();
  return 0;
}
