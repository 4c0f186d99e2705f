// Secured streams: data (optionally zlib-compressed) enciphered with AES-128 under a fresh
// key, the key block travelling with them wrapped under an RSA public key (a certificate's,
// or the program's own pair), and a SHA-256 digest of the clear data checked on reading.
#pragma once

#include <memory>
#include <string>

#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/base/Guid.h"
#include "core/crypto/Certificat.h"
#include "core/crypto/Chiffreur.h"
#include "core/crypto/RsaInterne.h"

namespace qv {

struct IFormatter;

QV_DECLARER_EXCEPTION(EExceptionFluxSecurise, Exception);

// Clear data past this size are refused when inflating a stream.
inline constexpr size_t KTailleMaxFluxSecurise = size_t{1} << 30;

struct TypeCacheClesAES {
  TGUID CleAES;
  TGUID VecteurInitialisation;
  TypeOctets CleChiffree;
};

class TFluxSecuriseChiffrement {
public:
  virtual ~TFluxSecuriseChiffrement() = default;

  // One secured stream of the whole of AStreamAChiffrer at the current position of
  // AStreamChiffre. Every stream gets a key and vector of its own.
  void ChiffrerDansStream(TFluxMemoire& AStreamChiffre, const TFluxMemoire& AStreamAChiffrer, bool AAvecCompression);
  // The file is replaced only once the whole stream is written.
  void ChiffrerDansFichier(const std::string& AFichier, const TFluxMemoire& AFluxAChiffre, bool AAvecCompression);

protected:
  virtual TypeOctets ChiffrerBlocCle(const TypeOctets& ABloc) = 0;
  virtual void EcrireEntete(IFormatter&) {}

  TypeCacheClesAES FCacheCleAES;
  TRef<IChiffreur> FChiffreur;
};

class TFluxSecuriseChiffrementCryptoAPI : public TFluxSecuriseChiffrement {
public:
  explicit TFluxSecuriseChiffrementCryptoAPI(TRef<ICertificat> ACertificat) : FCertificat(std::move(ACertificat)) {}

protected:
  TypeOctets ChiffrerBlocCle(const TypeOctets& ABloc) override;
  void EcrireEntete(IFormatter& AFormateur) override;

private:
  TRef<ICertificat> FCertificat;
};

class TFluxSecuriseChiffrementInterne : public TFluxSecuriseChiffrement {
public:
  TFluxSecuriseChiffrementInterne(const TypeEntierRsa2048& AExposant, const TypeEntierRsa2048& AModulo)
      : FExposant(AExposant), FModulo(AModulo) {}

protected:
  TypeOctets ChiffrerBlocCle(const TypeOctets& ABloc) override;

private:
  TypeEntierRsa2048 FExposant, FModulo;
};

class TFluxSecuriseDechiffrement {
public:
  virtual ~TFluxSecuriseDechiffrement() = default;

  // A new memory stream holding the clear data at position 0.
  std::unique_ptr<TFluxMemoire> DechiffrerDepuisContenu(const TypeOctets& AContenu);
  std::unique_ptr<TFluxMemoire> DechiffrerDepuisFichier(const std::string& AFichier);

protected:
  virtual void LireEntete(IFormatter&) {}
  virtual TypeOctets DechiffrerBlocCle(const TypeOctets& ABloc) = 0;

  TypeCacheClesAES FCacheCleAES;
  TRef<IChiffreur> FChiffreur;

private:
  std::unique_ptr<TFluxMemoire> Dechiffrer(TFluxMemoire& AFlux);
};

class TFluxSecuriseDechiffrementRSAInterne : public TFluxSecuriseDechiffrement {
public:
  TFluxSecuriseDechiffrementRSAInterne(const TypeEntierRsa2048& AExposant, const TypeEntierRsa2048& AModulo)
      : FExposant(AExposant), FModulo(AModulo) {}

protected:
  TypeOctets DechiffrerBlocCle(const TypeOctets& ABloc) override;

private:
  TypeEntierRsa2048 FExposant, FModulo;
};

}  // namespace qv
