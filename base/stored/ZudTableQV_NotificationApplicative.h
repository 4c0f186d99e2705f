// The registration of the planning's application notifications: the shared instancier with
// the planning's table class.
#pragma once

#include "CommunProduits/tables/TableCP_NotificationApplicative.h"

namespace qv {

class TInstanciateurNotificationApplicative : public TInstanciateurNotificationApplicativeCP {
public:
  TClassXiCS GetClassXi() const override;
};

}  // namespace qv
