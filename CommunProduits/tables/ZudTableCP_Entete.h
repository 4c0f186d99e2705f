// The stored form of the headers.
#pragma once

#include "CommunProduits/tables/TableCP_Entete.h"
#include "CommunProduits/tables/ZudTableCP.h"

namespace qv {

class TZudEnteteCP : public TZudTableCPSansReference<TypeEnteteCP> {
  QV_CLASSE(TZudEnteteCP, TZudXiTrans)
  using TZudTableCPSansReference::TZudTableCPSansReference;
};

}  // namespace qv
