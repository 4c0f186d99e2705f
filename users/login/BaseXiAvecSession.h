// What every base, service and call finds of the caller's session: the bases that sessions
// use read the current session through the manager's accessor and announce the events that
// concern sessions; the invocable services find the caller's session and its rights objects,
// open one transaction per operation and refuse a missing right with "Droits insuffisants".
#pragma once

#include <cstdint>

#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"
#include "model/records/BaseXi.h"
#include "users/login/GestionSessionsUtilisateurs.h"
#include "users/login/QuiUTI.h"

namespace qv {

// The functional rights of the session on a base, registered in the session's extensions.
struct IGestionDroitsFonctionnelsBase : IInterface {
  QV_INTERFACE("{5F559832-DDC8-4E52-B5C5-95DF1D5A19F8}");
};

// Raises EExceptionDroitsInsuffisants "Droits insuffisants" when ADroit is false.
void VerifierDroit(bool ADroit);

class TBaseXiAvecSession : public TBaseXi {
  QV_CLASSE(TBaseXiAvecSession, TBaseXi)
  // Both may be nil: a base without sessions (a tool, a test) has no current session and
  // tells nobody.
  TBaseXiAvecSession(int32_t AParametreBase, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
                     TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession);

  // Nil outside a call.
  TRef<ISessionUtilisateur> SessionCourante() const;
  // The caller; requires a current session.
  TQui* QuiCourant() const;
  TDictionnaireExtensions& ExtensionsSessionCourante() const;
  void AjouterExtensionTemporaire(const TGUID& AGuid, TRef<IInterface> AExtension);
  void SupprimerExtensionTemporaire(const TGUID& AGuid);
  TypeContexteImpersonnalisation EntrerSectionImpersonnalisationEnTantQueApp();
  TypeContexteImpersonnalisation EntrerSectionImpersonnalisationEnTantQueClientLocale();
  void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte);

  const TRef<IAccesseurLectureSessionCourante>& AccesseurSessionCourante() const { return FAccesseurSessionCourante; }
  const TRef<INotifieurEventImpactantSession>& NotifieurEventImpactantSession() const { return FNotifieurEventImpactantSession; }

  // A base put in service (a non-zero mode) lets the fillers that waited for it run.
  void SetModeBase(int32_t AMode) override;

  static void VerifierDroit(bool ADroit) { qv::VerifierDroit(ADroit); }

private:
  TRef<ISessionUtilisateur> SessionObligatoire() const;

  TRef<INotifieurEventImpactantSession> FNotifieurEventImpactantSession;
  TRef<IAccesseurLectureSessionCourante> FAccesseurSessionCourante;
};

// Base of the invocable services that need the caller's session but no base.
class TServiceInvocableAvecSession : public TServiceInvocable {
public:
  TServiceInvocableAvecSession(TListeProxiesServicesInvocables* AProxies, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante)
      : TServiceInvocable(AProxies), FAccesseurSessionCourante(std::move(AAccesseurSessionCourante)) {}

  TRef<ISessionUtilisateur> SessionCourante() const;
  // False with nil when no session is current; the temporary dictionary first.
  bool TryGetExtensionSession(const TGUID& AGuid, TRef<IInterface>& AExtension) const;
  // A missing extension is refused like a right: "Droits insuffisants".
  TRef<IInterface> ExtensionSession(const TGUID& AGuid) const;
  template <Interface I>
  TRef<I> ExtensionSession() const {
    return Interroger<I>(ExtensionSession(I::IID));
  }

private:
  TRef<IAccesseurLectureSessionCourante> FAccesseurSessionCourante;
};

// Services bound to a base: they keep the proxy list and the base.
class TServiceBase : public TServiceInvocable {
public:
  TServiceBase(TListeProxiesServicesInvocables* AProxies, TBaseXi* ABase) : TServiceInvocable(AProxies), FBase(ABase) {}
  TBaseXi* Base() const { return FBase; }

private:
  TBaseXi* FBase;  // not owned
};
using TServiceBaseTransactionnel = TServiceBase;

// Base of the services of a base that sessions use: each operation opens a transaction
// first, checks its rights and validates at its end (cancels on error or exception).
class TServiceBaseAvecSession : public TServiceBaseTransactionnel {
public:
  TServiceBaseAvecSession(TListeProxiesServicesInvocables* AProxies, TBaseXiAvecSession* ABase)
      : TServiceBaseTransactionnel(AProxies, ABase), FBaseAvecSession(ABase) {}

  TRef<ITransactionBase> DebuterTransaction();
  // Nothing without transaction; cancels for an error result, validates otherwise.
  static void TerminerTransaction(const TRef<ITransactionBase>& ATransaction, IResultat* AResultat);
  TRef<ISessionUtilisateur> SessionCourante() const { return FBaseAvecSession->SessionCourante(); }
  static void VerifierDroit(bool ADroit) { qv::VerifierDroit(ADroit); }
  TBaseXiAvecSession* BaseAvecSession() const { return FBaseAvecSession; }

private:
  TBaseXiAvecSession* FBaseAvecSession;
};

}  // namespace qv
