// The program's own scrambled form of small values (key material in base files, stored
// logins and passwords, some settings): 16-bit words XORed with a keystream keyed by 4
// random bytes that travel with the value. It hides a value from a casual reader and
// detects damage through its padding, nothing more. Scrambled bytes:
//   0  4  key
//   4  P  the value and 1 to 16 padding bytes each equal to their count (P a multiple of
//         16), scrambled with the key
// Also the random alphanumeric text of the web projects' XML enciphering.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/ClasseFinalisable.h"
#include "core/crypto/ComparaisonTextes.h"
#include "core/crypto/Cryptographie.h"

namespace qv {

// ATaille must be even (ERangeError otherwise); ASource and ADestination may be the same
// buffer; the same call with the same key undoes it.
void ChiffrerXor16(const void* ASource, void* ADestination, int32_t ATaille, const void* ACle, int32_t ATailleCle);

TypeOctets ChiffrerOctetsXor16(const TypeOctets& AValeur);
// False with an empty result when the length or the padding is wrong.
bool EssayerDechiffrerOctetsXor16(const TypeOctets& AValeur, TypeOctets& AResultat);
// Raises "Erreur de déchiffrement." where the above gives false.
TypeOctets DechiffrerOctetsXor16(const TypeOctets& AValeur);

TypeOctets ChiffrerChaineXor16(std::string_view AChaine);
bool EssayerDechiffrerChaineXor16(const TypeOctets& AValeur, std::string& AChaine);
std::string DechiffrerChaineXor16(const TypeOctets& AValeur);

// 0 for equal bytes; otherwise the clear texts compared under AOptions (coIgnoreCase,
// coIgnoreNonSpace); raises when one does not unscramble.
int32_t ComparerChainesXor16(const TypeOctets& AGauche, const TypeOctets& ADroite, uint16_t AOptions);

// The older fixed-size form: 4 key bytes, then ATaille - 4 scrambled bytes without
// padding. Copies the first ANbOctets clear bytes to ADestination.
void DechiffrerTamponXor16(const void* ABuffer, int32_t ATaille, void* ADestination, int32_t ANbOctets);
// A UTF-16 text in that form, cut before its first zero character.
std::string ChaineDepuisTamponUTF16(const void* ABuffer, int32_t ATaille);

// The comparison options as the 2-bit code of stored forms: bit 0 ignore case, bit 1
// ignore accents.
uint8_t OptionsComparaisonEnCode(uint16_t AOptions);
uint16_t CodeEnOptionsComparaison(uint8_t ACode);
int32_t ComparerOptionsComparaison(uint16_t AOptions1, uint16_t AOptions2);

class TCryptageInternet : public TClasseNonInstanciable {
public:
  // ANbrCar characters drawn uniformly from the 62 letters and digits.
  static std::string GenererAleas(int32_t ANbrCar);
};

}  // namespace qv
