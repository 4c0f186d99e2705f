// One message as a self-checking enciphered block and back, under a key both sides derive
// from a shared key string (the login token). Block, integers little-endian:
//   0  16  vector drawn for this block
//  16  16  MD5 of the clear data
//  32   4  total size of the block, header included (signed)
//  36   4  clear size (signed)
//  40   T  AES-128-CBC of the clear data under the key and the vector, PKCS#5 padding
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/Objet.h"
#include "core/crypto/Chiffreur.h"

namespace qv {

class TChiffreurClientServeur : public TObjet {
public:
  static constexpr int32_t KTailleEntete = 40;

  // The key is the MD5 digest of the UTF-8 bytes of ACle.
  static TChiffreurClientServeur* CreateAvecCle(std::string_view ACle);
  explicit TChiffreurClientServeur(TRef<IChiffreur> AChiffreur) : FChiffreur(std::move(AChiffreur)) {}

  static int32_t TailleApresChiffrement(int32_t ATailleDonneesEnClair);
  // The clear size a block announces; a block whose header does not hold together raises
  // EExceptionChiffrement.
  static int32_t TailleApresDechiffrement(const void* ADonneesChiffrees, int32_t ATailleDonneesChiffrees);

  // AChiffre holds TailleApresChiffrement(ATailleAChiffrer) bytes.
  void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre);
  // ATailleDechiffre must be what the block announces (else it raises); false, with
  // ADechiffre untouched, for a wrong key, damaged text or a digest that does not match.
  bool TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre, int32_t ATailleDechiffre);

private:
  TRef<IChiffreur> FChiffreur;
};

}  // namespace qv
