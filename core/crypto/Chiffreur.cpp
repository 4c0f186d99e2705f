#include "core/crypto/Chiffreur.h"

#include <climits>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/err.h>

#include "core/crypto/ContexteCryptographique.h"
#include "core/crypto/Empreintes.h"
#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {

constexpr int32_t KTailleBloc = 16;

int32_t TailleEnEntier(size_t ATaille) {
  if (ATaille > static_cast<size_t>(INT32_MAX)) throw EExceptionChiffrement(0);
  return static_cast<int32_t>(ATaille);
}

struct TLibererCipherCtx {
  void operator()(EVP_CIPHER_CTX* ACtx) const { EVP_CIPHER_CTX_free(ACtx); }
};
using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, TLibererCipherCtx>;

void CopierCle(const TGUID& AGuid, uint8_t (&ACle)[16]) { std::memcpy(ACle, &AGuid, 16); }

}  // namespace

// --- forms shared by both kinds ---

TypeOctets TChiffreurSymetrique::Chiffrer(const void* ABuffer, int32_t ATaille) {
  TypeOctets LResultat(static_cast<size_t>(TailleApresChiffrement(ATaille)));
  ChiffrerBuffer(ABuffer, ATaille, LResultat.data(), TailleEnEntier(LResultat.size()));
  return LResultat;
}

TypeOctets TChiffreurSymetrique::Chiffrer(const TypeOctets& AOctets) {
  return Chiffrer(AOctets.data(), TailleEnEntier(AOctets.size()));
}

TypeOctets TChiffreurSymetrique::Chiffrer(std::string_view AChaine) {
  return Chiffrer(AChaine.data(), TailleEnEntier(AChaine.size()));
}

bool TChiffreurSymetrique::TryDechiffrer(const void* ASource, int32_t ATaille, TypeOctets& AResultat) {
  if (ATaille < 0) return false;
  AResultat.assign(static_cast<size_t>(ATaille), 0);
  int32_t LTailleClaire = 0;
  if (!TryDechiffrer(ASource, AResultat.data(), ATaille, LTailleClaire)) {
    AResultat.clear();
    return false;
  }
  AResultat.resize(static_cast<size_t>(LTailleClaire));
  return true;
}

bool TChiffreurSymetrique::TryDechiffrer(const TypeOctets& AOctets, TypeOctets& AResultat) {
  if (AOctets.empty()) {
    AResultat.clear();
    return false;
  }
  return TryDechiffrer(AOctets.data(), TailleEnEntier(AOctets.size()), AResultat);
}

TypeOctets TChiffreurSymetrique::Dechiffrer(const void* ABuffer, int32_t ATaille) {
  TypeOctets LResultat;
  if (!TryDechiffrer(ABuffer, ATaille, LResultat)) throw EExceptionChiffrement(0);
  return LResultat;
}

TypeOctets TChiffreurSymetrique::Dechiffrer(const TypeOctets& AOctets) {
  TypeOctets LResultat;
  if (!TryDechiffrer(AOctets, LResultat)) throw EExceptionChiffrement(0);
  return LResultat;
}

// --- AES ---

// The key schedules of both directions are built once, on first use, and kept: fields
// are deciphered one small value at a time, so only the vector is set per call.
struct TChiffreurAES::TEtat {
  // The key goes with the cipher.
  ~TEtat() { OPENSSL_cleanse(Cle.data(), Cle.size()); }
  TypeOctets Cle;
  uint8_t IV[KTailleBloc] = {};
  uint32_t Mode = KModeCBC;
  TCipherCtx Chiffrement;
  TCipherCtx Dechiffrement;

  EVP_CIPHER_CTX* Contexte(bool AChiffrer) {
    TCipherCtx& LCtx = AChiffrer ? Chiffrement : Dechiffrement;
    if (!LCtx) {
      TCipherCtx LNouveau(EVP_CIPHER_CTX_new());
      if (!LNouveau) LeverErreurChiffrement();
      const EVP_CIPHER* LAlgorithme = TSingletonCryptographieMS::GetContexte().Aes128Cbc;
      if (EVP_CipherInit_ex2(LNouveau.get(), LAlgorithme, Cle.data(), IV, AChiffrer ? 1 : 0, nullptr) != 1)
        LeverErreurChiffrement();
      LCtx = std::move(LNouveau);
      return LCtx.get();
    }
    if (EVP_CipherInit_ex2(LCtx.get(), nullptr, nullptr, IV, AChiffrer ? 1 : 0, nullptr) != 1)
      LeverErreurChiffrement();
    return LCtx.get();
  }
};

TChiffreurAES::TChiffreurAES(const uint8_t* ACle, size_t ATailleCle, uint32_t AMode)
    : FEtat(std::make_unique<TEtat>()) {
  if (AMode != KModeCBC || ATailleCle != 16) throw EExceptionChiffrement(0);
  FEtat->Cle.assign(ACle, ACle + ATailleCle);
  FEtat->Mode = AMode;
}

TChiffreurAES::~TChiffreurAES() = default;

uint32_t TChiffreurAES::GetMode() { return FEtat->Mode; }

TypeOctets TChiffreurAES::GetIV() { return TypeOctets(FEtat->IV, FEtat->IV + KTailleBloc); }

void TChiffreurAES::SetIV(const TypeOctets& AIV) {
  if (AIV.size() != KTailleBloc) throw EExceptionChiffrement(0);
  std::memcpy(FEtat->IV, AIV.data(), KTailleBloc);
}

TypeOctets TChiffreurAES::CleBrute() const { return FEtat->Cle; }

int32_t TChiffreurAES::TailleApresChiffrementAES(int32_t ATailleClaire) {
  if (ATailleClaire < 0 || ATailleClaire > INT32_MAX - KTailleBloc) throw EExceptionChiffrement(0);
  return (ATailleClaire | (KTailleBloc - 1)) + 1;
}

int32_t TChiffreurAES::ChiffrerBuffer(const void* ASource, int32_t ATailleSource, void* ADestination,
                                      int32_t ATailleDestination) {
  if (ATailleDestination != TailleApresChiffrementAES(ATailleSource)) throw EExceptionChiffrement(0);
  EVP_CIPHER_CTX* LCtx = FEtat->Contexte(true);
  auto* LSortie = static_cast<unsigned char*>(ADestination);
  int LEcrit = 0;
  if (ATailleSource > 0 &&
      EVP_EncryptUpdate(LCtx, LSortie, &LEcrit, static_cast<const unsigned char*>(ASource), ATailleSource) != 1)
    LeverErreurChiffrement();
  int LFin = 0;
  if (EVP_EncryptFinal_ex(LCtx, LSortie + LEcrit, &LFin) != 1) LeverErreurChiffrement();
  if (LEcrit + LFin != ATailleDestination) throw EExceptionChiffrement(0);
  return ATailleDestination;
}

bool TChiffreurAES::TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille, int32_t& ATailleClaire) {
  ATailleClaire = 0;
  // A cipher text is whole blocks; anything else is refused before the library writes.
  if (ATaille <= 0 || ATaille % KTailleBloc != 0) return false;
  EVP_CIPHER_CTX* LCtx = FEtat->Contexte(false);
  auto* LSortie = static_cast<unsigned char*>(ADestination);
  int LEcrit = 0;
  int LFin = 0;
  const bool LSucces =
      EVP_DecryptUpdate(LCtx, LSortie, &LEcrit, static_cast<const unsigned char*>(ASource), ATaille) == 1 &&
      EVP_DecryptFinal_ex(LCtx, LSortie + LEcrit, &LFin) == 1;
  if (!LSucces) {
    ERR_clear_error();
    return false;
  }
  ATailleClaire = LEcrit + LFin;
  return true;
}

TRef<IChiffreur> TChiffreurAES128::CreateDepuisCle(const TGUID& ACle, uint32_t AMode) {
  uint8_t LCle[16];
  CopierCle(ACle, LCle);
  return Creer<TChiffreurAES128>(LCle, AMode);
}

TRef<IChiffreur> TChiffreurAES128::Create(std::string_view APhrase, uint32_t AMode) {
  return CreateDepuisCle(CalculerMd5Chaine(APhrase), AMode);
}

TRef<IChiffreur> TChiffreurAES128::CreateDepuisOctets(const TypeOctets& AOctets, uint32_t AMode) {
  return CreateDepuisCle(CalculerMd5Octets(AOctets), AMode);
}

TRef<IChiffreur> TChiffreurAES128::CreateCleAleatoire(uint32_t AMode) {
  uint8_t LCle[16];
  GenererOctetsAleatoires(LCle, sizeof(LCle));
  return Creer<TChiffreurAES128>(LCle, AMode);
}

// --- RC4 ---

void AppliquerRC4(const uint8_t* ACle, size_t ATailleCle, const void* ASource, void* ADestination, size_t ATaille) {
  if (ATailleCle == 0) throw EExceptionChiffrement(0);
  uint8_t S[256];
  for (int I = 0; I < 256; ++I) S[I] = static_cast<uint8_t>(I);
  uint8_t J = 0;
  for (int I = 0; I < 256; ++I) {
    J = static_cast<uint8_t>(J + S[I] + ACle[static_cast<size_t>(I) % ATailleCle]);
    std::swap(S[I], S[J]);
  }
  const auto* LSource = static_cast<const uint8_t*>(ASource);
  auto* LDestination = static_cast<uint8_t*>(ADestination);
  uint8_t I = 0;
  J = 0;
  for (size_t N = 0; N < ATaille; ++N) {
    I = static_cast<uint8_t>(I + 1);
    J = static_cast<uint8_t>(J + S[I]);
    std::swap(S[I], S[J]);
    LDestination[N] = LSource[N] ^ S[static_cast<uint8_t>(S[I] + S[J])];
  }
}

TChiffreurRC4::TChiffreurRC4(const uint8_t (&ACle)[16]) { std::memcpy(FCle, ACle, sizeof(FCle)); }

TRef<IChiffreur> TChiffreurRC4::Create() {
  uint8_t LCle[16];
  GenererOctetsAleatoires(LCle, sizeof(LCle));
  return Creer<TChiffreurRC4>(LCle);
}

TRef<IChiffreur> TChiffreurRC4::CreateDepuisCle(const TypeOctets& ACle) {
  if (ACle.size() != 16) throw EExceptionChiffrement(0);
  uint8_t LCle[16];
  std::memcpy(LCle, ACle.data(), sizeof(LCle));
  return Creer<TChiffreurRC4>(LCle);
}

TRef<IChiffreur> TChiffreurRC4::CreateDepuisChaine(std::string_view AChaine) {
  uint8_t LCle[16];
  CopierCle(CalculerMd5Chaine(AChaine), LCle);
  return Creer<TChiffreurRC4>(LCle);
}

TypeOctets TChiffreurRC4::GetCle() { return TypeOctets(FCle, FCle + sizeof(FCle)); }

int32_t TChiffreurRC4::ChiffrerBuffer(const void* ASource, int32_t ATailleSource, void* ADestination,
                                      int32_t ATailleDestination) {
  // Checked before writing: a destination of another size would be overrun or left short.
  if (ATailleSource < 0 || ATailleDestination != ATailleSource) throw EExceptionChiffrement(0);
  AppliquerRC4(FCle, sizeof(FCle), ASource, ADestination, static_cast<size_t>(ATailleSource));
  return ATailleDestination;
}

bool TChiffreurRC4::TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille, int32_t& ATailleClaire) {
  ATailleClaire = 0;
  if (ATaille < 0) return false;
  AppliquerRC4(FCle, sizeof(FCle), ASource, ADestination, static_cast<size_t>(ATaille));
  ATailleClaire = ATaille;
  return true;
}

// --- channel ciphers ---

TRef<IChiffreur> CreerChiffreurCanal(const TypeOctets& AOctets) {
  if (AOctets.empty()) return nullptr;
  if (AOctets.size() == 16) {
    uint8_t LCle[16];
    std::memcpy(LCle, AOctets.data(), sizeof(LCle));
    return Creer<TChiffreurAES128>(LCle, KModeCBC);
  }
  return TChiffreurAES128::CreateDepuisOctets(AOctets, KModeCBC);
}

TRef<IChiffreur> CreerChiffreurCanalParDefaut() {
  return TChiffreurAES128::CreateDepuisCle(ParametresCles().CleCanalParDefaut, KModeCBC);
}

}  // namespace qv
