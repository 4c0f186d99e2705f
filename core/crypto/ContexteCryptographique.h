// The OpenSSL side of TSingletonCryptographieMS, for the units of this folder only: the
// algorithms are fetched once so that no operation pays for a lookup.
#pragma once

#include <openssl/evp.h>

namespace qv {

struct TContexteCryptographique {
  EVP_CIPHER* Aes128Cbc = nullptr;
  EVP_MD* Md5 = nullptr;
  EVP_MD* Sha1 = nullptr;
  EVP_MD* Sha256 = nullptr;
};

}  // namespace qv
