// IChiffreur, the symmetric cipher of the system bound to one key, and its two kinds:
// AES-128 (CBC, PKCS#5 padding) for everything, RC4 for the XML enciphering of the web
// projects. Every call is a whole message that starts again from the cipher's vector.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"
#include "core/crypto/Cryptographie.h"

namespace qv {

// The one cipher mode in use: cipher block chaining.
inline constexpr uint32_t KModeCBC = 1;

struct IChiffreur : IInterface {
  QV_INTERFACE("{AEFB2AB8-A4F1-437F-9E91-6694BBEFD430}");
  virtual TypeOctets GetCle() = 0;
  virtual uint32_t GetMode() = 0;
  virtual int32_t GetTailleIV() = 0;
  virtual TypeOctets GetIV() = 0;
  virtual void SetIV(const TypeOctets& AIV) = 0;
  // ATailleDestination must be TailleApresChiffrement(ATailleSource); returns it.
  virtual int32_t ChiffrerBuffer(const void* ASource, int32_t ATailleSource, void* ADestination,
                                 int32_t ATailleDestination) = 0;
  virtual TypeOctets Chiffrer(const void* ABuffer, int32_t ATaille) = 0;
  virtual TypeOctets Chiffrer(const TypeOctets& AOctets) = 0;
  // The UTF-8 bytes of the text.
  virtual TypeOctets Chiffrer(std::string_view AChaine) = 0;
  // ADestination holds at least ATaille bytes; false for a wrong key, vector or text.
  virtual bool TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille, int32_t& ATailleClaire) = 0;
  virtual bool TryDechiffrer(const void* ASource, int32_t ATaille, TypeOctets& AResultat) = 0;
  virtual bool TryDechiffrer(const TypeOctets& AOctets, TypeOctets& AResultat) = 0;
  virtual TypeOctets Dechiffrer(const void* ABuffer, int32_t ATaille) = 0;
  virtual TypeOctets Dechiffrer(const TypeOctets& AOctets) = 0;
  virtual int32_t TailleApresChiffrement(int32_t ATailleClaire) = 0;
};

// The forms over buffers and byte arrays, shared by both kinds.
class TChiffreurSymetrique : public TAvecInterfaces<TObjetInterfacable, IChiffreur> {
public:
  TChiffreurSymetrique() : TAvecInterfaces(true) {}

  TypeOctets Chiffrer(const void* ABuffer, int32_t ATaille) override;
  TypeOctets Chiffrer(const TypeOctets& AOctets) override;
  TypeOctets Chiffrer(std::string_view AChaine) override;
  using IChiffreur::TryDechiffrer;
  bool TryDechiffrer(const void* ASource, int32_t ATaille, TypeOctets& AResultat) override;
  bool TryDechiffrer(const TypeOctets& AOctets, TypeOctets& AResultat) override;
  TypeOctets Dechiffrer(const void* ABuffer, int32_t ATaille) override;
  TypeOctets Dechiffrer(const TypeOctets& AOctets) override;
};

class TChiffreurAES : public TChiffreurSymetrique {
public:
  // AMode must be KModeCBC. The vector starts as zeros.
  TChiffreurAES(const uint8_t* ACle, size_t ATailleCle, uint32_t AMode);
  ~TChiffreurAES() override;

  virtual int32_t GetTailleCle() = 0;

  uint32_t GetMode() override;
  TypeOctets GetIV() override;
  void SetIV(const TypeOctets& AIV) override;
  int32_t ChiffrerBuffer(const void* ASource, int32_t ATailleSource, void* ADestination,
                         int32_t ATailleDestination) override;
  using TChiffreurSymetrique::TryDechiffrer;
  bool TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille, int32_t& ATailleClaire) override;
  int32_t TailleApresChiffrement(int32_t ATailleClaire) override { return TailleApresChiffrementAES(ATailleClaire); }

  // ATailleClaire rounded up to the next multiple of 16, a whole block more when it is one
  // already (0 gives 16, 16 gives 32); a negative size or one past 2^31 - 17 raises.
  static int32_t TailleApresChiffrementAES(int32_t ATailleClaire);

protected:
  TypeOctets CleBrute() const;

private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

class TChiffreurAES128 : public TChiffreurAES {
public:
  TChiffreurAES128(const uint8_t (&ACle)[16], uint32_t AMode) : TChiffreurAES(ACle, 16, AMode) {}

  // The key is the GUID's 16 bytes as they lie in memory.
  static TRef<IChiffreur> CreateDepuisCle(const TGUID& ACle, uint32_t AMode);
  // The key is the MD5 digest of the UTF-8 bytes of the text, untrimmed.
  static TRef<IChiffreur> Create(std::string_view APhrase, uint32_t AMode);
  static TRef<IChiffreur> CreateDepuisOctets(const TypeOctets& AOctets, uint32_t AMode);
  static TRef<IChiffreur> CreateCleAleatoire(uint32_t AMode);

  int32_t GetTailleCle() override { return 16; }
  int32_t GetTailleIV() override { return 16; }
  TypeOctets GetCle() override { return CleBrute(); }
};

class TChiffreurRC4 : public TChiffreurSymetrique {
public:
  explicit TChiffreurRC4(const uint8_t (&ACle)[16]);

  // A random key.
  static TRef<IChiffreur> Create();
  // ACle must hold 16 bytes.
  static TRef<IChiffreur> CreateDepuisCle(const TypeOctets& ACle);
  // The key is the MD5 digest of the UTF-8 bytes of the text.
  static TRef<IChiffreur> CreateDepuisChaine(std::string_view AChaine);

  TypeOctets GetCle() override;
  uint32_t GetMode() override { return 0; }
  int32_t GetTailleIV() override { return 0; }
  TypeOctets GetIV() override { return {}; }
  void SetIV(const TypeOctets&) override {}
  // The destination must be exactly the source's size.
  int32_t ChiffrerBuffer(const void* ASource, int32_t ATailleSource, void* ADestination,
                         int32_t ATailleDestination) override;
  using TChiffreurSymetrique::TryDechiffrer;
  bool TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille, int32_t& ATailleClaire) override;
  int32_t TailleApresChiffrement(int32_t ATailleClaire) override { return ATailleClaire; }

private:
  uint8_t FCle[16];
};

// The RC4 keystream of ACle XORed over ATaille bytes (ASource and ADestination may be the
// same buffer).
void AppliquerRC4(const uint8_t* ACle, size_t ATailleCle, const void* ASource, void* ADestination, size_t ATaille);

// The cipher of a channel from negotiated key material: none for empty bytes, the bytes
// themselves as key when there are 16, else their MD5; AES-128 CBC.
TRef<IChiffreur> CreerChiffreurCanal(const TypeOctets& AOctets);
// The cipher of a channel before a key is negotiated (the key of the settings).
TRef<IChiffreur> CreerChiffreurCanalParDefaut();

}  // namespace qv
