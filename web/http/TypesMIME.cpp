#include "web/http/TypesMIME.h"

#include <string_view>

#include "core/base/Chaines.h"

namespace qv {

std::string TTypesMIMECourants::StrMIMEPourLExtension(const std::string& AExtension) {
  static constexpr std::pair<std::string_view, std::string_view> KTypes[] = {
      {"zip", "application/zip"},
  };
  std::string LExtension = EnMinuscules(AExtension);
  if (LExtension.starts_with('.')) LExtension.erase(0, 1);
  for (const auto& [E, T] : KTypes)
    if (E == LExtension) return std::string(T);
  return "application/octet-stream";
}

}  // namespace qv
