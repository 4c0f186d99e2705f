#include "core/crypto/RsaInterne.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "core/base/Exceptions.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace {

// The built-in pair of the program.
constexpr const char* KCleInterneIntegree =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQCh4mgaH9kjFZ6m\n"
    "OCpWlPH+KGatRU8wbbGg4BS9NNOV4qxrggZcp71nDS971WMPkBP8yO+PG4dH3JEA\n"
    "eSUUUzgQ0Qv0pVUinDUedWVv843oaved+5nQ4Bmh3qx8qah377sUz0GqWHNiyU4X\n"
    "eL/1i7vYdvGWndMwZGJjmTCF9b+jR48jOm0MTrF5bqfNICtD/HXmfCnjHku1Je3Q\n"
    "99tnGmUW3pZAopzG39YIi1kaAuuo01PNVg3AkWoG3K4SJyMweSVzf7oDlxliSn4f\n"
    "ejWjfDPtM3uinKJ4Im8f5FepVKxUiWLsYOeOsZQ6N2WP6QNri+MZY3gjtwXy0gLW\n"
    "oyBrNAIdAgMBAAECggEAGXNueXj7Wtw5ypk28tDM8O/qIKCucAc273t7VznYcA6o\n"
    "m+hf1q5ahTqZ9gaY4ef9dHckzqN908r2ExR4w2bIAEDVd9uMdHoJkeXUElNAwsMa\n"
    "dgCJ8MBi10Oaa6kCvwR2LbHd+YmZbnUGrYMC7vhOipw8pDjg7JFDtLPvYIg/3kwQ\n"
    "Tn+sAP5FuMRVmfTqVtKjBwlvcySIzViOg6gASGmZu4r6EOEJL5U8/DKXQebcxQkH\n"
    "eQdJM2lUBRUMQB30d8Nghzn7XB4rD4bIvXN1S+nzcD3I0LpK2tseO16q095rwi3C\n"
    "uxQi2nA/LFQl33HHMU/dV3SgBD0ye6kbXiSaqGQbQQKBgQDL9DloWK1M1j0a6mpF\n"
    "xJtta8Uvuob0btu+E37OhmHjzWOPmfBGVSLtaGyFW4DcvRj8FCfjTxfkw3RexNBy\n"
    "PDd1cPezztlOA98Nrqlr2bTH3pnAtcYQRMt/WQyrEI7vZZWGc8E0VvhHx76+sDA0\n"
    "cBApS9lVWghorP3EA6JpMz6VoQKBgQDLMeL6xYmZCVvN2bdEoG/oOZtfqiaRDobQ\n"
    "Y3sDv8P3wuKOZoRfADGlRQ7m6bl8O6ZamqNlRgS4uLDjjbvy3W1SeY41b4axsrnL\n"
    "8UBtYIAq6y1Wol9L0h4/m2OzcOBIYPH5pPCZn+AeG41hehkrh/xP46DiDh1ow7JB\n"
    "ZulKewLi/QKBgFShzGyjV45p3ENeAKlg00pNjS6oDTZDBkZSmq0ikF5SLT06mLzm\n"
    "uS6gxV91P/zZLxPzXTXy7SxNeu2UaBbvK+g871yauguoiZeI4d7SITVLBqw0AbNg\n"
    "iL0Ye6xEm7t1gN2hDQwmBrLqjRldzTMFSX+JbO8BBDpDhq4e//b9f7vhAoGAEwSq\n"
    "T/ppNI+xrgSwqJWzo7KwnjWYwn7vk1WcT++E8g2lktp5jULBYsyh5m7902jp2xUa\n"
    "MgJpsrhmpgXAD6017EBAVTQJEVy/Ex2TgClGFb5JUhCEht41wpJStJreAyg/vbP4\n"
    "aQiTu32sr/DzpiVmMjwF9OKJUiLu7jwpnbUBwikCgYEApoq78VUjmeDDkCJp5UFe\n"
    "DPs+EG6mipSw6l30SRnQljKiJ98DVRIshe+V0BMIUa+Je55S+X2JS345i0Q52Z6q\n"
    "GpnzCrPt5wvSWgXeHuwRKIyz414+acVRIRdzHW9EDsmY8R+0uiDjoFf6NPkoEtEN\n"
    "TwwwupydTkjtgUeCbtfrk24=\n"
    "-----END PRIVATE KEY-----\n"
    ;

size_t MotsSignificatifs(const uint32_t* A, size_t N) {
  while (N > 0 && A[N - 1] == 0) --N;
  return N;
}

// AProduit (2N words) := A × B, schoolbook.
void Multiplier(const uint32_t* A, const uint32_t* B, uint32_t* AProduit, size_t N) {
  std::fill(AProduit, AProduit + 2 * N, 0u);
  for (size_t I = 0; I < N; ++I) {
    uint64_t LRetenue = 0;
    const uint64_t LMot = B[I];
    if (LMot == 0) continue;
    for (size_t J = 0; J < N; ++J) {
      const uint64_t T = static_cast<uint64_t>(A[J]) * LMot + AProduit[I + J] + LRetenue;
      AProduit[I + J] = static_cast<uint32_t>(T);
      LRetenue = T >> 32;
    }
    AProduit[I + N] = static_cast<uint32_t>(LRetenue);
  }
}

// AReste (N words) := U (AMotsU words) mod V, by long division one 32-bit digit at a time
// (Knuth's algorithm D). U and V are normalised into the scratch space: AU holds AMotsU + 1
// words, AV N words.
void Reste(const uint32_t* U, size_t AMotsU, const uint32_t* V, size_t N, uint32_t* AReste, uint32_t* AU, uint32_t* AV) {
  const size_t n = MotsSignificatifs(V, N);
  const int s = std::countl_zero(V[n - 1]);
  for (size_t I = n; I-- > 0;)
    AV[I] = (V[I] << s) | (s && I > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(V[I - 1]) >> (32 - s)) : 0);
  AU[AMotsU] = s ? static_cast<uint32_t>(static_cast<uint64_t>(U[AMotsU - 1]) >> (32 - s)) : 0;
  for (size_t I = AMotsU; I-- > 0;)
    AU[I] = (U[I] << s) | (s && I > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(U[I - 1]) >> (32 - s)) : 0);
  constexpr uint64_t B = uint64_t{1} << 32;
  if (AMotsU >= n) {
    for (size_t j = AMotsU - n + 1; j-- > 0;) {
      const uint64_t LHaut = (static_cast<uint64_t>(AU[j + n]) << 32) | AU[j + n - 1];
      uint64_t LQ = LHaut / AV[n - 1];
      uint64_t LR = LHaut % AV[n - 1];
      while (LQ >= B || (n >= 2 && LQ * AV[n - 2] > ((LR << 32) | AU[j + n - 2]))) {
        --LQ;
        LR += AV[n - 1];
        if (LR >= B) break;
      }
      int64_t LEmprunt = 0;
      uint64_t LRetenue = 0;
      for (size_t I = 0; I < n; ++I) {
        const uint64_t P = LQ * AV[I] + LRetenue;
        LRetenue = P >> 32;
        const int64_t T = static_cast<int64_t>(AU[I + j]) - static_cast<int64_t>(P & 0xFFFFFFFFu) + LEmprunt;
        AU[I + j] = static_cast<uint32_t>(T);
        LEmprunt = T >> 32;
      }
      const int64_t T = static_cast<int64_t>(AU[j + n]) - static_cast<int64_t>(LRetenue) + LEmprunt;
      AU[j + n] = static_cast<uint32_t>(T);
      if (T < 0) {
        // The estimate was one too large: add the divisor back.
        uint64_t LAjout = 0;
        for (size_t I = 0; I < n; ++I) {
          const uint64_t S = static_cast<uint64_t>(AU[I + j]) + AV[I] + LAjout;
          AU[I + j] = static_cast<uint32_t>(S);
          LAjout = S >> 32;
        }
        AU[j + n] = static_cast<uint32_t>(AU[j + n] + LAjout);
      }
    }
  }
  std::fill(AReste, AReste + N, 0u);
  const size_t LMots = std::min(n, AMotsU);
  for (size_t I = 0; I < LMots; ++I)
    AReste[I] = (AU[I] >> s) | (s ? static_cast<uint32_t>(static_cast<uint64_t>(AU[I + 1]) << (32 - s)) : 0);
}

struct TEspaceTravail {
  explicit TEspaceTravail(size_t N) : Memoire(12 * N + 4), N(N) {}
  std::vector<uint32_t> Memoire;
  size_t N;
  uint32_t* Produit() { return Memoire.data(); }            // 2N
  uint32_t* U() { return Memoire.data() + 2 * N; }          // 2N + 1
  uint32_t* V() { return Memoire.data() + 4 * N + 1; }      // N
};

// AResultat := A × B mod M; AResultat may be A or B.
void MultiplierModulo(const uint32_t* A, const uint32_t* B, const uint32_t* M, uint32_t* AResultat, TEspaceTravail& E) {
  Multiplier(A, B, E.Produit(), E.N);
  Reste(E.Produit(), 2 * E.N, M, E.N, AResultat, E.U(), E.V());
}

std::mutex GVerrouCle;
std::string GFichierCle;
std::optional<TypeCleRsaInterne> GCle;

void LireNombre(const EVP_PKEY* ACle, const char* ANom, TypeEntierRsa2048& AValeur) {
  BIGNUM* LNombre = nullptr;
  uint8_t LOctets[KMotsRsa2048 * 4];
  const bool LOk = EVP_PKEY_get_bn_param(ACle, ANom, &LNombre) == 1 &&
                   BN_bn2binpad(LNombre, LOctets, sizeof(LOctets)) == static_cast<int>(sizeof(LOctets));
  BN_free(LNombre);
  if (!LOk) throw Exception("Clé RSA interne invalide");
  OctetsGrosBoutisteEnMots(LOctets, KMotsRsa2048, AValeur.data());
}

TypeCleRsaInterne ChargerCle(const std::string& ANomFichier) {
  BIO* LBio = ANomFichier.empty() ? BIO_new_mem_buf(KCleInterneIntegree, -1) : BIO_new_file(ANomFichier.c_str(), "r");
  EVP_PKEY* LCle = LBio ? PEM_read_bio_PrivateKey(LBio, nullptr, nullptr, const_cast<char*>("")) : nullptr;
  BIO_free(LBio);
  ERR_clear_error();
  if (!LCle || !EVP_PKEY_is_a(LCle, "RSA") || EVP_PKEY_get_bits(LCle) != 2048) {
    EVP_PKEY_free(LCle);
    throw Exception("Clé RSA interne invalide : " + ANomFichier);
  }
  TypeCleRsaInterne LResultat;
  try {
    LireNombre(LCle, OSSL_PKEY_PARAM_RSA_N, LResultat.Modulo);
    LireNombre(LCle, OSSL_PKEY_PARAM_RSA_E, LResultat.ExposantPublic);
    LireNombre(LCle, OSSL_PKEY_PARAM_RSA_D, LResultat.ExposantPrive);
  } catch (...) {
    EVP_PKEY_free(LCle);
    throw;
  }
  EVP_PKEY_free(LCle);
  return LResultat;
}

}  // namespace

void MotsEnOctetsGrosBoutiste(const uint32_t* AMots, size_t N, uint8_t* AOctets) {
  for (size_t I = 0; I < N; ++I)
    for (size_t O = 0; O < 4; ++O) AOctets[N * 4 - 1 - (I * 4 + O)] = static_cast<uint8_t>(AMots[I] >> (8 * O));
}

void OctetsGrosBoutisteEnMots(const uint8_t* AOctets, size_t N, uint32_t* AMots) {
  for (size_t I = 0; I < N; ++I) {
    AMots[I] = 0;
    for (size_t O = 0; O < 4; ++O) AMots[I] |= static_cast<uint32_t>(AOctets[N * 4 - 1 - (I * 4 + O)]) << (8 * O);
  }
}

void ExponentiationModulaire(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModulo,
                             uint32_t* AResultat, size_t N) {
  if (N == 0 || MotsSignificatifs(AModulo, N) == 0) throw EArgumentInvalide("Modulo nul");
  TEspaceTravail E(N);
  uint32_t* P = E.Memoire.data() + 5 * N + 1;
  uint32_t* R = E.Memoire.data() + 6 * N + 1;
  std::copy(ABase, ABase + N, P);
  std::fill(R, R + N, 0u);
  R[0] = 1;
  const size_t K = MotsSignificatifs(AExposant, N);
  for (size_t I = 0; I < K; ++I) {
    const uint32_t W = AExposant[I];
    for (int j = 0; j < 32; ++j) {
      if (I == K - 1 && (uint64_t{1} << j) > W) break;
      if ((W >> j) & 1) MultiplierModulo(R, P, AModulo, R, E);
      MultiplierModulo(P, P, AModulo, P, E);
    }
  }
  std::copy(R, R + N, AResultat);
}

void ChiffrerRsaInterne(const TypeOctets& AMessage, TypeOctets& AChiffre, const uint32_t* AExposant,
                        const uint32_t* AModulo, size_t N) {
  const size_t k = N * 4;
  const size_t L = AMessage.size();
  if (L > k || k - L < 11) throw Exception("Donnée à chiffrer trop grande");
  // EM = 00 02 PS 00 M, PS of non-zero random bytes (a zero drawn is drawn again).
  TypeOctets LBloc(k, 0);
  LBloc[1] = 2;
  const size_t LFinRembourrage = k - L - 1;
  GenererOctetsAleatoires(LBloc.data() + 2, static_cast<int32_t>(LFinRembourrage - 2));
  for (size_t I = 2; I < LFinRembourrage; ++I)
    while (LBloc[I] == 0) GenererOctetsAleatoires(&LBloc[I], 1);
  std::copy(AMessage.begin(), AMessage.end(), LBloc.begin() + static_cast<ptrdiff_t>(k - L));
  std::vector<uint32_t> LMots(2 * N);
  OctetsGrosBoutisteEnMots(LBloc.data(), N, LMots.data());
  ExponentiationModulaire(LMots.data(), AExposant, AModulo, LMots.data() + N, N);
  AChiffre.assign(k, 0);
  MotsEnOctetsGrosBoutiste(LMots.data() + N, N, AChiffre.data());
}

bool DechiffrerRsaInterne(const TypeOctets& AChiffre, const uint32_t* AExposant, const uint32_t* AModulo, size_t N,
                          TypeOctets& AMessage) {
  const size_t k = N * 4;
  if (AChiffre.size() != k) return false;
  std::vector<uint32_t> LMots(2 * N);
  OctetsGrosBoutisteEnMots(AChiffre.data(), N, LMots.data());
  // A cipher text not below the modulus is not one this key produced.
  for (size_t I = N; I-- > 0;) {
    if (LMots[I] != AModulo[I]) {
      if (LMots[I] > AModulo[I]) return false;
      break;
    }
    if (I == 0) return false;
  }
  ExponentiationModulaire(LMots.data(), AExposant, AModulo, LMots.data() + N, N);
  TypeOctets LBloc(k);
  MotsEnOctetsGrosBoutiste(LMots.data() + N, N, LBloc.data());
  if (LBloc[0] != 0 || LBloc[1] != 2) return false;
  const auto LSeparateur = std::find(LBloc.begin() + 2, LBloc.end(), 0);
  // At least 8 padding bytes, as PKCS#1 requires.
  if (LSeparateur == LBloc.end() || LSeparateur - LBloc.begin() < 10) return false;
  AMessage.assign(LSeparateur + 1, LBloc.end());
  return true;
}

TypeCleRsaInterne ChargerCleRsaInterne(const std::string& ANomFichier) {
  if (ANomFichier.empty()) throw Exception("Clé RSA interne invalide : aucun fichier");
  return ChargerCle(ANomFichier);
}

void GenererFichierCleRsaInterne(const std::string& ANomFichier) {
  EVP_PKEY* LCle = EVP_RSA_gen(2048);
  if (!LCle) {
    ERR_clear_error();
    throw Exception("Impossible de générer une clé RSA");
  }
  BIO* LBio = BIO_new(BIO_s_mem());
  const bool LEcrite = LBio && PEM_write_bio_PrivateKey(LBio, LCle, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  EVP_PKEY_free(LCle);
  char* LDonnees = nullptr;
  const long LTaille = LEcrite ? BIO_get_mem_data(LBio, &LDonnees) : 0;
  platform::TRemplacementFichier LFichier(ANomFichier);
  const bool LOk = LEcrite && LTaille > 0 && LFichier.EstOuvert() && LFichier.Ecrire(LDonnees, static_cast<size_t>(LTaille)) &&
                   LFichier.Valider(0600, false);
  const int LErreur = errno;
  if (LDonnees) OPENSSL_cleanse(LDonnees, static_cast<size_t>(LTaille));
  BIO_free(LBio);
  ERR_clear_error();
  if (!LOk) throw Exception("Impossible d'écrire la clé RSA : " + ANomFichier + " (" + std::to_string(LErreur) + ")");
}

void DefinirFichierCleRsaInterne(const std::string& ANomFichier) {
  std::lock_guard LVerrou(GVerrouCle);
  GFichierCle = ANomFichier;
  GCle.reset();
}

TypeCleRsaInterne CleRsaInterne() {
  std::lock_guard LVerrou(GVerrouCle);
  if (!GCle) GCle = ChargerCle(GFichierCle);
  return *GCle;
}

}  // namespace qv
