// The planning's OAuth2 clients of outside REST services: the shared table, with the owner
// found by the base's association of author genres with tables.
#pragma once

#include "CommunProduits/tables/TableCP_ClientsRestOAuth2.h"

namespace qv {

class TXiClientsRestOauth2 : public TXiClientsRestOAuth2CP {
  QV_CLASSE(TXiClientsRestOauth2, TXiClientsRestOAuth2CP)
  void DeclarerReferencements() override;
};

}  // namespace qv
