// The planning's headers: the shared table as it is.
#pragma once

#include "CommunProduits/tables/TableCP_Entete.h"

namespace qv {

class TXiEntete : public TXiEnteteCP {
  QV_CLASSE(TXiEntete, TXiEnteteCP)
};

}  // namespace qv
