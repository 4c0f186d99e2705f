// The certificate material built into the program, held as settings with their built-in
// defaults: the resource certificate (PFX and password) that stands in when no certificate
// is configured, and the key and vector of the pseudo-certificate. A deployment replaces
// them at start with DefinirParametresCertificats.
#pragma once

#include <string>

#include "core/base/Guid.h"
#include "core/crypto/Cryptographie.h"
#include "core/crypto/Empreintes.h"

namespace qv {

struct TypeParametresCertificats {
  TypeOctets PfxRessource;  // default: the built-in PKCS#12 file
  std::string MotDePassePfxRessource = "Qv-Ressource-2026";
  TypeEmpreinteSha1 EmpreinteRessource{{0x26, 0xF3, 0xF8, 0x55, 0x0C, 0xE7, 0xA5, 0x0E, 0x2F, 0x62,
                                        0x6E, 0xEC, 0x47, 0x7D, 0x49, 0x9C, 0xDE, 0xB4, 0x8B, 0xCD}};
  // Key and vector of the pseudo-certificate, bytes in the GUID's memory order.
  TGUID CleCertificatSansAcces = TGUID::De("{5A2E9D14-B7C0-4E83-A1F6-0C3B8D7E2945}");
  TGUID VecteurCertificatSansAcces = TGUID::De("{9D04B6E1-72AF-4C58-B3E0-61A9F2C8D047}");
  // Whether a key wrapped under the all-zero thumbprint (the pseudo-certificate, whose key
  // is in every copy of the program) is accepted while real certificates are in use.
  bool AccepterCertificatSansAcces = false;
};

TypeParametresCertificats ParametresCertificats();
void DefinirParametresCertificats(const TypeParametresCertificats& AParametres);

}  // namespace qv
