// The stored form of the logos.
#pragma once

#include "CommunProduits/tables/TableCP_Logo.h"
#include "CommunProduits/tables/ZudTableCP.h"

namespace qv {

class TZudLogoCP : public TZudTableCPSansReference<TypeLogoCP> {
  QV_CLASSE(TZudLogoCP, TZudXiTrans)
  using TZudTableCPSansReference::TZudTableCPSansReference;
};

}  // namespace qv
