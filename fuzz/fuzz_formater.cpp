// Format strings from outside (translations, journal settings) must never crash the
// formatter: any text either formats or raises EConvertError.
#include <cstdint>
#include <string_view>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string_view LFormat(reinterpret_cast<const char*>(AData), ATaille);
  try {
    qv::Formater(LFormat, {42, -7, 3.25, "texte", std::string_view("é\xF0\x9F\x98\x80"), static_cast<const void*>(AData), 'c'});
  } catch (const qv::EConvertError&) {
  }
  return 0;
}
