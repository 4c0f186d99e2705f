// The registration of the planning's logos with the base file, under the shared stored form.
#pragma once

#include <cstdint>

namespace qv {

class TZudXi;
class TZurUriz;

class TInstanciateurLogo {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
