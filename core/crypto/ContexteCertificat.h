// What a certificate object owns, for the units of this folder that hand it to OpenSSL.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <map>
#include <string>

#include "core/crypto/Certificat.h"

namespace qv {

struct TContexteCertificat {
  X509* Certificat = nullptr;
  EVP_PKEY* Cle = nullptr;
  std::string Dossier;  // the store folder the certificate was read from, empty for none
  std::map<uint32_t, TypeOctets> Proprietes;
  ~TContexteCertificat() {
    X509_free(Certificat);
    EVP_PKEY_free(Cle);
  }
};

}  // namespace qv
