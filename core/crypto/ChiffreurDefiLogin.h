// The login challenge cipher: client and server each build the same AES-128 key (CBC) from
// what they know of a user, so that neither the login nor the password travels. The login
// key shows which user a client speaks for; the login-and-fingerprint key shows that it
// knows the password. The key is derived at each creation and lives only in the cipher.
//   login key                    MD5( "|" + login without case and accents + "|" )
//   login-and-fingerprint key    MD5( "|" + login under its mode + "#" + fingerprint + "|" )
// (UTF-8 bytes; the separators are this system's choice and both ends use them.)
#pragma once

#include <memory>

#include "core/crypto/Chiffreur.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace qv {

inline constexpr char KSeparateurPhraseDefi = '|';
inline constexpr char KSeparateurEmpreinteDefi = '#';

class TChiffreurDefiLoginVexor {
public:
  // Both raise "Erreur de déchiffrement." for a login or fingerprint that is not a value.
  static std::unique_ptr<TChiffreurDefiLoginVexor> CreateAvecLogin(const TypeLoginChiffre& ALogin);
  // The login normalised under its own comparison mode.
  static std::unique_ptr<TChiffreurDefiLoginVexor> CreateAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                                                              const TypeMotDePasseChiffre& AEmpreinte);
  static std::unique_ptr<TChiffreurDefiLoginVexor> CreateAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                                                              TCompareOptions AModeComparaisonLogin,
                                                                              const TypeMotDePasseChiffre& AEmpreinte);
  // The 16-byte key itself.
  static TGUID GetCleAESAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin, TCompareOptions AModeComparaisonLogin,
                                             const TypeMotDePasseChiffre& AEmpreinte);
  static TGUID GetCleAESAvecLogin(const TypeLoginChiffre& ALogin);

  TypeOctets Chiffrer(const TypeOctets& AContenu) { return FChiffreur->Chiffrer(AContenu); }
  // False, with an empty result, for bytes that do not decipher under this key.
  bool TryDechiffrer(const TypeOctets& ATableau, TypeOctets& ADechiffre);
  // True when AReponseDefi deciphers to exactly the bytes of ADefi (compared in constant time).
  bool TryDechiffrementDefi(const TypeOctets& ADefi, const TypeOctets& AReponseDefi);

private:
  explicit TChiffreurDefiLoginVexor(const TGUID& ACle);

  TRef<IChiffreur> FChiffreur;
};

}  // namespace qv
