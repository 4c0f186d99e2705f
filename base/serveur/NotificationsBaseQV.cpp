#include "base/serveur/NotificationsBaseQV.h"

#include <string_view>

#include "base/planning/BaseXiQV.h"
#include "base/serveur/EmplacementsBaseQV.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "model/basefiles/InvocateurCommandeNotification.h"
#include "model/records/NotifieurCSCommandesModifications.h"

namespace qv {

namespace {

// One generic proxy over the interface I.
template <class I>
class TDeclProxyNotifBaseXiQV : public TDeclProxyNotifBaseXi {
public:
  using TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi;

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<I>(), KOptionsProxiesNotificationsBaseQV, true)));
  }
};

using TImplModificationParametreBaseLibelle = TDeclProxyNotifBaseXiQV<INotifieurModificationParametreBaseLibelle>;
using TImplCompactageFractionnementCS = TDeclProxyNotifBaseXiQV<INotifCompactageFractionnementCS>;
using TImplNotifParametresTemps = TDeclProxyNotifBaseXiQV<INotifParametreTemps>;
using TImplIndispoRessourceCS = TDeclProxyNotifBaseXiQV<INotifIndispoRessourceCS>;
using TImplNotifieurNotificationApplicative = TDeclProxyNotifBaseXiQV<INotifNotificationApplicative>;

// Slots named here are declared by the parts that own them, with the invoker in AInvocateur.
using TDeclaration = void (*)(TBaseXiQV&, TRef<IInvocateurService>);
struct TypeDeclarationNotification {
  std::string_view Nom;
  TDeclaration Declarer;  // nil: a slot
};

template <class T>
void Declarer(TBaseXiQV& ABase, TRef<IInvocateurService> AInvocateur) {
  Creer<T>(&ABase, std::move(AInvocateur));
}

constexpr TypeDeclarationNotification KTransactionnelles[] = {
    {"TNotifTransactionnelleServiceBaseAsync", nullptr},
    {"TImplModificationParametreBaseLibelle", &Declarer<TImplModificationParametreBaseLibelle>},
    {"TImplVerificationSynchronisationBases", nullptr},
    {"TImplCompactageFractionnementCS", &Declarer<TImplCompactageFractionnementCS>},
    {"TImplNotifParametresTemps", &Declarer<TImplNotifParametresTemps>},
    {"TImplIndispoRessourceCS", &Declarer<TImplIndispoRessourceCS>},
    {"TImplNotifieurNotificationApplicative", &Declarer<TImplNotifieurNotificationApplicative>},
    // Its survey-reception arguments need the article-number serialisers of the survey tables.
    {"TImplNotifieurCSInfoSondage", nullptr},
};

constexpr TypeDeclarationNotification KDirectes[] = {
    {"TImplNotifieurCSCommandesModification",
     [](TBaseXiQV& B, TRef<IInvocateurService> I) {
       if (B.GestInvocateursCS()) DefinirProxies(*B.GestInvocateursCS(), std::move(I));
     }},
    {"TNotifDirecteServiceBaseAsync", nullptr},
    {"TImplNotifieurCSGestionCacheFichiersExterne", nullptr},
};

void DeclarerListe(std::span<const TypeDeclarationNotification> AListe, TBaseXiQV& ABase, TZurUrizTrans& AZurUriz,
                   const TRef<IInvocateurService>& AInvocateur) {
  const TRef<IEmplacementsBaseQV> LEmplacements = EmplacementsBaseQV();
  const TypeContexteEmplacementBaseQV LContexte{ABase, AZurUriz, nullptr, true, false};
  for (const TypeDeclarationNotification& D : AListe) {
    if (D.Declarer) {
      D.Declarer(ABase, AInvocateur);
    } else if (const TFabriqueEmplacementBaseQV* F = LEmplacements->Fabrique(D.Nom)) {
      (*F)(LContexte);
    }
  }
}

}  // namespace

void DeclarerProxiesNotifications(TBaseXiQV& ABaseXiQV, TZurUrizTrans& AZurUriz, uint32_t AMode) {
  DeclarerListe(KTransactionnelles, ABaseXiQV, AZurUriz,
                TRef<IInvocateurService>(Creer<TZudInvocateurNotifications>(AZurUriz, AMode)));
  DeclarerListe(KDirectes, ABaseXiQV, AZurUriz,
                CreerInvocateurNotificationInterlocuteur(AZurUriz.Interlocuteur(), static_cast<int32_t>(AMode)));
}

}  // namespace qv
