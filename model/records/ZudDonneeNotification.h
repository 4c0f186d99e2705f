// The stored block "NOTIFICATIONS" of a base: the target of the notification commands,
// so that notifications travel with the modification commands of a commit. It stores
// nothing; on a receiving copy it delivers each notification through the notifier in force
// of its base of tables.
#pragma once

#include "model/records/BaseXi.h"
#include "model/records/ZudDonnee.h"

namespace qv {

inline constexpr const char* KNomZudDonneeNotification = "NOTIFICATIONS";

class TZudDonneeNotification : public TCustomZudDonneeSansContenu {
  QV_CLASSE(TZudDonneeNotification, TCustomZudDonneeSansContenu)
  TZudDonneeNotification(TRef<IInfosZurUriz> AInfosZurUriz, TBaseXi* ABaseXi)
      : TCustomZudDonneeSansContenu(std::move(AInfosZurUriz), KNomZudDonneeNotification), FBaseXi(ABaseXi) {}

  TBaseXi* BaseXi() const { return FBaseXi; }
  // Delivers a notification when the notifier in force can; refuses any other command.
  TRef<IResultat> ExecuterCommande(TCommandeModification& ACommande) override;

private:
  TBaseXi* FBaseXi;  // not owned
};

}  // namespace qv
