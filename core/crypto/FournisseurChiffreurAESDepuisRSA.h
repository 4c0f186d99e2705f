// Key providers: each owns one AES-128 key of its own, wrapped for its peers, and turns the
// wrapped keys its peers send into ciphers, keeping the latest ones so that a key seen again
// is not unwrapped again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/crypto/GestionChiffrementRSACertificat.h"

namespace qv {

struct IFournisseurChiffreurAESDepuisRSA : IInterface {
  QV_INTERFACE("{5107C73D-6F23-4BF6-A1F8-20523DF119BF}");
  virtual TRef<IChiffreur> GetChiffreur(const std::string& AEmpreinteCertificat, const TypeOctets& ABlocCle) = 0;
  virtual void GetInfosChiffrement(TRef<IChiffreur>& AChiffreur, std::string& AEmpreinteCertificat,
                                   TypeOctets& ABlocCle) = 0;
};

struct TypeInfosDechiffrementAESRSA {
  TRef<IChiffreur> Chiffreur;
  TypeEmpreinteSha1 EmpreinteInfosAES;  // SHA-1 of the wrapped block
};

class TFournisseurChiffreurAESDepuisRSA
    : public TAvecInterfaces<TObjetInterfacable, IFournisseurChiffreurAESDepuisRSA> {
public:
  // Received keys kept at most; the oldest goes first.
  static constexpr size_t KTailleMaxCache = 64;

  TFournisseurChiffreurAESDepuisRSA() : TAvecInterfaces(true) {}

  TRef<IChiffreur> GetChiffreur(const std::string& AEmpreinteCertificat, const TypeOctets& ABlocCle) override;
  void GetInfosChiffrement(TRef<IChiffreur>& AChiffreur, std::string& AEmpreinteCertificat,
                           TypeOctets& ABlocCle) override;

protected:
  virtual TRef<IChiffreur> DechiffrerCle(const std::string& AEmpreinteCertificat, const TypeOctets& ABlocCle) = 0;

  TypeEmpreinteSha1 FEmpreinteCertificat;
  TypeOctets FBlocCleChiffre;
  TRef<IChiffreur> FChiffreur;
  std::vector<TypeInfosDechiffrementAESRSA> FCache;
};

class TFournisseurChiffreurAESDepuisRSAServeur : public TFournisseurChiffreurAESDepuisRSA {
public:
  explicit TFournisseurChiffreurAESDepuisRSAServeur(TRef<IGestionChiffrementRSACertificat> AGestion);

protected:
  TRef<IChiffreur> DechiffrerCle(const std::string& AEmpreinteCertificat, const TypeOctets& ABlocCle) override;

private:
  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
};

}  // namespace qv
