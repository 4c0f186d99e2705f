// The planning's logos: the shared table as it is.
#pragma once

#include "CommunProduits/tables/TableCP_Logo.h"

namespace qv {

class TXiLogo : public TXiLogoCP {
  QV_CLASSE(TXiLogo, TXiLogoCP)
};

}  // namespace qv
