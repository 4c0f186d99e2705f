// The stored form of the planning's headers, the shared one as it is, and its instancier.
#pragma once

#include "CommunProduits/tables/ZudTableCP_Entete.h"

namespace qv {

class TZurUriz;

class TZudEntete : public TZudEnteteCP {
  QV_CLASSE(TZudEntete, TZudEnteteCP)
  using TZudEnteteCP::TZudEnteteCP;
};

class TInstanciateurEntete {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
