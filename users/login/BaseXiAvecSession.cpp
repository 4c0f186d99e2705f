#include "users/login/BaseXiAvecSession.h"

namespace qv {

TBaseXiAvecSession::TBaseXiAvecSession(int32_t AValeur, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
                                       TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession)
    : TBaseXi(AValeur),
      FAccesseurSessionCourante(std::move(AAccesseurSessionCourante)),
      FNotifieurEventImpactantSession(std::move(ANotifieurEventImpactantSession)) {}

TRef<ISessionUtilisateur> TBaseXiAvecSession::SessionCourante() const {
  return FAccesseurSessionCourante ? FAccesseurSessionCourante->SessionCourante() : nullptr;
}

void TBaseXiAvecSession::SetModeBase(int32_t AMode) {
  TBaseXi::SetModeBase(AMode);
  if (AMode != 0 && FNotifieurEventImpactantSession)
    FNotifieurEventImpactantSession->SurEvenementImpactantSessions(EIS_ChargementBase);
}

void TBaseXiAvecSession::VerifierDroit(bool ADroit) {
  if (!ADroit) throw EExceptionDroitsInsuffisants("Droits insuffisants");
}

}  // namespace qv
