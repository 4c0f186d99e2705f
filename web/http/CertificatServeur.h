// Whether a certificate of the machine's stores may serve an HTTPS binding of the server:
// server-authentication role, private key, validity today, and a chain whose intermediate
// and root certificates the machine knows. Run as root, the check completes the machine's
// "CA" store with the chain certificates it lacks (never the system's trust).
#pragma once

#include <functional>
#include <string>

#include "core/base/Interface.h"

namespace qv {

struct ICertificat;

// Raises Exception with the reason when the certificate does not suit.
void VerifierCertificatServeur(const TRef<ICertificat>& ACertificat);

struct TypeParametresVerificationCertificat {
  // The folder of certificate authorities the system trusts, in OpenSSL's hashed form; empty
  // for OpenSSL's default folder.
  std::string DossierAutoritesSysteme;
  // Whether the process may complete the machine's stores; empty: running as root.
  std::function<bool()> EstAdministrateur;
};
void DefinirParametresVerificationCertificat(TypeParametresVerificationCertificat AParametres);

}  // namespace qv
