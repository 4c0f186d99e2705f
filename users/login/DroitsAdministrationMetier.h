// The business-administration right that administration-only operations ask of the caller's
// session until the finer rights of the login side exist.
#pragma once

#include <cstdint>

#include "users/login/SessionUtilisateur.h"

namespace qv {

inline constexpr uint32_t KDroitAdministrationMetier = 0x1000001;

struct IDroitsAdministrationMetier : IInterface {
  QV_INTERFACE("{6D2A9E14-B7C3-4058-A1F6-0E4C8B3D7A92}");
  virtual bool ADroit(uint32_t ACode) = 0;
};

// Raises "Droits insuffisants" unless ASession holds business-administration rights.
inline void VerifierDroitAdministrationMetier(ISessionUtilisateur* ASession) {
  const TRef<IDroitsAdministrationMetier> L = ASession ? ASession->Extension<IDroitsAdministrationMetier>() : nullptr;
  if (!L || !L->ADroit(KDroitAdministrationMetier)) throw EExceptionDroitsInsuffisants(KMessageDroitsInsuffisants);
}

}  // namespace qv
