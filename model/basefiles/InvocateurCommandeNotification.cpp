#include "model/basefiles/InvocateurCommandeNotification.h"

#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/basefiles/DonneeZud.h"
#include "model/records/BaseXi.h"
#include "model/records/ZudDonneeNotification.h"

namespace qv {

TInvocateurCommandeNotification::TInvocateurCommandeNotification(TZurUrizTrans& AZurUriz, uint32_t AValeur)
    : TAvecInterfaces(true),
      FZurUriz(AZurUriz),
      FValeur(AValeur),
      FContexte(InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationZurUriz>(nullptr, &AZurUriz))) {}

TRef<IInterlocuteur> TInvocateurCommandeNotification::Interlocuteur() { return TRef<IInterlocuteur>(FZurUriz.Interlocuteur()); }

void TInvocateurCommandeNotification::EmettreNotification(const TGUID& AIdInterface, int32_t AIndiceMethode,
                                                          const TypeOctets& AParametres, int32_t AOptions,
                                                          TypeIdInterlocuteurs ADestinataires, uint32_t AIdentCallback) {
  auto* LDonnee = dynamic_cast<TDonneeZud*>(FZurUriz.Chercher(KNomZudDonneeNotification));
  if (!LDonnee) throw Exception("Donnée NOTIFICATIONS absente de la base");
  TRef<IInterlocuteur> LInterlocuteur = Interlocuteur();
  TypeOctets LAnnexes = LInterlocuteur ? LInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(AOptions)) : TypeOctets();
  std::unique_ptr<TCommandeNotification, TLibererObjet> LCommande(
      Creer<TCommandeNotification>(LDonnee->Donnee(), AIdInterface, AIndiceMethode, AParametres, std::move(LAnnexes), AOptions,
                                   std::move(ADestinataires), AIdentCallback));
  FZurUriz.EmettreCommande(*LCommande, false);
}

// A notification command never waits for an answer: AAsynchrone changes nothing.
void TZudInvocateurNotifications::Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode,
                                           const TypeOctets& AParametres, int32_t AOptions, bool) {
  AResultat.clear();
  const int32_t LOptions = AOptions | KOptionInvocationService;
  TRef<IInterlocuteur> LInterlocuteur = Interlocuteur();
  if (!LInterlocuteur) return;
  TypeIdInterlocuteurs LDestinataires;
  // The target serves one notification only, whether the selection succeeds or not.
  struct TRemiseCible {
    IInterlocuteur* Interlocuteur;
    bool Active;
    ~TRemiseCible() {
      if (Active) Interlocuteur->SetIdCibleNotifications(TGUID{});
    }
  } LRemise{LInterlocuteur.Get(), (static_cast<uint32_t>(LOptions) & AUT_NotifCibleDefinie) != 0};
  // The peers, each known by the identifier under which it represents the base.
  for (const TGUID& L : LInterlocuteur->GetIdentifiantsImage())
    if (LInterlocuteur->AutoriserEnvoiNotification(L, LOptions)) LDestinataires.push_back(L);
  if (LDestinataires.empty()) return;
  EmettreNotification(AIdInterface, static_cast<int32_t>(AIndiceMethode), AParametres, LOptions, std::move(LDestinataires), 0);
}

TInvocateurCommandeNotificationCallback::TInvocateurCommandeNotificationCallback(TZurUrizTrans& AZurUriz, uint32_t AValeur,
                                                                                 const TGUID& ADestinataire,
                                                                                 int32_t AIdentCallback,
                                                                                 int32_t AOptionsSupplementaires)
    : TInvocateurCommandeNotification(AZurUriz, AValeur),
      FDestinataire(ADestinataire),
      FIdentCallback(AIdentCallback),
      FOptionsSupplementaires(AOptionsSupplementaires) {}

TInvocateurCommandeNotificationCallback::~TInvocateurCommandeNotificationCallback() {
  // The recipient ends the callback on method number -1; a base that can no longer emit
  // simply lets it go.
  try {
    EmettreNotification(TGUID{}, -1, {}, FOptionsSupplementaires, {FDestinataire}, static_cast<uint32_t>(FIdentCallback));
  } catch (const std::exception&) {
  }
}

void TInvocateurCommandeNotificationCallback::Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode,
                                                       const TypeOctets& AParametres, int32_t AOptions, bool) {
  AResultat.clear();
  EmettreNotification(AIdInterface, static_cast<int32_t>(AIndiceMethode), AParametres, AOptions | FOptionsSupplementaires, {FDestinataire},
                      static_cast<uint32_t>(FIdentCallback));
}

void TFabriqueInvocateursCommandesNotificationsCallbacks::CreerInvocateurCallback(
    TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur, const TGUID& ADestinataire,
    int32_t AIdentCallback, int32_t AOptionsSupplementaires) {
  AInvocateur = nullptr;
  if (!AInterlocuteur || AInterlocuteur != FZurUriz.Interlocuteur()) return;
  AInvocateur = InterfaceDe<IInvocateurService>(
      ::qv::Creer<TInvocateurCommandeNotificationCallback>(FZurUriz, FValeur, ADestinataire, AIdentCallback, AOptionsSupplementaires));
}

TRef<IInvocateurService> CreerInvocateurNotifications(TZurUrizTrans& AZurUriz, uint32_t AValeur) {
  return InterfaceDe<IInvocateurService>(Creer<TZudInvocateurNotifications>(AZurUriz, AValeur));
}

}  // namespace qv
