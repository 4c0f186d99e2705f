// The planning's application notifications: the shared table as it is.
#pragma once

#include "CommunProduits/tables/TableCP_NotificationApplicative.h"

namespace qv {

class TXiNotificationApplicative : public TXiNotificationApplicativeCP {
  QV_CLASSE(TXiNotificationApplicative, TXiNotificationApplicativeCP)
};

}  // namespace qv
