#include "model/records/ZudDonneeNotification.h"

#include "core/base/Formater.h"
#include "model/records/CommandeModification.h"

namespace qv {

namespace {

// The notifier in force as an interlocutor: it is the receiver named in the recipients, it
// delivers notifications to its client/server manager as the notifications it receives, and
// callbacks to its response manager as the callback calls it receives.
class TNotifieurCommandesInterlocuteur : public INotifieurCommandes {
public:
  explicit TNotifieurCommandesInterlocuteur(IInterlocuteur& AInterlocuteur) : FInterlocuteur(AInterlocuteur) {}
  TGUID IdInterlocuteur() override { return FInterlocuteur.GetIdentifiant(); }
  void InvoquerService(const TGUID& AIdInterface, int32_t AIndiceMethode, const TypeOctets& AParametres, const TypeOctets& ADonneesAnnexes,
                       int32_t AOptionsInvocation) override {
    TypeOctets LResultat;
    FInterlocuteur.GetGestionnaireInvocateursMultiplesCS().InvoquerService(
        LResultat, AIdInterface, static_cast<uint32_t>(AIndiceMethode), AParametres, ADonneesAnnexes,
        FInterlocuteur.GetGestionDonneesAnnexes().Get(), FInterlocuteur.GetContexteSerialisationParent(), AOptionsInvocation);
  }
  void InvoquerCallback(uint32_t AIdentCallback, int32_t AIndiceMethode, const TypeOctets& AParametres, int32_t AOptionsInvocation) override {
    FInterlocuteur.GetGestionnaireReponses()->RecevoirReponse(static_cast<int32_t>(AIdentCallback), static_cast<uint32_t>(AIndiceMethode),
                                                              FInterlocuteur.ContexteSerialisation(), AParametres, AOptionsInvocation);
  }
  void TerminerCallback(uint32_t AIdentCallback) override {
    FInterlocuteur.GetGestionnaireReponses()->Terminer(static_cast<int32_t>(AIdentCallback), false, std::string());
  }

private:
  IInterlocuteur& FInterlocuteur;
};

}  // namespace

TRef<IResultat> TZudDonneeNotification::ExecuterCommande(TCommandeModification& ACommande) {
  auto* LNotification = dynamic_cast<TCommandeNotification*>(&ACommande);
  if (!LNotification) return NouvelleErreur(Formater("Commande %s inattendue sur %s", {ACommande.ClassName(), Nom()}));
  const TRef<IInterlocuteur> LInterlocuteur = FBaseXi ? FBaseXi->Interlocuteur() : nullptr;
  if (!LInterlocuteur) return nullptr;
  // A notifier that delivers by itself (a test's) is used as it is.
  if (auto* L = dynamic_cast<INotifieurCommandes*>(LInterlocuteur.Get())) {
    LNotification->ExecuterNotification(*L);
    return nullptr;
  }
  TNotifieurCommandesInterlocuteur L(*LInterlocuteur);
  LNotification->ExecuterNotification(L);
  return nullptr;
}

}  // namespace qv
