#include "model/basefiles/GestionNotificationsCommandesModifications.h"

#include <typeindex>

#include "core/base/Formater.h"
#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/records/BaseXi.h"

namespace qv {

namespace {

class TRelaisNotificationsCommandes : public TAvecInterfaces<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
  explicit TRelaisNotificationsCommandes(TRef<IReferenceIndirecte<TGestionNotificationsCommandesModifications>> ACible)
      : TAvecInterfaces(true), FCible(std::move(ACible)) {}
  void SurNotificationCommandes(std::span<const uint8_t> AFluxCommandes, const TGUID& AIdProxiesSource) override {
    if (TGestionNotificationsCommandesModifications* L = FCible->GetReference()) L->SurNotificationCommandes(AFluxCommandes, AIdProxiesSource);
  }

private:
  TRef<IReferenceIndirecte<TGestionNotificationsCommandesModifications>> FCible;
};

}  // namespace

TGestionNotificationsCommandesModifications::TGestionNotificationsCommandesModifications(TZurUrizTrans& AZurUriz)
    : TAvecInterfaces(false), FZurUriz(AZurUriz), FBaseXi(AZurUriz.BaseXi()) {
  if (!FBaseXi || !FBaseXi->GestInvocateursCS())
    throw Exception("Réception des commandes impossible : base sans gestionnaire d'invocateurs client/serveur");
  FGestInvocateursCS = FBaseXi->GestInvocateursCS();
  FContexte = InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationZurUriz>(nullptr, &AZurUriz));
  FBaseXi->EnregistrerObjet(std::type_index(typeid(TGestionNotificationsCommandesModifications)), this, true);
  FReference = TReferenceIndirecte<TGestionNotificationsCommandesModifications>::Creer(this);
  FRelais = InterfaceDe<INotifieurCSCommandesModifications>(Creer<TRelaisNotificationsCommandes>(FReference));
  FGestInvocateursCS->GetInvocateur<INotifieurCSCommandesModifications>()->Abonner(FRelais);
}

TGestionNotificationsCommandesModifications::~TGestionNotificationsCommandesModifications() {
  FReference->SetReference(nullptr);
  FGestInvocateursCS->GetInvocateur<INotifieurCSCommandesModifications>()->Desabonner(FRelais);
}

void TGestionNotificationsCommandesModifications::VerifierFlux(std::span<const uint8_t> AFluxCommandes) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AFluxCommandes.data()), AFluxCommandes.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->SetContexte(FContexte);
  try {
    while (CommandeSuivanteFlux(*F)) std::unique_ptr<TCommandeModification, TLibererObjet>(LireCommandeFlux(*F));
  } catch (const Exception& E) {
    throw EReadError(Formater("Flux de commandes refusé : %s", {E.Message()}));
  }
  if (LFlux.Position() != LFlux.Taille())
    throw EReadError(Formater("Flux de commandes refusé : octets inattendus à la position %d", {LFlux.Position()}));
}

void TGestionNotificationsCommandesModifications::SurNotificationCommandes(std::span<const uint8_t> AFluxCommandes,
                                                                           const TGUID& AIdProxiesSource) {
  if (AFluxCommandes.empty()) return;
  VerifierFlux(AFluxCommandes);
  // The secondary notifier stands for the remote base whose interlocutor emits the flows.
  IInterlocuteur* L = FZurUriz.NotifieurSecondaire();
  const bool LEstEmetteur = L && !AIdProxiesSource.EstNul() && L->GetIdInterlocuteurOrig() == AIdProxiesSource;
  // The subscribers of the base of tables' manager are told before and after the play.
  FZurUriz.LectureEcritureCommandes()->LireCommandes(TypeOctets(AFluxCommandes.begin(), AFluxCommandes.end()),
                                                    FGestInvocateursCS, LEstEmetteur);
}

}  // namespace qv
