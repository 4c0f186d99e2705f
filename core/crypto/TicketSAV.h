// Support tickets for the maker's support service: the ticket is a secured stream under the
// support certificate, which only the holder of its private key can read. The certificate
// is a setting (a DER file); no certificate ships with the program.
#pragma once

#include <string>

#include "core/base/Flux.h"
#include "core/crypto/Certificat.h"

namespace qv {

// Empty (the default): support tickets are refused.
void DefinirFichierCertificatTicketSAV(const std::string& AFichier);
std::string FichierCertificatTicketSAV();

// Raises the certificate error when the setting is empty or the file is not a DER certificate.
TRef<ICertificat> ChargerCertificatTicketSAV();
// The whole stream enciphered under the support certificate, compressed.
TypeOctets ChiffrerTicketSAV(const TFluxMemoire& AStreamAChiffrer);

}  // namespace qv
