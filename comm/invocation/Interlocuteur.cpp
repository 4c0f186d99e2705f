#include "comm/invocation/Interlocuteur.h"

#include <cstring>
#include <limits>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "core/base/BaseDeTemps.h"
#include "core/base/Flux.h"
#include "core/base/Formater.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

// Declared at start so that peers' routing failures and interrupted waits are re-created
// with their own class.
QV_DECLARER_CLASSES_SERIALISABLES(ERoutageImpossible, ERoutageImpossibleSilencieux, EInterruptionAttenteReponse);

namespace {

void AjouterEntier(TypeOctets& AOctets, int32_t AValeur) {
  const auto L = static_cast<uint32_t>(AValeur);
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(L >> (8 * I)));
}

void AjouterOctets(TypeOctets& AOctets, const void* ADebut, std::size_t ATaille) {
  const auto* L = static_cast<const uint8_t*>(ADebut);
  AOctets.insert(AOctets.end(), L, L + ATaille);
}

// A length field is an Int32: negative is as malformed as too long, and every sum is made
// in 64 bits so that no field reaches past the payload.
int64_t LireEntier(const TypeOctets& AOctets, std::size_t APosition) {
  uint32_t L = 0;
  for (int I = 0; I < 4; ++I) L |= static_cast<uint32_t>(AOctets[APosition + I]) << (8 * I);
  return static_cast<int32_t>(L);
}

TGUID LireGuid(const TypeOctets& AOctets, std::size_t APosition) {
  TGUID L;
  std::memcpy(&L, AOctets.data() + APosition, sizeof(TGUID));
  return L;
}

TypeOctets Extraire(const TypeOctets& AOctets, int64_t APosition, int64_t ATaille) {
  return TypeOctets(AOctets.begin() + APosition, AOctets.begin() + APosition + ATaille);
}

// [GUID][length][bytes], the shape of the channel-key payload.
TypeOctets GuidEtOctets(const TGUID& AGuid, const TypeOctets& AOctets) {
  TypeOctets L;
  L.reserve(KTailleEnteteCleCanal + AOctets.size());
  AjouterOctets(L, &AGuid, sizeof(TGUID));
  AjouterEntier(L, static_cast<int32_t>(AOctets.size()));
  AjouterOctets(L, AOctets.data(), AOctets.size());
  return L;
}

TypeOctets MessageRequete(const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                          const TypeOctets& ADonneesAnnexes) {
  TypeOctets L;
  L.reserve(KTailleEnteteRequete + AParametres.size() + ADonneesAnnexes.size());
  AjouterOctets(L, &AGuidService, sizeof(TGUID));
  AjouterEntier(L, AIndiceMethode);
  AjouterEntier(L, static_cast<int32_t>(AParametres.size()));
  AjouterEntier(L, static_cast<int32_t>(ADonneesAnnexes.size()));
  AjouterOctets(L, AParametres.data(), AParametres.size());
  AjouterOctets(L, ADonneesAnnexes.data(), ADonneesAnnexes.size());
  return L;
}

TypeOctets MessageReponse(bool AErreur, const TypeOctets& AReponse) {
  TypeOctets L;
  L.reserve(KTailleEnteteReponse + AReponse.size());
  L.push_back(AErreur ? 1 : 0);
  AjouterEntier(L, static_cast<int32_t>(AReponse.size()));
  AjouterOctets(L, AReponse.data(), AReponse.size());
  return L;
}

bool ReponseAttendue(uint32_t AIdEchange, uint32_t AAutorisations) { return AIdEchange != 0 && (AAutorisations & AUT_SansReponse) == 0; }

// The call context of a local call, put back however the call ends: nested calls run while
// a caller waits in a nested loop.
class TGardeContexteAppel {
public:
  TGardeContexteAppel(TGUID& AIdSource, uint32_t& AIdEchange, const TGUID& ANouvelleSource, uint32_t ANouvelEchange)
      : FIdSource(AIdSource), FIdEchange(AIdEchange), FSourceSauvee(AIdSource), FEchangeSauve(AIdEchange) {
    AIdSource = ANouvelleSource;
    AIdEchange = ANouvelEchange;
  }
  ~TGardeContexteAppel() {
    FIdSource = FSourceSauvee;
    FIdEchange = FEchangeSauve;
  }
  TGardeContexteAppel(const TGardeContexteAppel&) = delete;
  TGardeContexteAppel& operator=(const TGardeContexteAppel&) = delete;

private:
  TGUID& FIdSource;
  uint32_t& FIdEchange;
  TGUID FSourceSauvee;
  uint32_t FEchangeSauve;
};

}  // namespace

bool ArretCommunicationNecessaire(const std::exception& AException) {
  const auto* L = dynamic_cast<const EExceptionSerialisable*>(&AException);
  if (!L) return false;
  void* LInterface = nullptr;
  if (const_cast<EExceptionSerialisable*>(L)->QueryInterface(IArretCommunicationNecessaire::IID, &LInterface) != S_OK) return false;
  static_cast<IInterface*>(LInterface)->_Release();
  return true;
}

TypeBlocageInterlocuteur TypeBlocageInterlocuteur::Create(const TGUID& AIdSource, int32_t ADureeEnMinutes, std::string ARaison) {
  TypeBlocageInterlocuteur L;
  L.IdSource = AIdSource;
  L.TickcountMax = ADureeEnMinutes == 0 ? std::numeric_limits<int64_t>::max()
                                        : static_cast<int64_t>(TickCountCourant()) + int64_t{ADureeEnMinutes} * 60000;
  L.Raison = std::move(ARaison);
  return L;
}

// ---- Creation and state

TInterlocuteur::TInterlocuteur(int32_t AFonctions, TRef<IInterface> AConnecteur, std::shared_ptr<const TDocumentXml> AInfoProtection,
                               bool AIsolation, const TGUID& AIdIsolation, TypeClasseFormatSerialisation AFormatSerialisation,
                               bool AEstImage, const TGUID& AIdInterlocuteurOrig, const TGUID& AIdInterlocuteurDeclarant)
    : TAvecInterfaces(true),
      FFonctions(AFonctions),
      FConnecteur(Interroger<IConnecteurInterlocuteur>(AConnecteur)),
      FInfoProtection(std::move(AInfoProtection)),
      FEstImage(AEstImage),
      FIsolation(AIsolation),
      FIdIsolation(AIdIsolation),
      FFormatSerialisation(AFormatSerialisation ? AFormatSerialisation : TFSTout::Instance()),
      FGestionnaireCS(geiAbandonner),
      FIdentifiant(TGUID::Nouveau()),
      FIdInterlocuteurOrig(AIdInterlocuteurOrig.EstNul() ? FIdentifiant : AIdInterlocuteurOrig),
      FIdInterlocuteurDeclarant(AIdInterlocuteurDeclarant),
      FDescription(Formater(R"({"type":"endpoint","id":"%0:s","attributes":"0x%1:.8x"})", {FIdentifiant.EnChaine(), AFonctions})),
      FEtatProxies(AEstImage ? KProxiesNonCharges : KProxiesCharges),
      FGestionnaireReponses(Creer<TGestionnaireReponsesServicesInvocables>()) {
  SetConnecte(true);
}

TInterlocuteur::~TInterlocuteur() = default;

bool TInterlocuteur::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IIntermediaire::IID) {
    IIntermediaire* L = Soi();
    L->_AddRef();
    *AObj = L;
    return true;
  }
  return TAvecInterfaces::ObtenirInterface(AIID, AObj);
}

TypeOctets TInterlocuteur::GetInfoProtectionOctets() {
  if (FInfoProtectionOctets.empty() && FInfoProtection) {
    const std::string L = FInfoProtection->EnTexte();
    FInfoProtectionOctets.assign(L.begin(), L.end());
  }
  return FInfoProtectionOctets;
}

void TInterlocuteur::SetContexteSerialisationParent(TRef<IContexteSerialisation> AContexte) {
  FContexteSerialisationParent = std::move(AContexte);
  FContexteSerialisation = nullptr;
}

TRef<IContexteSerialisation> TInterlocuteur::ContexteSerialisation() {
  if (!FContexteSerialisation) {
    TRef<IContexteSerialisation> L(Creer<TContexteSerialisation>(FContexteSerialisationParent));
    L->SetInterfaceContexte("Interlocuteur", TRef<IInterface>(Soi()));
    FContexteSerialisation = std::move(L);
  }
  return FContexteSerialisation;
}

void TInterlocuteur::SetConnecte(bool AValeur) {
  if (AValeur == EstConnecte()) return;
  if (AValeur) {
    FTableRoutage[FIdentifiant] = TypeInfoRoutageInterlocuteur{nullptr, FIdIsolation, nullptr, false, {}};
    if (!FEstImage) DeclarerServicesInterlocuteur(*this, FListeProxies, &FGestionnaireCS, FFormatSerialisation);
    return;
  }
  const TRef<IInterface> LGarde(EnInterface());
  FGestionnaireCS.ViderListeProxies();
  FListeProxies.Vider();
  if (FEstImage) FEtatProxies = KProxiesNonCharges;
  // The own context holds this interlocutor: dropping it lets the owner release it.
  FContexteSerialisation = nullptr;
  RetirerInterlocuteursConnectes(InterlocuteursConnectes(nullptr, false), nullptr);
  FAccessiblesNotifies.clear();
  FInterlocuteursAccessibles.clear();
  FIdentifiantsImage.clear();
  FTableRoutage.clear();
  FBlocages.clear();
  if (!FGestionnaireReponses->EstVide()) FGestionnaireReponses->Terminer(0, true, KMessageCanalFerme);
  ActiverConnecteur(false);
}

void TInterlocuteur::ActiverConnecteur(bool AValeur) {
  // An image shares the connector of the interlocutor that made it: the image of one peer
  // going must not stop the endpoint that carries every other one.
  if (FConnecteur && !FEstImage) FConnecteur->Activer(AValeur);
  if (AValeur) SetConnecte(true);
}

TRef<IFabriqueInvocateursInterlocuteurs> TInterlocuteur::GetFabriqueInvocateurs() {
  return FConnecteur ? FConnecteur->GetFabriqueInvocateurs() : nullptr;
}

void TInterlocuteur::Abonner(TRef<IAbonneInterlocuteur> AAbonne, bool AEnTete) { AjouterAbonne(FAbonnes, std::move(AAbonne), AEnTete); }

void TInterlocuteur::Desabonner(IAbonneInterlocuteur* AAbonne) { RetirerAbonne(FAbonnes, AAbonne); }

// ---- Routes

void TInterlocuteur::AjouterRoute(const TGUID& AId, TypeInfoRoutageInterlocuteur AInfo) {
  FTableRoutage[AId] = std::move(AInfo);
  RecalculerAccessibles();
  NotifierAbonnes();
}

void TInterlocuteur::RetirerRoute(const TGUID& AId) {
  if (FTableRoutage.erase(AId) == 0) return;
  RecalculerAccessibles();
  PurgerBlocages();
  NotifierAbonnes();
}

const TypeInfoRoutageInterlocuteur* TInterlocuteur::Route(const TGUID& AId) const {
  const auto It = FTableRoutage.find(AId);
  return It == FTableRoutage.end() ? nullptr : &It->second;
}

void TInterlocuteur::RecalculerAccessibles() {
  FInterlocuteursAccessibles.clear();
  FIdentifiantsImage.clear();
  for (const auto& [LId, LRoute] : FTableRoutage) {
    if (!LRoute.Cible) {
      if (!(LId == FIdentifiant)) FIdentifiantsImage.push_back(LId);
      continue;
    }
    bool LConnu = false;
    for (const TRef<IInterlocuteur>& L : FInterlocuteursAccessibles) LConnu = LConnu || L.Get() == LRoute.Cible.Get();
    if (!LConnu) FInterlocuteursAccessibles.push_back(LRoute.Cible);
  }
}

void TInterlocuteur::VerifierConnecte() const {
  if (FTableRoutage.empty()) throw Exception(KMessageCanalFerme);
}

void TInterlocuteur::LeverRoutageImpossible(const char* AFormat, const TGUID& AId, bool ASilencieux) {
  const std::string L = Formater(AFormat, {AId.EnChaine()});
  if (ASilencieux) throw ERoutageImpossibleSilencieux(L);
  throw ERoutageImpossible(L);
}

bool TInterlocuteur::SourceAdmise(IIntermediaire* ASource, const TGUID& AIdSource) const {
  const TypeInfoRoutageInterlocuteur* L = Route(AIdSource);
  return ASource && L && L->Intermediaire.Get() == ASource;
}

// ---- Reception

void TInterlocuteur::RecevoirDonnees(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                     int32_t AAutorisations, const TypeOctets& ADonnees) {
  const TRef<IInterface> LGarde(EnInterface());
  const auto A = static_cast<uint32_t>(AAutorisations);
  const auto LTaille = static_cast<int64_t>(ADonnees.size());
  if ((A & (AUT_DeclConnexion | AUT_DeclDeconnexion | AUT_VerificationPresence)) != 0) {
    RecevoirDeclaration(ASource, AIdSource, AIdCible, AAutorisations, ADonnees);
    return;
  }
  if ((A & AUT_Requete) != 0) {
    RecevoirRequete(ASource, AIdSource, AIdCible, AIdEchange, AAutorisations, ADonnees);
    return;
  }
  if ((A & AUT_Reponse) != 0) {
    const int64_t L = LTaille < KTailleEnteteReponse ? -1 : LireEntier(ADonnees, 1);
    if (L < 0 || KTailleEnteteReponse + L != LTaille) throw EExceptionSerialisable(KMessageReponseIncorrecte);
    if (!SourceAdmise(ASource, AIdSource)) return;
    EnvoyerReponse(AIdSource, AIdCible, AIdEchange, static_cast<int32_t>(A & ~AUT_Reponse), ADonnees[0] != 0,
                   Extraire(ADonnees, KTailleEnteteReponse, L));
    return;
  }
  if ((A & AUT_CleCanal) != 0) {
    const int64_t L = LTaille < KTailleEnteteCleCanal ? -1 : LireEntier(ADonnees, 16);
    if (L < 0 || KTailleEnteteCleCanal + L != LTaille) throw EExceptionSerialisable(KMessageReponseIncorrecte);
    if (!SourceAdmise(ASource, AIdSource)) return;
    RouterCleCanal(AIdSource, AIdCible, LireGuid(ADonnees, 0), Extraire(ADonnees, KTailleEnteteCleCanal, L));
    return;
  }
  if ((A & AUT_FinCommunication) == 0) throw EExceptionSerialisable(KMessageRequeteIncorrecte);
  if (LTaille != KTailleFinCommunication) throw EExceptionSerialisable(KMessageReponseIncorrecte);
  if (!SourceAdmise(ASource, AIdSource)) return;
  RouterFinCommunication(AIdSource, AIdCible, LireGuid(ADonnees, 0));
}

void TInterlocuteur::RecevoirRequete(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                     int32_t AAutorisations, const TypeOctets& ADonnees) {
  const auto LTaille = static_cast<int64_t>(ADonnees.size());
  if (LTaille < KTailleEnteteRequete) throw EExceptionSerialisable(KMessageRequeteIncorrecte);
  const int64_t P = LireEntier(ADonnees, 20);
  const int64_t LA = LireEntier(ADonnees, 24);
  if (P < 0 || LA < 0 || KTailleEnteteRequete + P + LA != LTaille) throw EExceptionSerialisable(KMessageRequeteIncorrecte);
  const auto A = static_cast<uint32_t>(AAutorisations);
  // No peer calls, answers or calls back in the name of a source it does not lead to.
  if (!SourceAdmise(ASource, AIdSource)) {
    if (ReponseAttendue(AIdEchange, A) && ASource) {
      const ERoutageImpossibleSilencieux E(Formater("Routage impossible depuis %s", {AIdSource.EnChaine()}));
      RepondreRoutageImpossible(ASource, AIdSource, AIdCible, AIdEchange, AAutorisations, E);
    }
    return;
  }
  try {
    RouterEtInvoquer(AIdSource, AIdCible, AIdEchange, static_cast<int32_t>((A & ~AUT_Requete) | AUT_RoutageSilencieux),
                     LireGuid(ADonnees, 0), static_cast<int32_t>(LireEntier(ADonnees, 16)), Extraire(ADonnees, KTailleEnteteRequete, P),
                     Extraire(ADonnees, KTailleEnteteRequete + P, LA));
  } catch (const ERoutageImpossible& E) {
    RepondreRoutageImpossible(ASource, AIdSource, AIdCible, AIdEchange, AAutorisations, E);
  }
}

void TInterlocuteur::RepondreRoutageImpossible(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible,
                                               uint32_t AIdEchange, int32_t AAutorisations, const ERoutageImpossible& E) {
  const auto A = static_cast<uint32_t>(AAutorisations);
  ASource->RecevoirDonnees(Soi(), AIdCible, AIdSource, AIdEchange, static_cast<int32_t>((A & ~AUT_Requete) | AUT_Reponse),
                           MessageReponse(true, SerialiserException(E)));
}


// ---- Requests

void TInterlocuteur::RouterEtInvoquer(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                                      const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                                      const TypeOctets& ADonneesAnnexes) {
  VerifierConnecte();
  const TRef<IInterface> LGarde(EnInterface());
  const auto A = static_cast<uint32_t>(AAutorisations);
  const bool LReponseAttendue = ReponseAttendue(AIdEchange, A);
  const bool LSilencieux = (A & AUT_RoutageSilencieux) != 0;
  if (LReponseAttendue && !Route(AIdSource)) LeverRoutageImpossible("Routage impossible depuis %s", AIdSource, LSilencieux);
  TypeOctets LReponse;
  bool LEnvoyer = false;
  bool LErreur = false;
  try {
    const TypeInfoRoutageInterlocuteur* LRoute = Route(AIdCible);
    if (!LRoute) LeverRoutageImpossible("Routage impossible vers %s", AIdCible, LSilencieux);
    if (const TRef<IIntermediaire> LIntermediaire = LRoute->Intermediaire) {
      if (const TRef<IInterlocuteur> LLocal = Interroger<IInterlocuteur>(LIntermediaire))
        LLocal->RouterEtInvoquer(AIdSource, AIdCible, AIdEchange, AAutorisations, AGuidService, AIndiceMethode, AParametres,
                                 ADonneesAnnexes);
      else
        LIntermediaire->RecevoirDonnees(Soi(), AIdSource, AIdCible, AIdEchange, static_cast<int32_t>(A | AUT_Requete),
                                        MessageRequete(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes));
      return;
    }
    if (!(AIdCible == FIdentifiant)) LeverRoutageImpossible("Routage impossible vers %s", AIdCible, false);
    VerifierBlocage(AIdSource);
    InvoquerLocalement(AIdSource, AIdEchange, AAutorisations, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, LReponse,
                       LEnvoyer);
    LEnvoyer = LEnvoyer && LReponseAttendue;
  } catch (const std::exception& E) {
    if (ArretCommunicationNecessaire(E)) throw;
    if (!LReponseAttendue) return;
    LReponse = SerialiserException(E);
    LErreur = true;
    LEnvoyer = true;
  }
  if (LEnvoyer) EnvoyerReponse(AIdCible, AIdSource, AIdEchange, AAutorisations, LErreur, LReponse);
}

void TInterlocuteur::InvoquerLocalement(const TGUID& AIdSource, uint32_t AIdEchange, int32_t AAutorisations, const TGUID& AGuidService,
                                        int32_t AIndiceMethode, const TypeOctets& AParametres, const TypeOctets& ADonneesAnnexes,
                                        TypeOctets& AReponse, bool& AEnvoyer) {
  const TGardeContexteAppel LContexte(FIdSourceCourante, FIdEchangeCourant, AIdSource, AIdEchange);
  const auto A = static_cast<uint32_t>(AAutorisations);
  if ((A & AUT_Notification) != 0) {
    TypeNotificationCSEnAttente L{AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AAutorisations};
    if (FEtatProxies == KProxiesCharges)
      LivrerNotification(L);
    else
      FNotificationsEnAttente.push_back(std::move(L));
    return;
  }
  if ((A & AUT_Callback) == 0) {
    FListeProxies.InvoquerService(AReponse, AGuidService, static_cast<uint32_t>(AIndiceMethode), AParametres, ADonneesAnnexes,
                                  FGestionDonneesAnnexes.Get(), ContexteSerialisation(), AAutorisations);
    AEnvoyer = true;
    return;
  }
  if (AIndiceMethode == -1) {
    FGestionnaireReponses->Terminer(static_cast<int32_t>(AIdEchange), false, std::string());
    return;
  }
  FGestionnaireReponses->RecevoirReponse(static_cast<int32_t>(AIdEchange), static_cast<uint32_t>(AIndiceMethode), ContexteSerialisation(),
                                         AParametres, AAutorisations);
}

void TInterlocuteur::LivrerNotification(const TypeNotificationCSEnAttente& ANotification) {
  TypeOctets LResultat;
  FGestionnaireCS.InvoquerService(LResultat, ANotification.GuidService, static_cast<uint32_t>(ANotification.IndiceMethode),
                                  ANotification.Parametres, ANotification.DonneesAnnexes, FGestionDonneesAnnexes.Get(),
                                  FContexteSerialisationParent, ANotification.Autorisations);
}

void TInterlocuteur::SetEtatProxies(uint8_t AEtat) {
  if (AEtat != KProxiesCharges) {
    FEtatProxies = AEtat;
    return;
  }
  // Notifications arriving while the queue is replayed queue behind it, so that none
  // overtakes an older one.
  FEtatProxies = KProxiesEnChargement;
  try {
    while (!FNotificationsEnAttente.empty()) {
      const TypeNotificationCSEnAttente L = std::move(FNotificationsEnAttente.front());
      FNotificationsEnAttente.erase(FNotificationsEnAttente.begin());
      LivrerNotification(L);
    }
  } catch (...) {
    FEtatProxies = KProxiesNonCharges;
    throw;
  }
  FEtatProxies = KProxiesCharges;
}

// ---- Responses

void TInterlocuteur::EnvoyerReponse(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                                    bool AErreur, const TypeOctets& AReponse) {
  VerifierConnecte();
  const TRef<IInterface> LGarde(EnInterface());
  const auto A = static_cast<uint32_t>(AAutorisations);
  try {
    const TypeInfoRoutageInterlocuteur* LRoute = Route(AIdCible);
    if (!LRoute) return;
    if (const TRef<IIntermediaire> LIntermediaire = LRoute->Intermediaire) {
      if (const TRef<IInterlocuteur> LLocal = Interroger<IInterlocuteur>(LIntermediaire))
        LLocal->EnvoyerReponse(AIdSource, AIdCible, AIdEchange, AAutorisations, AErreur, AReponse);
      else
        LIntermediaire->RecevoirDonnees(Soi(), AIdSource, AIdCible, AIdEchange, static_cast<int32_t>(A | AUT_Reponse),
                                        MessageReponse(AErreur, AReponse));
      return;
    }
    if (!(AIdCible == FIdentifiant)) return;
    if ((A & AUT_Retour) != 0) {
      EnvoyerReponse(AIdCible, AIdSource, AIdEchange, static_cast<int32_t>(A & ~AUT_Retour), AErreur, AReponse);
      return;
    }
    LivrerReponseLocale(AIdEchange, AAutorisations, AErreur, AReponse);
  } catch (const std::exception&) {
    // A response that cannot be routed is lost.
  }
}

void TInterlocuteur::LivrerReponseLocale(uint32_t AIdEchange, int32_t AAutorisations, bool AErreur, const TypeOctets& AReponse) {
  const auto LId = static_cast<int32_t>(AIdEchange);
  if (!AErreur) {
    FGestionnaireReponses->RecevoirReponse(LId, KIndiceMethodeReponse, ContexteSerialisation(), AReponse, AAutorisations);
    return;
  }
  // An error that cannot be read still ends the wait, with the read failure, rather than
  // leaving the caller waiting for an answer that came.
  std::exception_ptr LException;
  try {
    DeserialiserException(AReponse)->Lever();
  } catch (const std::exception&) {
    LException = std::current_exception();
  }
  FGestionnaireReponses->RecevoirException(LId, std::move(LException));
}

// ---- Channel messages

void TInterlocuteur::RouterCleCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal, const TypeOctets& ACle) {
  RouterMessageCanal(AIdSource, AIdCible, AIdCanal, &ACle);
}

void TInterlocuteur::RouterFinCommunication(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal) {
  RouterMessageCanal(AIdSource, AIdCible, AIdCanal, nullptr);
}

void TInterlocuteur::RouterMessageCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal, const TypeOctets* ACle) {
  VerifierConnecte();
  const TRef<IInterface> LGarde(EnInterface());
  try {
    const TypeInfoRoutageInterlocuteur* LRoute = Route(AIdCible);
    if (!LRoute || !LRoute->Intermediaire) return;
    const TRef<IIntermediaire> LIntermediaire = LRoute->Intermediaire;
    if (const TRef<IInterlocuteur> LLocal = Interroger<IInterlocuteur>(LIntermediaire)) {
      if (ACle)
        LLocal->RouterCleCanal(AIdSource, AIdCible, AIdCanal, *ACle);
      else
        LLocal->RouterFinCommunication(AIdSource, AIdCible, AIdCanal);
      return;
    }
    if (AIdCanal == FIdentifiant) {
      const TRef<IIntermediaireCommunication> LCanal = Interroger<IIntermediaireCommunication>(LIntermediaire);
      if (!LCanal) return;
      if (ACle)
        LCanal->DefinirCleChiffrement(*ACle);
      else
        LCanal->TerminerCommunication();
      return;
    }
    if (ACle)
      LIntermediaire->RecevoirDonnees(Soi(), AIdSource, AIdCible, 0, static_cast<int32_t>(AUT_CleCanal), GuidEtOctets(AIdCanal, *ACle));
    else
      LIntermediaire->RecevoirDonnees(Soi(), AIdSource, AIdCible, 0, static_cast<int32_t>(AUT_FinCommunication),
                                      TypeOctets(reinterpret_cast<const uint8_t*>(&AIdCanal),
                                                 reinterpret_cast<const uint8_t*>(&AIdCanal) + sizeof(TGUID)));
  } catch (const std::exception&) {
    // Dropped like an unroutable response.
  }
}

// ---- Notifications, exceptions, waits, blockings, annex data

bool TInterlocuteur::AutoriserEnvoiNotification(const TGUID& AIdCible, int32_t AAutorisations) {
  const auto A = static_cast<uint32_t>(AAutorisations);
  bool R = true;
  if ((A & AUT_NotifSourceCourante) != 0) R = AIdCible == FIdSourceCourante;
  if ((A & AUT_NotifCibleDefinie) != 0 && !FIdCibleNotifications.EstNul()) R = R && AIdCible == FIdCibleNotifications;
  if (!R) return false;
  const std::vector<TRef<IAbonneInterlocuteur>> LAbonnes = FAbonnes;
  for (const TRef<IAbonneInterlocuteur>& L : LAbonnes) L->SurEnvoiNotification(Soi(), AIdCible, AAutorisations, R);
  return R;
}

TypeOctets TInterlocuteur::SerialiserException(const std::exception& E) {
  const std::string L = ExceptionEnOctets(E, FContexteSerialisationParent);
  return TypeOctets(L.begin(), L.end());
}

std::unique_ptr<EExceptionSerialisable> TInterlocuteur::DeserialiserException(const TypeOctets& AOctets) {
  std::unique_ptr<EExceptionSerialisable> L = ExceptionDepuisOctets(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), FContexteSerialisationParent);
  if (!L) throw EReadError("Erreur de lecture du flux");
  return L;
}

void TInterlocuteur::InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                                        const std::string& AMessage) {
  const TypeOctets L = SerialiserException(EInterruptionAttenteReponse(AMessage));
  EnvoyerReponse(AIdSource, AIdCible, AIdEchange, static_cast<int32_t>(static_cast<uint32_t>(AAutorisations) | AUT_Retour), true, L);
}

void TInterlocuteur::Bloquer(const TGUID& AIdSource, int32_t ADureeEnMinutes, const std::string& ARaison) {
  FBlocages.push_back(TypeBlocageInterlocuteur::Create(AIdSource, ADureeEnMinutes, ARaison));
}

void TInterlocuteur::VerifierBlocage(const TGUID& AIdSource) {
  if (FBlocages.empty()) return;
  const auto LMaintenant = static_cast<int64_t>(TickCountCourant());
  for (std::size_t I = FBlocages.size(); I-- > 0;) {
    if (FBlocages[I].TickcountMax < LMaintenant) {
      FBlocages.erase(FBlocages.begin() + static_cast<std::ptrdiff_t>(I));
      continue;
    }
    if (FBlocages[I].IdSource == AIdSource) throw Exception(FBlocages[I].Raison);
  }
}

void TInterlocuteur::PurgerBlocages() {
  const auto LMaintenant = static_cast<int64_t>(TickCountCourant());
  std::erase_if(FBlocages, [this, LMaintenant](const TypeBlocageInterlocuteur& L) {
    return L.TickcountMax < LMaintenant || !FTableRoutage.contains(L.IdSource);
  });
}

TypeOctets TInterlocuteur::SerialiserDonneesAnnexes(uint32_t AAutorisations) {
  if (!FGestionDonneesAnnexes) return {};
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  FGestionDonneesAnnexes->EcrireDonneesAnnexes(*F, AAutorisations);
  return LFlux.Octets();
}

}  // namespace qv
