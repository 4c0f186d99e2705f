// The holder of the last error met on the program's settings key, created once at server
// start beside the key "Software\Vexor Systemes\<product>\<major.minor>\".
#pragma once

#include <string>

namespace qv::platform {

class TRegistre {
public:
  explicit TRegistre(std::string ACle = {}) : FCle(std::move(ACle)) {}
  const std::string& Cle() const { return FCle; }
  bool fWasError = false;
  std::string fErrorMessage;

private:
  std::string FCle;
};

}  // namespace qv::platform
