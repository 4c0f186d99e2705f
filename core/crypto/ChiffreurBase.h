// The cipher every planning base owns for its enciphered record fields, built from the
// key description the base file stores (TypeInfosChiffrementBase), and able to re-key the
// fields while the base moves from its old key to a new one.
#pragma once

#include <cstdint>

#include "core/crypto/Chiffreur.h"

namespace qv {

// A base's key material and vector (16 random bytes each), held scrambled (36 bytes each),
// as read from the base file and, during a key change, the new ones to write.
struct TypeInfosChiffrementBase {
  TypeOctets FCleAESChiffreeLue;
  TypeOctets FVecteurInitialisationChiffreLu;
  // The base still uses the legacy key of the settings.
  bool FInstancierChiffreurDepuisGuid = false;
  TypeOctets FCleAESChiffreeNouvelle;
  TypeOctets FVecteurInitialisationChiffreNouveau;

  static TypeInfosChiffrementBase Create(const TypeOctets& ACleAESChiffreeLue, const TypeOctets& AVecteurInitialisationChiffreLu,
                                         bool ARegenererClesSurEcriture);
  // A base leaving the legacy key always gets new key material, whatever the argument.
  static TypeInfosChiffrementBase CreateDepuisGuids(bool ARegenererClesSurEcriture);

  // What the base file stores next: the new value when there is one, else the one read.
  const TypeOctets& GetCleAESChiffreeAEcrire() const;
  const TypeOctets& GetVecteurInitialisationChiffreAEcrire() const;

private:
  void GenererNouvellesCles();
};

inline constexpr uint8_t KGenreChiffreurLecture = 0;   // the key read from the base (old)
inline constexpr uint8_t KGenreChiffreurEcriture = 1;  // the key to write (new)

struct IChiffreurBase : IInterface {
  QV_INTERFACE("{7A03F32B-2A39-4D84-8131-69D7181C6A79}");
  // True when a key change starts.
  virtual bool SetInfosChiffrement(const TypeInfosChiffrementBase& AInfos) = 0;
  virtual TypeInfosChiffrementBase GetInfosChiffrement() = 0;
  virtual bool GetChangementCle() = 0;
  // Nil for a genre other than 0 and 1, or when that cipher does not exist.
  virtual TRef<IChiffreur> GetChiffreur(uint8_t AGenre) = 0;
  virtual void TerminerChangementCle() = 0;
  virtual TypeOctets Dechiffrer(const TypeOctets& AValeur, uint8_t AGenre) = 0;
  virtual TypeOctets Chiffrer(const TypeOctets& AValeur) = 0;
};

class TChiffreurBase : public TAvecInterfaces<TObjetInterfacable, IChiffreurBase> {
public:
  TChiffreurBase() : TAvecInterfaces(true) {}

  bool SetInfosChiffrement(const TypeInfosChiffrementBase& AInfos) override;
  TypeInfosChiffrementBase GetInfosChiffrement() override { return FInfosChiffrement; }
  bool GetChangementCle() override { return FChangementCle; }
  TRef<IChiffreur> GetChiffreur(uint8_t AGenre) override;
  void TerminerChangementCle() override;
  TypeOctets Dechiffrer(const TypeOctets& AValeur, uint8_t AGenre) override;
  TypeOctets Chiffrer(const TypeOctets& AValeur) override;

private:
  TypeInfosChiffrementBase FInfosChiffrement;
  TRef<IChiffreur> FChiffreurLecture;
  TRef<IChiffreur> FChiffreurEcriture;
  bool FChangementCle = false;
};

}  // namespace qv
