#include "users/login/BaseXiAvecSession.h"

namespace qv {

void VerifierDroit(bool ADroit) {
  if (!ADroit) throw EExceptionDroitsInsuffisants(KMessageDroitsInsuffisants);
}

// ---- Base

TBaseXiAvecSession::TBaseXiAvecSession(int32_t AParametreBase, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
                                       TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession)
    : TBaseXi(AParametreBase),
      FNotifieurEventImpactantSession(std::move(ANotifieurEventImpactantSession)),
      FAccesseurSessionCourante(std::move(AAccesseurSessionCourante)) {}

TRef<ISessionUtilisateur> TBaseXiAvecSession::SessionCourante() const {
  return FAccesseurSessionCourante ? FAccesseurSessionCourante->SessionCourante() : nullptr;
}

TRef<ISessionUtilisateur> TBaseXiAvecSession::SessionObligatoire() const {
  TRef<ISessionUtilisateur> L = SessionCourante();
  if (!L) throw Exception("Aucune session courante");
  return L;
}

TQui* TBaseXiAvecSession::QuiCourant() const { return SessionObligatoire()->Qui(); }

TDictionnaireExtensions& TBaseXiAvecSession::ExtensionsSessionCourante() const { return SessionObligatoire()->Extensions(); }

void TBaseXiAvecSession::AjouterExtensionTemporaire(const TGUID& AGuid, TRef<IInterface> AExtension) {
  SessionObligatoire()->AjouterExtensionTemporaire(AGuid, std::move(AExtension));
}

void TBaseXiAvecSession::SupprimerExtensionTemporaire(const TGUID& AGuid) { SessionObligatoire()->SupprimerExtensionTemporaire(AGuid); }

TypeContexteImpersonnalisation TBaseXiAvecSession::EntrerSectionImpersonnalisationEnTantQueApp() {
  TypeContexteImpersonnalisation L;
  if (FNotifieurEventImpactantSession)
    FNotifieurEventImpactantSession->Invocateur()->Invocateur()->EntrerSectionImpersonnalisationEnTantQueApp(L);
  return L;
}

TypeContexteImpersonnalisation TBaseXiAvecSession::EntrerSectionImpersonnalisationEnTantQueClientLocale() {
  TypeContexteImpersonnalisation L;
  if (FNotifieurEventImpactantSession)
    FNotifieurEventImpactantSession->Invocateur()->Invocateur()->EntrerSectionImpersonnalisationEnTantQueClientLocale(L);
  return L;
}

void TBaseXiAvecSession::SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte) {
  if (FNotifieurEventImpactantSession) FNotifieurEventImpactantSession->Invocateur()->Invocateur()->SortirSectionImpersonnalisation(AContexte);
}

void TBaseXiAvecSession::SetModeBase(int32_t AMode) {
  TBaseXi::SetModeBase(AMode);
  if (AMode != 0 && FNotifieurEventImpactantSession)
    FNotifieurEventImpactantSession->Invocateur()->Invocateur()->SurEvenementImpactantSessions(EIS_ChargementBase);
}

// ---- Services

TRef<ISessionUtilisateur> TServiceInvocableAvecSession::SessionCourante() const {
  return FAccesseurSessionCourante ? FAccesseurSessionCourante->SessionCourante() : nullptr;
}

bool TServiceInvocableAvecSession::TryGetExtensionSession(const TGUID& AGuid, TRef<IInterface>& AExtension) const {
  AExtension = nullptr;
  const TRef<ISessionUtilisateur> L = SessionCourante();
  return L && L->TryGetExtension(AGuid, AExtension);
}

TRef<IInterface> TServiceInvocableAvecSession::ExtensionSession(const TGUID& AGuid) const {
  TRef<IInterface> L;
  if (!TryGetExtensionSession(AGuid, L)) throw EExceptionDroitsInsuffisants(KMessageDroitsInsuffisants);
  return L;
}

TRef<ITransactionBase> TServiceBaseAvecSession::DebuterTransaction() { return Base()->DebuterTransaction(false); }

void TServiceBaseAvecSession::TerminerTransaction(const TRef<ITransactionBase>& ATransaction, IResultat* AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->EstUneErreur())
    ATransaction->Rollback();
  else
    ATransaction->Commit();
}

}  // namespace qv
