// The interlocutor: an endpoint of remote invocation known by a GUID. It routes every
// message by its destination, runs the requests addressed to it through its proxies and
// answers them, hands responses to the waiting callers and notifications to its client/server
// manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "comm/invocation/AbonneInterlocuteur.h"
#include "comm/invocation/DeclarationsInterlocuteurs.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "comm/invocation/GestionnaireReponsesServicesInvocables.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

class TDocumentXml;

using TypeIdInterlocuteurs = std::vector<TGUID>;

// ---- Message kinds and options of the authorisation word (the transport bits of calls are
// declared with the proxies)

inline constexpr uint32_t AUT_DeclConnexion = 0x1;
inline constexpr uint32_t AUT_DeclDeconnexion = 0x2;
inline constexpr uint32_t AUT_Requete = 0x4;
inline constexpr uint32_t AUT_Reponse = 0x8;
inline constexpr uint32_t AUT_NotifSourceCourante = 0x20;
inline constexpr uint32_t AUT_Retour = 0x40;
inline constexpr uint32_t AUT_NotifCibleDefinie = 0x2000;
inline constexpr uint32_t AUT_VerificationPresence = 0x4000;
inline constexpr uint32_t AUT_CleCanal = 0x200000;
inline constexpr uint32_t AUT_FinCommunication = 0x400000;

// Fixed parts of the payloads: request header, response header, channel-key header, end.
inline constexpr int64_t KTailleEnteteRequete = 28;
inline constexpr int64_t KTailleEnteteReponse = 5;
inline constexpr int64_t KTailleEnteteCleCanal = 20;
inline constexpr int64_t KTailleFinCommunication = 16;

inline constexpr char KMessageCanalFerme[] = "Le canal de communication a été fermé.";
inline constexpr char KMessageRequeteIncorrecte[] = "La requête a un format incorrect.";
inline constexpr char KMessageReponseIncorrecte[] = "La réponse a un format incorrect.";
inline constexpr char KMessageInterlocuteurNonTrouve[] = "Interlocuteur non trouvé.";

// ---- Exceptions

class ERoutageImpossible : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(ERoutageImpossible, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

class ERoutageImpossibleSilencieux : public ERoutageImpossible {
  QV_EXCEPTION_SERIALISABLE(ERoutageImpossibleSilencieux, ERoutageImpossible)
  using ERoutageImpossible::ERoutageImpossible;
};

// A declaration that cannot be read; it never leaves the process.
class EExceptionMauvaisFormatInfoRoutage : public Exception {
public:
  using Exception::Exception;
  std::string ClassName() const override { return "EExceptionMauvaisFormatInfoRoutage"; }
};

// Ends a wait that was interrupted; it reaches the waiting caller as its call's exception.
class EInterruptionAttenteReponse : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EInterruptionAttenteReponse, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Supported by an exception that asks the transport to stop the communication.
struct IArretCommunicationNecessaire : IInterface {
  QV_INTERFACE("{D3A85E21-6B4F-4C97-8E10-5F2B9C7A1D64}");
};

// True when AException supports IArretCommunicationNecessaire.
bool ArretCommunicationNecessaire(const std::exception& AException);

// ---- Carriers and their ends

// Anything that carries the messages of an interlocutor: a TCP connection, a channel, or
// another local interlocutor.
struct IIntermediaire : IInterface {
  QV_INTERFACE("{8E4C1A37-D2B9-4F60-A7E5-3B9D6C0F1E28}");
  virtual std::string GetDescription() = 0;
  // ASource: the intermediary the message came through, to which any answer goes back.
  virtual void RecevoirDonnees(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                               int32_t AAutorisations, const TypeOctets& ADonnees) = 0;
};

// The intermediary that runs an enciphered channel: it takes the session key agreed for it
// and ends when told.
struct IIntermediaireCommunication : IInterface {
  QV_INTERFACE("{4B0E7D92-1C6A-4F38-95B2-E8A1D3C7F506}");
  virtual void DefinirCleChiffrement(const TypeOctets& ACle) = 0;
  virtual void TerminerCommunication() = 0;
};

struct IFabriqueInvocateursInterlocuteurs;

// The interlocutor's side of its transport.
struct IConnecteurInterlocuteur : IInterface {
  QV_INTERFACE("{A61F3C84-9E2D-4B05-8C7A-D40E2B6F9135}");
  virtual bool EstActif() = 0;
  virtual void Activer(bool AValeur) = 0;
  virtual TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
};

struct IAvecGestionDonneesAnnexes : IInterface {
  QV_INTERFACE("{F27B9D05-3E6C-4A81-B4D9-7C1A0E5F8B23}");
  virtual TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
};

struct IInterlocuteur;

// The value of a routing table: the local interlocutor that stands for the key (nil for the
// interlocutor itself, which would otherwise hold itself), the intermediary the messages go
// through (nil when they are for Cible), and the path the key was declared along.
struct TypeInfoRoutageInterlocuteur {
  TRef<IInterlocuteur> Cible;
  TGUID IdIsolation;
  TRef<IIntermediaire> Intermediaire;
  bool InfoItineraireProvisoire = false;
  TypeInfoItineraire InfoItineraire;
};

struct TypeBlocageInterlocuteur {
  TGUID IdSource;
  int64_t TickcountMax = 0;  // ms since system start; the Int64 maximum has no end
  std::string Raison;
  // ADureeEnMinutes 0: until the source's route goes.
  static TypeBlocageInterlocuteur Create(const TGUID& AIdSource, int32_t ADureeEnMinutes, std::string ARaison);
};
using TypeBlocagesInterlocuteur = std::vector<TypeBlocageInterlocuteur>;

struct TypeNotificationCSEnAttente {
  TGUID GuidService;
  int32_t IndiceMethode = 0;
  TypeOctets Parametres;
  TypeOctets DonneesAnnexes;
  int32_t Autorisations = 0;
};
using TypeNotificationsCSEnAttente = std::vector<TypeNotificationCSEnAttente>;

using TypeInterlocuteurs = std::vector<TRef<IInterlocuteur>>;

struct IInterlocuteur : IIntermediaire {
  QV_INTERFACE("{C5D20E9B-7A41-4F83-B6E2-19F4A8D3C057}");
  virtual int32_t GetFonctions() = 0;
  virtual std::shared_ptr<const TDocumentXml> GetInfoProtection() = 0;
  virtual TypeOctets GetInfoProtectionOctets() = 0;
  virtual TListeProxiesServicesInvocables& GetListeProxies() = 0;
  virtual TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateursMultiplesCS() = 0;
  virtual TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
  virtual void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) = 0;
  virtual TRef<IContexteSerialisation> GetContexteSerialisationParent() = 0;
  // Drops the own context, which the next demand builds over the new parent.
  virtual void SetContexteSerialisationParent(TRef<IContexteSerialisation> AContexte) = 0;
  // Holds this interlocutor under "Interlocuteur".
  virtual TRef<IContexteSerialisation> ContexteSerialisation() = 0;
  virtual bool EstConnecte() = 0;
  // Disconnecting ends every pending wait with KMessageCanalFerme.
  virtual void SetConnecte(bool AValeur) = 0;
  virtual TRef<IConnecteurInterlocuteur> GetConnecteur() = 0;
  virtual bool ConnecteurActif() = 0;
  virtual void ActiverConnecteur(bool AValeur) = 0;
  virtual TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
  virtual bool EstImage() = 0;
  virtual TGUID GetIdentifiant() = 0;
  virtual TGUID GetIdInterlocuteurOrig() = 0;
  virtual TGUID GetIdInterlocuteurDeclarant() = 0;
  // The caller and exchange id of the local call being run; null and 0 outside calls.
  virtual TGUID GetIdSourceCourante() = 0;
  virtual uint32_t GetIdEchangeCourant() = 0;
  virtual TGUID GetIdCibleNotifications() = 0;
  virtual void SetIdCibleNotifications(const TGUID& AId) = 0;
  virtual TypeInterlocuteurs GetInterlocuteursAccessibles() = 0;
  virtual TypeIdInterlocuteurs GetIdentifiantsImage() = 0;
  virtual TRef<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() = 0;
  // Routes and runs a request; a response, when one is expected, goes back by EnvoyerReponse.
  virtual void RouterEtInvoquer(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                                const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                                const TypeOctets& ADonneesAnnexes) = 0;
  // A response that cannot be routed is lost.
  virtual void EnvoyerReponse(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations, bool AErreur,
                              const TypeOctets& AReponse) = 0;
  virtual void RouterCleCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal, const TypeOctets& ACle) = 0;
  virtual void RouterFinCommunication(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal) = 0;
  virtual bool AutoriserEnvoiNotification(const TGUID& AIdCible, int32_t AAutorisations) = 0;
  virtual TypeOctets SerialiserException(const std::exception& E) = 0;
  // Raises a read error for bytes that hold no exception.
  virtual std::unique_ptr<EExceptionSerialisable> DeserialiserException(const TypeOctets& AOctets) = 0;
  virtual void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                                  const std::string& AMessage) = 0;
  virtual void Bloquer(const TGUID& AIdSource, int32_t ADureeEnMinutes, const std::string& ARaison) = 0;
  virtual bool ProxiesCharges() = 0;
  virtual void ViderNotificationsEnAttente() = 0;
  virtual TypeOctets SerialiserDonneesAnnexes(uint32_t AAutorisations) = 0;
  // Subscribers follow the peers that come and go and may keep a notification from a target.
  virtual void Abonner(TRef<IAbonneInterlocuteur> AAbonne, bool AEnTete = false) = 0;
  virtual void Desabonner(IAbonneInterlocuteur* AAbonne) = 0;
  virtual TypeAbonnesInterlocuteur GetAbonnes() = 0;
  // What this interlocutor may declare to AIntermediaire (nil: everything), each entry with
  // this interlocutor's step appended when AAjouterEtape.
  virtual TypeInfoInterlocuteursConnectes InterlocuteursConnectes(IIntermediaire* AIntermediaire, bool AAjouterEtape) = 0;
  // Routes learnt through AIntermediaire, passed on to the other intermediaries; a key already
  // live through another intermediary is refused when AVerifierCanal.
  virtual void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire,
                                              bool AVerifierCanal) = 0;
  // AIntermediaire nil: whatever the route.
  virtual void RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire) = 0;
  virtual TypeInfoItineraire Itineraire(const TGUID& AId) = 0;
  // The peer's services and notifications loaded into an image; a remote call.
  virtual void ChargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
  virtual void DechargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
  virtual void VerifierContraintesApplicatives() = 0;
};

// Ties two local interlocutors together (each declares to the other what it reaches), or apart.
void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);
void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);
// The first interlocutor reachable from AInterlocuteur that offers one of AFonctions; nil
// when none (the mandatory form raises "Interlocuteur non trouvé.").
TRef<IInterlocuteur> TrouverInterlocuteurConnecte(IInterlocuteur* AInterlocuteur, int32_t AFonctions);
TRef<IInterlocuteur> TrouverInterlocuteurConnecteObligatoire(IInterlocuteur* AInterlocuteur, int32_t AFonctions);

class TInterlocuteur : public TAvecInterfaces<TObjetInterfacable, IInterlocuteur, IAvecGestionDonneesAnnexes> {
public:
  // AConnecteur is asked for IConnecteurInterlocuteur; AIdIsolation, AIdInterlocuteurOrig and
  // AIdInterlocuteurDeclarant null when not given; AFormatSerialisation nil: TFSTout.
  TInterlocuteur(int32_t AFonctions, TRef<IInterface> AConnecteur, std::shared_ptr<const TDocumentXml> AInfoProtection,
                 bool AIsolation, const TGUID& AIdIsolation = {}, TypeClasseFormatSerialisation AFormatSerialisation = nullptr,
                 bool AEstImage = false, const TGUID& AIdInterlocuteurOrig = {}, const TGUID& AIdInterlocuteurDeclarant = {});
  ~TInterlocuteur() override;

  std::string GetDescription() override { return FDescription; }
  void RecevoirDonnees(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                       int32_t AAutorisations, const TypeOctets& ADonnees) override;
  int32_t GetFonctions() override { return FFonctions; }
  std::shared_ptr<const TDocumentXml> GetInfoProtection() override { return FInfoProtection; }
  TypeOctets GetInfoProtectionOctets() override;
  TListeProxiesServicesInvocables& GetListeProxies() override { return FListeProxies; }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateursMultiplesCS() override { return FGestionnaireCS; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) override { FGestionDonneesAnnexes = std::move(AGestion); }
  TRef<IContexteSerialisation> GetContexteSerialisationParent() override { return FContexteSerialisationParent; }
  void SetContexteSerialisationParent(TRef<IContexteSerialisation> AContexte) override;
  TRef<IContexteSerialisation> ContexteSerialisation() override;
  bool EstConnecte() override { return !FTableRoutage.empty(); }
  void SetConnecte(bool AValeur) override;
  TRef<IConnecteurInterlocuteur> GetConnecteur() override { return FEstImage ? nullptr : FConnecteur; }
  bool ConnecteurActif() override { return FConnecteur && FConnecteur->EstActif(); }
  void ActiverConnecteur(bool AValeur) override;
  TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override;
  bool EstImage() override { return FEstImage; }
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TGUID GetIdInterlocuteurOrig() override { return FIdInterlocuteurOrig; }
  TGUID GetIdInterlocuteurDeclarant() override { return FIdInterlocuteurDeclarant; }
  TGUID GetIdSourceCourante() override { return FIdSourceCourante; }
  uint32_t GetIdEchangeCourant() override { return FIdEchangeCourant; }
  TGUID GetIdCibleNotifications() override { return FIdCibleNotifications; }
  void SetIdCibleNotifications(const TGUID& AId) override { FIdCibleNotifications = AId; }
  TypeInterlocuteurs GetInterlocuteursAccessibles() override { return FInterlocuteursAccessibles; }
  TypeIdInterlocuteurs GetIdentifiantsImage() override { return FIdentifiantsImage; }
  TRef<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() override { return FGestionnaireReponses; }
  void RouterEtInvoquer(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                        const TGUID& AGuidService, int32_t AIndiceMethode, const TypeOctets& AParametres,
                        const TypeOctets& ADonneesAnnexes) override;
  void EnvoyerReponse(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations, bool AErreur,
                      const TypeOctets& AReponse) override;
  void RouterCleCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal, const TypeOctets& ACle) override;
  void RouterFinCommunication(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal) override;
  bool AutoriserEnvoiNotification(const TGUID& AIdCible, int32_t AAutorisations) override;
  TypeOctets SerialiserException(const std::exception& E) override;
  std::unique_ptr<EExceptionSerialisable> DeserialiserException(const TypeOctets& AOctets) override;
  void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                          const std::string& AMessage) override;
  void Bloquer(const TGUID& AIdSource, int32_t ADureeEnMinutes, const std::string& ARaison) override;
  bool ProxiesCharges() override { return FEtatProxies == KProxiesCharges; }
  void ViderNotificationsEnAttente() override { FNotificationsEnAttente.clear(); }
  TypeOctets SerialiserDonneesAnnexes(uint32_t AAutorisations) override;
  void Abonner(TRef<IAbonneInterlocuteur> AAbonne, bool AEnTete = false) override;
  void Desabonner(IAbonneInterlocuteur* AAbonne) override;
  TypeAbonnesInterlocuteur GetAbonnes() override { return FAbonnes; }
  TypeInfoInterlocuteursConnectes InterlocuteursConnectes(IIntermediaire* AIntermediaire, bool AAjouterEtape) override;
  void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire,
                                      bool AVerifierCanal) override;
  void RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire) override;
  TypeInfoItineraire Itineraire(const TGUID& AId) override;
  void ChargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
  void DechargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
  void VerifierContraintesApplicatives() override;
  // The first declaration to a newly attached intermediary.
  void DeclarerConnexion(IIntermediaire* AIntermediaire);

  const TypeNotificationsCSEnAttente& NotificationsEnAttente() const { return FNotificationsEnAttente; }

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

  static constexpr uint8_t KProxiesNonCharges = 0;
  static constexpr uint8_t KProxiesEnChargement = 1;
  static constexpr uint8_t KProxiesCharges = 2;

  // Routes set directly, as the declarations of the peers would (subscribers told); adding or
  // replacing one leaves the blockings alone, removing one purges those of sources no longer
  // routed.
  void AjouterRoute(const TGUID& AId, TypeInfoRoutageInterlocuteur AInfo);
  void RetirerRoute(const TGUID& AId);
  const TypeInfoRoutageInterlocuteur* Route(const TGUID& AId) const;
  void PurgerBlocages();
  // The proxies of an image: its queued notifications are delivered, in arrival order, once
  // they are loaded.
  void SetEtatProxies(uint8_t AEtat);
  // Declarations and presence checks.
  void RecevoirDeclaration(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AAutorisations,
                           const TypeOctets& ADonnees);
  void TraiterDeclarationConnexion(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& ADeclarant,
                                   const TypeInfoInterlocuteursConnectesPortable& AInfos);
  void TraiterDeclarationDeconnexion(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& ADeclarant,
                                     const TypeInfoInterlocuteursConnectesPortable& AInfos);
  void TraiterVerificationPresence(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AAutorisations);
  // Made for each remote interlocutor newly declared.
  virtual TRef<IInterlocuteur> CreerImage(const TypeInfoInterlocuteurConnectePortable& AEntree, const TGUID& AIdIsolation,
                                          const TGUID& ADeclarant);

private:
  struct TypeIsolationIntermediaire {
    TRef<IIntermediaire> Intermediaire;
    bool SansFiltre = false;
    std::vector<TGUID> Isolations;
  };
  std::vector<TypeIsolationIntermediaire> IsolationsParIntermediaire(IIntermediaire* AExclu) const;
  bool PasseIsolation(const TypeIsolationIntermediaire& AListe, const TGUID& AIdIsolation) const;
  void Declarer(IIntermediaire* AIntermediaire, const TypeInfoInterlocuteursConnectesPortable& AInfos, uint32_t AAutorisations);
  // Sends AInfos through AIntermediaire as this interlocutor's news: to a local interlocutor
  // directly, to another intermediary as a declaration of AAutorisations.
  void Transmettre(IIntermediaire* AIntermediaire, TypeInfoInterlocuteursConnectes AInfos, bool AAjout);
  void NotifierAbonnes();
  IInterlocuteur* CibleDe(const TypeInfoRoutageInterlocuteur& ARoute) { return ARoute.Cible ? ARoute.Cible.Get() : Soi(); }

  IInterlocuteur* Soi() { return this; }
  // A message from a peer must name a source routed through the intermediary it came by.
  bool SourceAdmise(IIntermediaire* ASource, const TGUID& AIdSource) const;
  void RepondreRoutageImpossible(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                 int32_t AAutorisations, const ERoutageImpossible& E);
  void RecevoirRequete(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                       int32_t AAutorisations, const TypeOctets& ADonnees);
  void InvoquerLocalement(const TGUID& AIdSource, uint32_t AIdEchange, int32_t AAutorisations, const TGUID& AGuidService,
                          int32_t AIndiceMethode, const TypeOctets& AParametres, const TypeOctets& ADonneesAnnexes, TypeOctets& AReponse,
                          bool& AEnvoyer);
  void LivrerNotification(const TypeNotificationCSEnAttente& ANotification);
  // ACle nil: the end of the channel AIdCanal.
  void RouterMessageCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdCanal, const TypeOctets* ACle);
  void LivrerReponseLocale(uint32_t AIdEchange, int32_t AAutorisations, bool AErreur, const TypeOctets& AReponse);
  void VerifierBlocage(const TGUID& AIdSource);
  void RecalculerAccessibles();
  void VerifierConnecte() const;
  [[noreturn]] static void LeverRoutageImpossible(const char* AFormat, const TGUID& AId, bool ASilencieux);

  int32_t FFonctions;
  TRef<IConnecteurInterlocuteur> FConnecteur;
  std::shared_ptr<const TDocumentXml> FInfoProtection;
  TypeOctets FInfoProtectionOctets;
  bool FEstImage;
  bool FIsolation;
  TGUID FIdIsolation;
  TypeClasseFormatSerialisation FFormatSerialisation;
  TListeProxiesServicesInvocables FListeProxies;
  TGestionnaireInvocateursMultiplesCS FGestionnaireCS;
  TRef<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiant;
  TGUID FIdInterlocuteurOrig;
  TGUID FIdInterlocuteurDeclarant;
  TGUID FIdSourceCourante;
  TGUID FIdCibleNotifications;
  std::string FDescription;
  uint8_t FEtatProxies;
  TypeNotificationsCSEnAttente FNotificationsEnAttente;
  TRef<IContexteSerialisation> FContexteSerialisationParent;
  TRef<IContexteSerialisation> FContexteSerialisation;
  std::unordered_map<TGUID, TypeInfoRoutageInterlocuteur, HachageGuid> FTableRoutage;
  TypeInterlocuteurs FInterlocuteursAccessibles;
  TypeIdInterlocuteurs FIdentifiantsImage;
  TypeInterlocuteurs FAccessiblesNotifies;
  TypeIdInterlocuteurs FIdentifiantsImageNotifies;
  TRef<IGestionnaireReponsesServicesInvocables> FGestionnaireReponses;
  std::vector<TRef<IAbonneInterlocuteur>> FAbonnes;
  uint32_t FIdEchangeCourant = 0;
  TypeBlocagesInterlocuteur FBlocages;
};

}  // namespace qv
