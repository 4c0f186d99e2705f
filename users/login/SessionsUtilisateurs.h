// What the server needs of the sessions of its users and of the messages it shows them: a
// session by its GUID or by its interlocutor, the current session and its save and restore,
// the display list, the session notifications, the server messages, the rights and client
// information a session holds in its two extension dictionaries, and the base of the
// invocable services bound to the caller's session. TGestionSessionsServeur is the least
// session manager until login and sessions exist; everything here is replaceable by them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <functional>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/base/Fichiers.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "users/login/BaseXiAvecSession.h"
#include "users/login/Qui.h"

namespace qv {

// The identity of a session: its GUID (a bearer token, never written as it is) and the
// interlocutor it was opened by.
struct IIdentiteSessionUtilisateur : IInterface {
  QV_INTERFACE("{A61E3C94-7B28-4F05-9D1A-3E6C8B2F0D57}");
  virtual TGUID GetIdSession() = 0;
  virtual TGUID GetIdInterlocuteur() = 0;
};

// The two extension dictionaries of a session: the session's own (rank 0: the client's
// information and disconnection callback) and its base's (rank 1).
struct IExtensionsSession : IInterface {
  QV_INTERFACE("{3E7B1C90-5A2D-4F86-9C41-D8E6A0B2F375}");
  virtual TDictionnaireExtensions& Extensions(int32_t ARang) = 0;
};

// The business-administration rights of a session's user.
inline constexpr uint32_t KDroitAdministrationMetier = 0x1000001;
struct IDroitsAdministrationMetier : IInterface {
  QV_INTERFACE("{6D2A9E14-B7C3-4058-A1F6-0E4C8B3D7A92}");
  virtual bool ADroit(uint32_t ACode) = 0;
};

// What a desktop client said of itself when it logged in.
struct IInformationsSessionClientExecutable : IInterface {
  QV_INTERFACE("{9F4C0A27-3E81-4B6D-8D59-71A2E5C3B0F8}");
  virtual TypeVersion GetVersion() = 0;
  virtual TypeProduitVexorSystemes GetProduit() = 0;
  virtual TypeGenreApplicationVexor GetGenreApplication() = 0;
};

QV_ENUMERATION(TypeFiltreAffSession, FAS_ClientExecutable, FAS_ClientHttp)
using TypeFiltresAffSession = TEnsembleDe<TypeFiltreAffSession>;

// One session as the administration lists it.
struct TypeAffichageSession {
  TGUID IdSession;
  TGUID IdInterlocuteur;
  uint32_t IdentUtilisateur = 0;
  bool ConnexionDirecte = true;
  TGUID IdentifiantPasserelle;
  TDateTime HeureCreation = 0;
  std::string NomPoste;
  std::string NomEspace;
  TypeProduitVexorSystemes GenreProduit = PVX_QV;
  TypeGenreApplicationVexor GenreApplication = GAV_Client;
  std::string StrVersion;
  TypeStatutConnexion Statut = TypeStatutConnexion::AutoriseModif;
  uint8_t GenreIndividuGUC = 0;
  std::string StrIdentite;
  // A web session (listed under FAS_ClientHttp) rather than a desktop one.
  bool ClientHttp = false;
};

struct INotifSession : IInterface {
  QV_INTERFACE("{2C8B5E13-9F64-4A7D-B3E0-6D1F9A4C7E28}");
  virtual void NouvelleSession(ISessionUtilisateur* ASession) = 0;
  virtual void ChangementSessionCourante(ISessionUtilisateur* ASession) = 0;
  virtual void FermetureSession(ISessionUtilisateur* ASession) = 0;
};

struct INotifieurChangementSession : IInterface {
  QV_INTERFACE("{7D3A9F02-4E61-4B8C-A5D7-0F2E8C6B3A91}");
  virtual void AjouterAbonne(INotifSession* AAbonne) = 0;
  virtual void RetirerAbonne(INotifSession* AAbonne) = 0;
};

struct IGestionSessionsUtilisateurs : IInterface {
  QV_INTERFACE("{C4F09B7E-1A35-4D62-8E9B-7A5D2C0F3E14}");
  // Nil when no session has that GUID.
  virtual TRef<ISessionUtilisateur> Session(const TGUID& AIdSession) = 0;
  // Whether a session has that GUID, without taking a reference to it.
  virtual bool SessionExiste(const TGUID& AIdSession) = 0;
  virtual TRef<ISessionUtilisateur> SessionCourante() = 0;
  virtual void SetSessionCourante(TRef<ISessionUtilisateur> ASession) = 0;
  // The session opened by that interlocutor; nil when none.
  virtual TRef<ISessionUtilisateur> SessionDInterlocuteur(const TGUID& AIdInterlocuteur) = 0;
  // The sessions the filter selects, in order of opening.
  virtual std::vector<TypeAffichageSession> ListeAffichage(TypeFiltresAffSession AFiltres) = 0;
};

// The current session put back when the object goes, whatever happened meanwhile.
class TContexteSessionCourante {
public:
  explicit TContexteSessionCourante(IGestionSessionsUtilisateurs& AGestion)
      : FGestion(AGestion), FSauvee(AGestion.SessionCourante()) {}
  ~TContexteSessionCourante() { FGestion.SetSessionCourante(FSauvee); }
  TContexteSessionCourante(const TContexteSessionCourante&) = delete;
  TContexteSessionCourante& operator=(const TContexteSessionCourante&) = delete;

private:
  IGestionSessionsUtilisateurs& FGestion;
  TRef<ISessionUtilisateur> FSauvee;
};

// Messages shown to whoever watches the server (the console, the journal).
QV_INTERFACE_INVOCABLE(INotificationMessagesServeur, "{5E2D8A71-C3B9-4F06-8A14-D9E7B2C5F083}",
                       (void, SurAjoutMessage, (const std::string&, AMessage), (const std::string&, ATitre),
                        (bool, AFormatHTML)));

struct INotifieurMessagesServeur : IInterface {
  QV_INTERFACE("{9B4E6C28-D07A-4153-BE82-4F1A3D9C6E75}");
  virtual TRef<IInvocateurMultiple<INotificationMessagesServeur>> GetInvocateur() = 0;
};

class TNotifieurMessagesServeur : public TAvecInterfaces<TObjetInterfacable, INotifieurMessagesServeur> {
public:
  TNotifieurMessagesServeur()
      : TAvecInterfaces(true), FInvocateur(TInvocateurMultiple::Creer<INotificationMessagesServeur>(geiPoursuivre)) {}
  TRef<IInvocateurMultiple<INotificationMessagesServeur>> GetInvocateur() override { return FInvocateur; }

private:
  TRef<IInvocateurMultiple<INotificationMessagesServeur>> FInvocateur;
};

class TSessionServeur : public TAvecInterfaces<TObjetInterfacable, ISessionUtilisateur, IIdentiteSessionUtilisateur,
                                               IQuiSessionUtilisateur, IExtensionsSession> {
public:
  // AQui may be nil (no caller identity); the session owns it.
  TSessionServeur(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TQui* AQui)
      : TAvecInterfaces(true), FIdSession(AIdSession), FIdInterlocuteur(AIdInterlocuteur), FQui(AQui) {
    Affichage.IdSession = AIdSession;
    Affichage.IdInterlocuteur = AIdInterlocuteur;
  }
  TGUID GetIdSession() override { return FIdSession; }
  TGUID GetIdInterlocuteur() override { return FIdInterlocuteur; }
  TQui* Qui() override { return FQui.get(); }
  TDictionnaireExtensions& Extensions(int32_t ARang) override { return ARang == 0 ? FExtensions : FExtensionsBase; }

  // What the administration sees of it.
  TypeAffichageSession Affichage;

private:
  TGUID FIdSession;
  TGUID FIdInterlocuteur;
  std::unique_ptr<TQui, TLibererObjet> FQui;
  TDictionnaireExtensions FExtensions;
  TDictionnaireExtensions FExtensionsBase;
};

class TGestionSessionsServeur
    : public TAvecInterfaces<TObjetInterfacable, IGestionSessionsUtilisateurs, INotifieurChangementSession> {
public:
  TGestionSessionsServeur() : TAvecInterfaces(true) {}

  // A user's session when ANumeroUtilisateur is not 0, else one without caller identity.
  TRef<ISessionUtilisateur> Ouvrir(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, uint32_t ANumeroUtilisateur);
  // The subscribers are told before the session is forgotten.
  void Fermer(const TGUID& AIdSession);
  // Forgets the session without telling anyone (a session lost without notice).
  void Oublier(const TGUID& AIdSession) { FSessions.erase(AIdSession); }

  TRef<ISessionUtilisateur> Session(const TGUID& AIdSession) override;
  bool SessionExiste(const TGUID& AIdSession) override { return FSessions.contains(AIdSession); }
  TRef<ISessionUtilisateur> SessionCourante() override { return FCourante; }
  void SetSessionCourante(TRef<ISessionUtilisateur> ASession) override { FCourante = std::move(ASession); }
  TRef<ISessionUtilisateur> SessionDInterlocuteur(const TGUID& AIdInterlocuteur) override;
  std::vector<TypeAffichageSession> ListeAffichage(TypeFiltresAffSession AFiltres) override;
  void AjouterAbonne(INotifSession* AAbonne) override;
  void RetirerAbonne(INotifSession* AAbonne) override;

private:
  std::unordered_map<TGUID, TRef<ISessionUtilisateur>, HachageGuid> FSessions;
  // The session GUIDs in order of opening.
  std::vector<TGUID> FOrdre;
  std::vector<TRef<INotifSession>> FAbonnes;
  TRef<ISessionUtilisateur> FCourante;
};

// The caller of the call being served: the interlocutor that sent it.
using TypeAppelantCourant = std::function<TGUID()>;

// Base of the invocable services bound to the caller's session.
class TServiceInvocableAvecSession : public TServiceInvocable {
public:
  TServiceInvocableAvecSession(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                               TypeAppelantCourant AAppelant)
      : TServiceInvocable(AListeProxies), FSessions(std::move(ASessions)), FAppelant(std::move(AAppelant)) {}

protected:
  TGUID IdAppelant() const { return FAppelant ? FAppelant() : TGUID{}; }
  // Nil when the caller opened no session.
  TRef<ISessionUtilisateur> SessionAppelant() const;
  // Raises "Droits insuffisants" when the caller opened no session.
  TRef<ISessionUtilisateur> SessionObligatoire() const;
  // The extension of the caller's session, looked up in its base's dictionary then in its
  // own; nil when absent.
  TRef<IInterface> ExtensionSession(const TGUID& AGuid) const;
  template <class I>
  TRef<I> ExtensionSession() const {
    return Interroger<I>(ExtensionSession(I::IID));
  }
  // Raises "Droits insuffisants" unless the caller's session holds business-administration
  // rights granting 0x1000001.
  void VerifierDroitAdministrationMetier() const;
  IGestionSessionsUtilisateurs* Sessions() const { return FSessions.Get(); }

private:
  TRef<IGestionSessionsUtilisateurs> FSessions;
  TypeAppelantCourant FAppelant;
};

}  // namespace qv
