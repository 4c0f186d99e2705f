#include "base/stored/ZudTableQV_NotificationApplicative.h"

#include "base/tables/TableQV_NotificationApplicative.h"

namespace qv {

TClassXiCS TInstanciateurNotificationApplicative::GetClassXi() const {
  return &TXiNotificationApplicative::ClasseStatique();
}

}  // namespace qv
