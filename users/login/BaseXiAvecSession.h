// A base whose operations run in a user session: it reads the caller's session through
// the session manager's accessor and tells the session manager the events that concern
// open sessions (a base being loaded lets the fillers that waited for it run). The users
// base and the planning bases derive from it.
#pragma once

#include <cstdint>

#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"
#include "model/records/BaseXi.h"

namespace qv {

QV_DECLARER_EXCEPTION(EExceptionDroitsInsuffisants, Exception);

// One user's session on the server, as the session manager keeps it.
struct ISessionUtilisateur : IInterface {
  QV_INTERFACE("{BC8DD59B-EBCD-4202-9AAC-9C1066F829DE}");
};

// The session current on the main thread: the caller's during a remote call, nil between calls.
struct IAccesseurLectureSessionCourante : IInterface {
  QV_INTERFACE("{47E6822A-46D9-41DC-AEC0-2C0C334036DF}");
  virtual TRef<ISessionUtilisateur> SessionCourante() = 0;
};

enum TypeEvenementImpactantSession : uint8_t { EIS_ChargementBase };

// What the session manager hears from the bases.
struct INotifieurEventImpactantSession : IInterface {
  QV_INTERFACE("{6480D7F0-F78F-4F31-B660-DF8600D6B2BF}");
  virtual void SurEvenementImpactantSessions(TypeEvenementImpactantSession AEvenement) = 0;
};

// The functional rights of the session on a base (a yes or no per right), registered in
// the base's extensions.
struct IGestionDroitsFonctionnelsBase : IInterface {
  QV_INTERFACE("{5F559832-DDC8-4E52-B5C5-95DF1D5A19F8}");
};

class TBaseXiAvecSession : public TBaseXi {
  QV_CLASSE(TBaseXiAvecSession, TBaseXi)
  // Both may be nil: a base without sessions (a test, a tool) has no current session and
  // tells nobody.
  TBaseXiAvecSession(int32_t AValeur, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
                     TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession);

  // Nil outside a session.
  TRef<ISessionUtilisateur> SessionCourante() const;
  const TRef<IAccesseurLectureSessionCourante>& AccesseurSessionCourante() const { return FAccesseurSessionCourante; }
  const TRef<INotifieurEventImpactantSession>& NotifieurEventImpactantSession() const {
    return FNotifieurEventImpactantSession;
  }

  // A base put in service (a non-zero mode) is announced to the session manager.
  void SetModeBase(int32_t AMode) override;

  // Raises EExceptionDroitsInsuffisants "Droits insuffisants" when ADroit is false.
  static void VerifierDroit(bool ADroit);

private:
  TRef<IAccesseurLectureSessionCourante> FAccesseurSessionCourante;
  TRef<INotifieurEventImpactantSession> FNotifieurEventImpactantSession;
};

}  // namespace qv
