#include "users/base/TableUTI_NotificationApplicative.h"

#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeCibleNotificationApplicative>;
template class TXiClientServeur<TypeContexteNotificationApplicative>;

TXiCibleNotificationApplicative_Base::TXiCibleNotificationApplicative_Base(TXiNotificationApplicativeUTI* ANotifications,
                                                                           TXiUtilisateur* AUtilisateurs)
    : FNotifications(ANotifications),
      FUtilisateurs(AUtilisateurs),
      FIndexNotificationUtilisateur(CreerIndex(true, {"NumeroNotificationApplicative", "NumeroUtilisateur"})),
      FIndexUtilisateur(CreerIndex(false, {"NumeroUtilisateur"})) {}

void TXiCibleNotificationApplicative_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroNotificationApplicative", FNotifications, false);
  DeclarerReferencement("NumeroUtilisateur", FUtilisateurs, false);
}

TXiContexteNotificationApplicative_Base::TXiContexteNotificationApplicative_Base(
    TXiNotificationApplicativeUTI* ANotifications, TXiUtilisateur* AUtilisateurs)
    : FNotifications(ANotifications),
      FUtilisateurs(AUtilisateurs),
      FIndexNotification(CreerIndex(false, {"NumeroNotificationApplicative"})),
      FIndexGenreContexte(CreerIndex(false, {"GenreContexte", "NumeroContexte"})) {}

void TXiContexteNotificationApplicative_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroNotificationApplicative", FNotifications, false);
  DeclarerReferencementParGenre(&InfoType<TypeGenreContexteNotifApp>(), false, "NumeroContexte", "GenreContexte",
                                false);
}

}  // namespace qv
