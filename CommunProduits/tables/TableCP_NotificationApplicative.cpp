#include "CommunProduits/tables/TableCP_NotificationApplicative.h"

#include "model/basefiles/ZurUriz.h"

namespace qv {

template class TXiClientServeur<TypeNotificationApplicativeCP>;

TXiNotificationApplicativeCP::TXiNotificationApplicativeCP() { CreerIndex(false, {"Date"}); }

TZudXi* TInstanciateurNotificationApplicativeCP::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                            bool ACacheServeurOptimise) const {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudNotificationApplicativeCP>(), GetClassXi(), KNomStocke, {2022, 0},
                                   ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
