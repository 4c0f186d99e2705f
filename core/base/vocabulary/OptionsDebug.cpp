#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {
namespace {
TypeOptionsDebug& Options() {
  static TypeOptionsDebug LOptions;
  return LOptions;
}
}  // namespace

const TypeOptionsDebug& OptionsDebug() { return Options(); }

void DefinirOptionsDebug(const TypeOptionsDebug& AOptions) { Options() = AOptions; }

}  // namespace qv
