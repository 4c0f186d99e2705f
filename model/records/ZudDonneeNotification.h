// The stored block "NOTIFICATIONS" of a base: the target of the notification commands,
// so that notifications travel with the modification commands of a commit. It stores
// nothing; on a receiving copy it delivers each notification through the notifier in force
// of its base of tables.
#pragma once

#include "model/records/BaseXi.h"
#include "model/records/ZudDonnee.h"

namespace qv {

inline constexpr const char* KNomZudDonneeNotification = "NOTIFICATIONS";

class TZudDonneeNotification : public TCustomZudDonnee {
  QV_CLASSE(TZudDonneeNotification, TCustomZudDonnee)
  TZudDonneeNotification(TRef<IInfosZurUriz> AInfosZurUriz, TBaseXi* ABaseXi)
      : TCustomZudDonnee(std::move(AInfosZurUriz), KNomZudDonneeNotification), FBaseXi(ABaseXi) {}

  TBaseXi* BaseXi() const { return FBaseXi; }
  TRef<IResultat> LireEntete(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> LireDonnees(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> EcrireEntete(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> EcrireDonnees(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  // Delivers a notification when the notifier in force can; refuses any other command.
  TRef<IResultat> ExecuterCommande(TCommandeModification& ACommande) override;

private:
  TBaseXi* FBaseXi;  // not owned
};

}  // namespace qv
