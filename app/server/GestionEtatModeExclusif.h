// Exclusive use of the published base: one desktop client may work alone on it; when it
// releases its exclusive use after validating its changes, the other clients on the published
// base are locked until each confirms it received the base again. The state manager keeps one
// entry per client session and derives the server-wide state from them, raises the
// application's events and tells the clients through their callbacks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "users/login/BaseXiAvecSession.h"
#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/Enumeration.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/EvenementModeExclusif.h"

namespace qv {

QV_ENUMERATION(TypeAbonnementChangementModeExclusif, ACME_ModeExclusif, ACME_ModeExclusifNonFiltre, ACME_Verrou,
               ACME_VerrouNonFiltre, ACME_VerrouNotifications)
// Bit i is value i.
using TypeAbonnementsChangementModeExclusif = uint8_t;

// The application's events, fetched from its multicast manager.
struct TEvenementChangementModeExclusifNonFiltre
    : TypeMethode<void(bool, TypeGenreApplicationVexor, bool, const TGUID&, TypeActionExclusive, const TGUID&, uint32_t, bool, bool)> {};
struct TEvenementChangementVerrouModeExclusif : TypeMethode<void(bool, TypeGenreApplicationVexor, const TGUID&)> {};
struct TEvenementChangementVerrouModeExclusifNonFiltre : TypeMethode<void(bool, TypeGenreApplicationVexor, const TGUID&, bool)> {};
struct TEvenementChangementVerrouNotificationsAppliME : TypeMethode<void(bool, bool, bool)> {};
struct TEvenementAvantChangementModeExclusifClient : TypeMethode<void(bool, uint32_t)> {};

// Implemented by the client, called through its proxy.
QV_INTERFACE_INVOCABLE(ICallbackGestionModeExclusif, "{46CB9DBB-A0FA-4315-9B91-FFB24654154E}",
                       (void, SignalerChangementModeExclusif, (TypeGenreApplicationVexor, AGenreApplication),
                        (const TGUID&, AIdInterlocuteurCible), (bool, AModeExclusif), (bool, AModifsValidees),
                        (TypeActionExclusive, AAction), (const TGUID&, AIdInterlocuteurDemandeur),
                        (uint32_t, AIdentUtilisateurDemandeur)),
                       (void, SignalerChangementVerrouModeExclusif, (TypeGenreApplicationVexor, AGenreApplication),
                        (const TGUID&, AIdInterlocuteurCible), (bool, aVerrouModeExclusif)),
                       (void, SignalerDesinteretChangementModeExclusif));

// Raised around the application of a base-file flow to a loaded base.
QV_INTERFACE_INVOCABLE(IAbonneOperationBaseMEServeur, "{C786524A-0C68-4C43-A8AF-FCAE6619529F}",
                       (void, SurDebutOperationBaseValidee), (void, SurFinOperationBaseValidee));

using TypeCallbacksModeExclusif = std::vector<TRef<ICallbackGestionModeExclusif>>;

struct IManipulationEtatModeExclusif : IInterface {
  QV_INTERFACE("{FE9833B7-E6DB-4998-92D9-3CCF50C0B12D}");
  virtual bool ChangerModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteur,
                                   const TGUID& AIdInterlocuteurCible) = 0;
  virtual bool ChangerVerrouModeExclusif(bool AVerrou, TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) = 0;
  // Has no effect in this system.
  virtual void OperationSansEffet() = 0;
  virtual void SetActionModeExclusif(TypeActionExclusive AAction) = 0;
  virtual void SetModificationsValidees(bool AValue) = 0;
  virtual void SetIdInterlocuteurDemandeur(const TGUID& AId) = 0;
  virtual void SetIdentUtilisateurDemandeur(uint32_t AIdent) = 0;
  // The holder (not owned) keeps the server locked until it is taken out.
  virtual void AjouterDetenteurVerrou(const void* AObjet) = 0;
  virtual void RetirerDetenteurVerrou(const void* AObjet) = 0;
};

struct IConsultationEtatModeExclusifServeur : IInterface {
  QV_INTERFACE("{54A3D379-FBAB-408F-8C66-9D1481569E77}");
  virtual void EnregistrerClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                 TRef<ICallbackGestionModeExclusif> ACallback) = 0;
};

struct IGestionModeExclusifServeur : IInterface {
  QV_INTERFACE("{4A744D0C-ADC7-431C-A7F9-5D5CD8F1E2D1}");
  virtual void NotifierChangementModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AModeExclusif,
                                              bool AModificationsValidees, TypeActionExclusive AAction,
                                              const TGUID& AIdInterlocuteurDemandeur, uint32_t AIdentUtilisateurDemandeur,
                                              TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) = 0;
  virtual void NotifierChangementVerrouModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                                    TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) = 0;
};

// Which base each remote client works on, as the server information service learns it.
struct IAbonneChangementGenreBaseDemandee : IInterface {
  QV_INTERFACE("{DB04664B-4442-4265-8703-F36390CB394A}");
  virtual void SurChangementGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre,
                                              const std::string& ANomBase) = 0;
};

struct IInfosGenreBaseInterlocuteurDistant : IInterface {
  QV_INTERFACE("{76F3C8D6-9224-46F6-919E-C49C669B2B9E}");
  virtual void AjouterAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) = 0;
  virtual void RetirerAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) = 0;
  // Records the base the interlocutor works on and tells the subscribers (even when nothing
  // changed).
  virtual void SetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre, const std::string& ANomBase) = 0;
  // GBD_Nul and an empty name for an interlocutor without a record.
  virtual void GetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee& AGenre, std::string& ANomBase) = 0;
};

struct IInterlocuteur;

// Which base each remote client interlocutor asked to work on, one record per interlocutor in
// order of first declaration; a record goes with its interlocutor, without telling anyone.
class TInfosGenreBaseInterlocuteurDistant : public TAvecInterfaces<TObjetInterfacable, IInfosGenreBaseInterlocuteurDistant> {
public:
  // AInterlocuteur, when given, is followed for the interlocutors that go.
  explicit TInfosGenreBaseInterlocuteurDistant(IInterlocuteur* AInterlocuteur = nullptr);
  ~TInfosGenreBaseInterlocuteurDistant() override;
  void AjouterAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) override;
  void RetirerAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) override;
  void SetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre, const std::string& ANomBase) override;
  void GetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee& AGenre, std::string& ANomBase) override;
  // The interlocutor is gone: its record is dropped.
  void SurSuppressionInterlocuteur(const TGUID& AIdInterlocuteur);
  size_t NombreEnregistrements() const { return FEnregistrements.size(); }

private:
  struct TypeInfosGenreBaseDemandee {
    TGUID IdInterlocuteurLogin;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    std::string StrNomBase;
  };
  std::vector<TypeInfosGenreBaseDemandee> FEnregistrements;
  std::vector<TRef<IAbonneChangementGenreBaseDemandee>> FAbonnes;
  IInterlocuteur* FInterlocuteur;  // not counted: it outlives the server's components
  TRef<IInterface> FAbonneInterlocuteur;
};

class TGestionEtatModeExclusif;

// Base of the components that follow the exclusive-mode events: each kind present in the set
// has its handler subscribed by the state manager; the destructor takes them out.
class TAbonneChangementModeExclusif : public TObjet {
public:
  TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                                TypeAbonnementsChangementModeExclusif ATypeAbonnements)
      : FGestionnaireEvenements(AGestionnaireEvenements), FTypeAbonnements(ATypeAbonnements) {}
  ~TAbonneChangementModeExclusif() override { Basculer(false); }

  virtual void SurChangementModeExclusif(bool, TypeGenreApplicationVexor, bool, TypeActionExclusive, const TGUID&, uint32_t) {}
  virtual void SurChangementModeExclusifNonFiltre(bool, TypeGenreApplicationVexor, bool, const TGUID&, TypeActionExclusive,
                                                  const TGUID&, uint32_t, bool, bool) {}
  virtual void SurChangementVerrouModeExclusif(bool, TypeGenreApplicationVexor, const TGUID&) {}
  virtual void SurChangementVerrouModeExclusifNonFiltre(bool, TypeGenreApplicationVexor, const TGUID&, bool) {}
  virtual void SurChangementVerrouNotificationsAppliME(bool, bool, bool) {}

  void Abonner() { Basculer(true); }
  // The manager the subscriber belongs to (it owns the subscriber, so holds no count).
  IConsultationEtatModeExclusif* FConsultationEtatModeExclusif = nullptr;

protected:
  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  TypeAbonnementsChangementModeExclusif FTypeAbonnements;

private:
  // Subscribes (or takes back) the handler of each kind in the set.
  void Basculer(bool AAbonner);
};

class TGestionEtatModeExclusif
    : public TAvecInterfaces<TObjetInterfacable, IManipulationEtatModeExclusif, IConsultationEtatModeExclusif> {
public:
  // AGenreGestionnaire: 1 on the server (no server-wide change while locked), 0 plain, other
  // values refuse every server-wide change. The subscribers become the manager's.
  TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                           std::vector<TAbonneChangementModeExclusif*> AAbonnes, bool ANotificationsVerrouillees,
                           uint8_t AGenreGestionnaire);
  ~TGestionEtatModeExclusif() override;

  // IManipulationEtatModeExclusif
  bool ChangerModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteur,
                           const TGUID& AIdInterlocuteurCible) override;
  bool ChangerVerrouModeExclusif(bool AVerrou, TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) override;
  void OperationSansEffet() override {}
  void SetActionModeExclusif(TypeActionExclusive AAction) override { FActionModeExclusif = AAction; }
  void SetModificationsValidees(bool AValue) override { FModificationsValidees = AValue; }
  void SetIdInterlocuteurDemandeur(const TGUID& AId) override { FIdInterlocuteurDemandeur = AId; }
  void SetIdentUtilisateurDemandeur(uint32_t AIdent) override { FIdentUtilisateurDemandeur = AIdent; }
  void AjouterDetenteurVerrou(const void*) override {}
  void RetirerDetenteurVerrou(const void*) override {}

  // IConsultationEtatModeExclusif
  bool GetModeExclusifServeur() override { return FModeExclusif; }
  bool GetModeExclusifClients(const TGUID&) override { return false; }
  bool GetModeExclusifClient() override { return false; }
  bool GetVerrouModeExclusifServeur() override { return FVerrouModeExclusif; }
  bool GetVerrouModeExclusifClients(const TGUID&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return false; }
  TypeActionExclusive GetActionModeExclusif() override { return FActionModeExclusif; }
  bool GetModificationsValidees() override { return FModificationsValidees; }
  TGUID GetIdInterlocuteurDemandeur() override { return FIdInterlocuteurDemandeur; }
  uint32_t GetIdentUtilisateurDemandeur() override { return FIdentUtilisateurDemandeur; }
  void ViderAbonnes() override;
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override;

protected:
  virtual bool ChangerModeExclusifClient(bool AModeExclusif, const TGUID& AIdInterlocuteur) = 0;
  virtual bool ChangerVerrouClient(bool AVerrou, const TGUID& AIdInterlocuteur) = 0;
  virtual TypeCallbacksModeExclusif CallbacksANotifier(bool /*AFiltre*/, const TGUID& /*ACible*/) { return {}; }
  virtual void NotifierModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AMode,
                                           TypeGenreApplicationVexor AGenre, const TGUID& ACible);
  virtual void NotifierVerrouModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                                 TypeGenreApplicationVexor AGenre, const TGUID& ACible);
  virtual void SurNotificationsDeverrouillees() {}
  bool ChangerModeExclusifServeur(bool AMode);

  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  bool FModeExclusif = false;
  bool FVerrouModeExclusif = false;
  TypeActionExclusive FActionModeExclusif = AE_ChangementManuelMode;
  bool FModificationsValidees = false;
  TGUID FIdInterlocuteurDemandeur;
  uint32_t FIdentUtilisateurDemandeur = 0;

private:
  std::vector<TAbonneChangementModeExclusif*> FAbonnes;  // owned
  uint8_t FVerrouNotifications = 0;
  uint8_t FGenreGestionnaire;
};

class TGestionEtatModeExclusifServeur : public TAvecInterfaces<TGestionEtatModeExclusif, IConsultationEtatModeExclusifServeur> {
public:
  struct TypeEtatModeExclusif {
    TGUID IDInterlocuteur;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    bool ModeExclusif = false;
    bool VerrouModeExclusif = false;
    TDateTime DateMiseVerrouModeExclusif = 0;
    uint32_t IdentUtilisateur = 0;
    TRef<ICallbackGestionModeExclusif> Callback;
  };

  TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                                  std::vector<TAbonneChangementModeExclusif*> AAbonnes,
                                  TRef<IInfosGenreBaseInterlocuteurDistant> AInfosGenreBase,
                                  TRef<IGestionSessionsUtilisateurs> AGestionSessions,
                                  TRef<INotifieurChangementSession> ANotifieurSessions);
  ~TGestionEtatModeExclusifServeur() override;

  void EnregistrerClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                         TRef<ICallbackGestionModeExclusif> ACallback) override;
  bool GetModeExclusifClients(const TGUID& AIdSession) override;
  bool GetVerrouModeExclusifClients(const TGUID& AIdSession) override;
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime ADateLimite) override;
  void AjouterDetenteurVerrou(const void* AObjet) override;
  void RetirerDetenteurVerrou(const void* AObjet) override;

  void SurChangementGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre);
  void RetirerSession(const TGUID& AIdSession);
  int32_t NombreClients() const { return static_cast<int32_t>(FClients.size()); }

protected:
  bool ChangerModeExclusifClient(bool AModeExclusif, const TGUID& AIdInterlocuteur) override;
  bool ChangerVerrouClient(bool AVerrou, const TGUID& AIdInterlocuteur) override;
  TypeCallbacksModeExclusif CallbacksANotifier(bool AFiltre, const TGUID& ACible) override;
  void NotifierModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AMode, TypeGenreApplicationVexor AGenre,
                                   const TGUID& ACible) override;
  void NotifierVerrouModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                         TypeGenreApplicationVexor AGenre, const TGUID& ACible) override;

private:
  using TClients = std::unordered_map<TGUID, TypeEtatModeExclusif, HachageGuid>;
  bool RecalculerEtatServeur(bool AMode, bool AVerrou);
  // The entry of that interlocutor (the last one met), or none.
  TClients::iterator ChercherInterlocuteur(const TGUID& AIdInterlocuteur);

  TClients FClients;
  std::vector<const void*> FDetenteursVerrou;
  TRef<IInfosGenreBaseInterlocuteurDistant> FInfosGenreBase;
  TRef<IGestionSessionsUtilisateurs> FGestionSessions;
  TRef<INotifieurChangementSession> FNotifieurSessions;
  TRef<IAbonneChangementGenreBaseDemandee> FAbonneGenreBase;
  TRef<INotifSession> FAbonneSession;
};

class TGestionModeExclusifServeur : public TAvecInterfaces<TObjetInterfacable, IGestionModeExclusifServeur> {
public:
  explicit TGestionModeExclusifServeur(TRef<IJournalException> AJournalException)
      : TAvecInterfaces(true), FJournalException(std::move(AJournalException)) {}
  void NotifierChangementModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AModeExclusif,
                                      bool AModificationsValidees, TypeActionExclusive AAction,
                                      const TGUID& AIdInterlocuteurDemandeur, uint32_t AIdentUtilisateurDemandeur,
                                      TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) override;
  void NotifierChangementVerrouModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                            TypeGenreApplicationVexor AGenre, const TGUID& AIdInterlocuteurCible) override;

private:
  TRef<IJournalException> FJournalException;
};

// How a published base follows the server-wide exclusive mode: its tables and parameter sets
// refuse modifications while the mode is in force, except during a validated base operation;
// the hook runs after each server-wide change.
class TGestionChangementsModeExclusifSurBasePubliee : public TAvecInterfaces<TObjetInterfacable, IAbonneOperationBaseMEServeur> {
public:
  TGestionChangementsModeExclusifSurBasePubliee(TBaseXi* ABaseXi, TZurUriz* AZurUriz,
                                                TRef<IConsultationEtatModeExclusif> AConsultation,
                                                TGestionnaireInvocateursMultiples& AGestionGlobaleEvenements,
                                                TRef<IJournalException> AJournalException);
  ~TGestionChangementsModeExclusifSurBasePubliee() override;

  void SurDebutOperationBaseValidee() override;
  void SurFinOperationBaseValidee() override;
  bool RefusEnPlace() const { return FRefusEnPlace; }

protected:
  virtual void SurChangementModeExclusifServeur(bool /*AModeExclusif*/, bool /*AModificationsValidees*/) {}
  TBaseXi* FBaseXi;

private:
  void SurChangementModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre, bool AModificationsValidees,
                                 TypeActionExclusive, const TGUID&, uint32_t);
  void PoserRefus(bool APoser);

  TZurUriz* FZurUriz;
  TRef<IConsultationEtatModeExclusif> FConsultation;
  TGestionnaireInvocateursMultiples& FEvenements;
  TRef<IJournalException> FJournalException;
  bool FRefusEnPlace = false;
};

// The product's reaction: exclusive mode ended without validated changes, the base's
// administered users are synchronised again with the users base.
class TGestionChangementsModeExclusifSurBasePublieeQV : public TGestionChangementsModeExclusifSurBasePubliee {
public:
  using TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee;

protected:
  void SurChangementModeExclusifServeur(bool AModeExclusif, bool AModificationsValidees) override;
};

}  // namespace qv
