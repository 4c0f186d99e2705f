// The execution context a run of the data server belongs to: one server runs per context,
// and its kind decides where the context's data folder lies.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Interface.h"

namespace qv {

struct IContexteExecution : IInterface {
  QV_INTERFACE("{5C1E8A2F-9B47-4D63-A0E5-7F2B3C6D8E14}");
  virtual std::string Identifiant() = 0;
  virtual std::string Complement() = 0;
  virtual void SetComplement(const std::string& Value) = 0;
  // 0 servers, 1 plannings, 2 installations, 3 the versioned application folder itself.
  virtual uint8_t Indicateur() = 0;
};

}  // namespace qv
