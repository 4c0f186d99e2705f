// Our AES-128-CBC and SHA-256 against the raw OpenSSL calls they wrap, in the same run:
// large buffers (the wrapper's cost must vanish) and 16-byte enciphered fields deciphered
// one at a time, as comparisons and indexes do (the cipher contexts are reused).
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <vector>

#include "core/crypto/Chiffreur.h"
#include "core/crypto/Empreintes.h"

namespace {

using namespace qv;

constexpr int32_t KGrandTampon = 16 * 1024;
const unsigned char KCle[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const unsigned char KIV[16] = {};

TypeOctets Donnees(size_t ATaille) {
  TypeOctets L(ATaille);
  for (size_t I = 0; I < ATaille; ++I) L[I] = static_cast<uint8_t>(I * 13);
  return L;
}

TRef<IChiffreur> Chiffreur() { return CreerChiffreurCanal(TypeOctets(KCle, KCle + 16)); }

struct TCtxBrut {
  EVP_CIPHER_CTX* Ctx = EVP_CIPHER_CTX_new();
  EVP_CIPHER* Algo = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  explicit TCtxBrut(int AChiffrer) { EVP_CipherInit_ex2(Ctx, Algo, KCle, KIV, AChiffrer, nullptr); }
  ~TCtxBrut() {
    EVP_CIPHER_CTX_free(Ctx);
    EVP_CIPHER_free(Algo);
  }
};

void AES_GrandTampon_Nous(benchmark::State& AEtat) {
  TRef<IChiffreur> LChiffreur = Chiffreur();
  const TypeOctets LClair = Donnees(KGrandTampon);
  TypeOctets LSortie(static_cast<size_t>(LChiffreur->TailleApresChiffrement(KGrandTampon)));
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
        LChiffreur->ChiffrerBuffer(LClair.data(), KGrandTampon, LSortie.data(), static_cast<int32_t>(LSortie.size())));
  AEtat.SetBytesProcessed(AEtat.iterations() * KGrandTampon);
}
BENCHMARK(AES_GrandTampon_Nous);

void AES_GrandTampon_EVP(benchmark::State& AEtat) {
  TCtxBrut LBrut(1);
  const TypeOctets LClair = Donnees(KGrandTampon);
  TypeOctets LSortie(KGrandTampon + 16);
  for (auto _ : AEtat) {
    int L1 = 0, L2 = 0;
    EVP_CipherInit_ex2(LBrut.Ctx, nullptr, nullptr, KIV, 1, nullptr);
    EVP_EncryptUpdate(LBrut.Ctx, LSortie.data(), &L1, LClair.data(), KGrandTampon);
    EVP_EncryptFinal_ex(LBrut.Ctx, LSortie.data() + L1, &L2);
    benchmark::DoNotOptimize(L1 + L2);
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * KGrandTampon);
}
BENCHMARK(AES_GrandTampon_EVP);

void AES_Champ16_Nous(benchmark::State& AEtat) {
  TRef<IChiffreur> LChiffreur = Chiffreur();
  const TypeOctets LChamp = LChiffreur->Chiffrer(Donnees(12));
  TypeOctets LClair;
  for (auto _ : AEtat) benchmark::DoNotOptimize(LChiffreur->TryDechiffrer(LChamp, LClair));
}
BENCHMARK(AES_Champ16_Nous);

void AES_Champ16_EVP(benchmark::State& AEtat) {
  TCtxBrut LChiffrement(1);
  TCtxBrut LBrut(0);
  const TypeOctets LClair = Donnees(12);
  unsigned char LChamp[16], LSortie[16];
  int L1 = 0, L2 = 0;
  EVP_EncryptUpdate(LChiffrement.Ctx, LChamp, &L1, LClair.data(), 12);
  EVP_EncryptFinal_ex(LChiffrement.Ctx, LChamp + L1, &L2);
  for (auto _ : AEtat) {
    EVP_CipherInit_ex2(LBrut.Ctx, nullptr, nullptr, KIV, 0, nullptr);
    EVP_DecryptUpdate(LBrut.Ctx, LSortie, &L1, LChamp, 16);
    benchmark::DoNotOptimize(EVP_DecryptFinal_ex(LBrut.Ctx, LSortie + L1, &L2));
  }
}
BENCHMARK(AES_Champ16_EVP);

void SHA256_GrandTampon_Nous(benchmark::State& AEtat) {
  const TypeOctets LDonnees = Donnees(KGrandTampon);
  for (auto _ : AEtat) benchmark::DoNotOptimize(CalculerSha256Octets(LDonnees));
  AEtat.SetBytesProcessed(AEtat.iterations() * KGrandTampon);
}
BENCHMARK(SHA256_GrandTampon_Nous);

void SHA256_GrandTampon_EVP(benchmark::State& AEtat) {
  const TypeOctets LDonnees = Donnees(KGrandTampon);
  EVP_MD* LMd = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  unsigned char LSortie[32];
  unsigned int LTaille = 0;
  for (auto _ : AEtat) benchmark::DoNotOptimize(EVP_Digest(LDonnees.data(), LDonnees.size(), LSortie, &LTaille, LMd, nullptr));
  EVP_MD_free(LMd);
  AEtat.SetBytesProcessed(AEtat.iterations() * KGrandTampon);
}
BENCHMARK(SHA256_GrandTampon_EVP);

}  // namespace
