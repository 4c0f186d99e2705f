#include "model/records/ZudDonneeNotification.h"

#include "core/base/Formater.h"
#include "model/records/CommandeModification.h"

namespace qv {

TRef<IResultat> TZudDonneeNotification::ExecuterCommande(TCommandeModification& ACommande) {
  auto* LNotification = dynamic_cast<TCommandeNotification*>(&ACommande);
  if (!LNotification) return NouvelleErreur(Formater("Commande %s inattendue sur %s", {ACommande.ClassName(), Nom()}));
  auto* LNotifieur = FBaseXi ? dynamic_cast<INotifieurCommandes*>(FBaseXi->Interlocuteur().Get()) : nullptr;
  if (LNotifieur) LNotification->ExecuterNotification(*LNotifieur);
  return nullptr;
}

}  // namespace qv
