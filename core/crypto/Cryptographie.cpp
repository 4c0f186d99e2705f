#include "core/crypto/Cryptographie.h"

#include <climits>
#include <memory>
#include <mutex>
#include <utility>

#include <openssl/err.h>
#include <openssl/rand.h>

#include "core/base/Formater.h"
#include "core/crypto/ContexteCryptographique.h"

namespace qv {

namespace {

constexpr const char* KNomFournisseur = "default";

std::string TexteErreurChiffrement(uint32_t ACode) {
  const char* LRaison = ERR_reason_error_string(ACode);
  if (LRaison) return LRaison;
  char LTampon[256];
  ERR_error_string_n(ACode, LTampon, sizeof(LTampon));
  return LTampon;
}

std::string MessageChiffrement(uint32_t ACode) {
  if (ACode == 0) return "Échec de l'opération de chiffrement";
  return Formater("Échec de l'opération de chiffrement (0x%0:.8x) : %1:s", {ACode, TexteErreurChiffrement(ACode)});
}

std::mutex GVerrou;
// A plain pointer: freed by the finalisation pass, never by static destruction, which
// may run before that pass at exit.
TContexteCryptographique* GContexte = nullptr;

void LibererContexte(TContexteCryptographique& AContexte) {
  EVP_CIPHER_free(AContexte.Aes128Cbc);
  EVP_MD_free(AContexte.Md5);
  EVP_MD_free(AContexte.Sha1);
  EVP_MD_free(AContexte.Sha256);
}

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode) : Exception(MessageChiffrement(ACode)), FCode(ACode) {}

void LeverErreurChiffrement() {
  const uint32_t LCode = static_cast<uint32_t>(ERR_get_error());
  ERR_clear_error();
  throw EExceptionChiffrement(LCode);
}

void TSingletonCryptographieMS::Initialiser() {
  std::lock_guard LVerrou(GVerrou);
  if (GContexte) return;
  auto LContexte = std::make_unique<TContexteCryptographique>();
  LContexte->Aes128Cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  LContexte->Md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  LContexte->Sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  LContexte->Sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  if (!LContexte->Aes128Cbc || !LContexte->Md5 || !LContexte->Sha1 || !LContexte->Sha256) {
    LibererContexte(*LContexte);
    ERR_clear_error();
    throw Exception(Formater("Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.", {KNomFournisseur}));
  }
  GContexte = LContexte.release();
  EnregistrerClasseFinalisable<TSingletonCryptographieMS>(cfFinalisationPrecoce);
}

const TContexteCryptographique& TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return *GContexte;
}

void TSingletonCryptographieMS::Finaliser() {
  std::unique_ptr<TContexteCryptographique> LContexte;
  {
    std::lock_guard LVerrou(GVerrou);
    LContexte.reset(std::exchange(GContexte, nullptr));
  }
  if (LContexte) LibererContexte(*LContexte);
}

void GenererOctetsAleatoires(void* ABuffer, int32_t ATaille) {
  if (ATaille < 0) throw EExceptionChiffrement(0);
  if (ATaille == 0) return;
  if (RAND_bytes(static_cast<unsigned char*>(ABuffer), ATaille) != 1) LeverErreurChiffrement();
}

uint32_t TirerUniforme(uint32_t ANombre) {
  if (ANombre == 0) throw EArgumentInvalide("Tirage dans un ensemble vide");
  // Values at or above the largest multiple of ANombre are drawn again, so that every
  // remainder is equally likely.
  const uint64_t LLimite = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % ANombre);
  for (;;) {
    uint32_t LValeur;
    GenererOctetsAleatoires(&LValeur, sizeof(LValeur));
    if (LValeur < LLimite) return LValeur % ANombre;
  }
}

}  // namespace qv
