// What the server runtime needs of the sessions of its users and of the messages it shows
// them: a session by its GUID, the current session and its save and restore, the session
// notifications, and the server messages. TGestionSessionsServeur is the least session
// manager until login and sessions exist.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/ObjetInterfacable.h"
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

class TSessionServeur
    : public TAvecInterfaces<TObjetInterfacable, ISessionUtilisateur, IIdentiteSessionUtilisateur, IQuiSessionUtilisateur> {
public:
  // AQui may be nil (no caller identity); the session owns it.
  TSessionServeur(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TQui* AQui)
      : TAvecInterfaces(true), FIdSession(AIdSession), FIdInterlocuteur(AIdInterlocuteur), FQui(AQui) {}
  TGUID GetIdSession() override { return FIdSession; }
  TGUID GetIdInterlocuteur() override { return FIdInterlocuteur; }
  TQui* Qui() override { return FQui.get(); }

private:
  TGUID FIdSession;
  TGUID FIdInterlocuteur;
  std::unique_ptr<TQui, TLibererObjet> FQui;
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
  void AjouterAbonne(INotifSession* AAbonne) override;
  void RetirerAbonne(INotifSession* AAbonne) override;

private:
  std::unordered_map<TGUID, TRef<ISessionUtilisateur>, HachageGuid> FSessions;
  std::vector<TRef<INotifSession>> FAbonnes;
  TRef<ISessionUtilisateur> FCourante;
};

}  // namespace qv
