#include "core/crypto/ChiffrementXor16.h"

#include <openssl/crypto.h>

#include <cstring>

#include "core/base/Aleatoire.h"
#include "core/base/Utf16.h"
#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {

constexpr size_t KTailleCle = 4;
constexpr size_t KTailleBloc = 16;

[[noreturn]] void LeverErreurDechiffrement() { throw Exception("Erreur de déchiffrement."); }

}  // namespace

void ChiffrerXor16(const void* ASource, void* ADestination, int32_t ATaille, const void* ACle, int32_t ATailleCle) {
  if (ATaille < 0 || ATaille % 2 != 0)
    throw ERangeError("La mémoire tampon de chiffrement doit être de taille paire");
  if (ATaille / 2 == 0) return;
  if (ATailleCle <= 0) throw ERangeError("Clé de brouillage vide");
  TypeGenerateur16 LGenerateur;
  InitialiserGenerateur16(LGenerateur, {static_cast<const uint8_t*>(ACle), static_cast<size_t>(ATailleCle)},
                          ParametresCles().GrainesGenerateur16);
  const auto* LSource = static_cast<const uint8_t*>(ASource);
  auto* LDestination = static_cast<uint8_t*>(ADestination);
  for (int32_t I = 0; I < ATaille; I += 2) {
    const uint16_t LFlot = SuivantGenerateur16(LGenerateur);
    const auto LMot = static_cast<uint16_t>(LSource[I] | (LSource[I + 1] << 8));
    const auto LResultat = static_cast<uint16_t>(LMot ^ LFlot);
    LDestination[I] = static_cast<uint8_t>(LResultat);
    LDestination[I + 1] = static_cast<uint8_t>(LResultat >> 8);
  }
}

TypeOctets ChiffrerOctetsXor16(const TypeOctets& AValeur) {
  const size_t LRembourrage = KTailleBloc - AValeur.size() % KTailleBloc;
  TypeOctets LResultat(KTailleCle);
  LResultat.reserve(KTailleCle + AValeur.size() + LRembourrage);
  GenererOctetsAleatoires(LResultat.data(), KTailleCle);
  LResultat.insert(LResultat.end(), AValeur.begin(), AValeur.end());
  LResultat.insert(LResultat.end(), LRembourrage, static_cast<uint8_t>(LRembourrage));
  if (LResultat.size() > static_cast<size_t>(INT32_MAX)) throw ERangeError("Valeur trop longue");
  ChiffrerXor16(LResultat.data() + KTailleCle, LResultat.data() + KTailleCle,
                static_cast<int32_t>(LResultat.size() - KTailleCle), LResultat.data(), KTailleCle);
  return LResultat;
}

bool EssayerDechiffrerOctetsXor16(const TypeOctets& AValeur, TypeOctets& AResultat) {
  AResultat.clear();
  if (AValeur.size() < KTailleCle + KTailleBloc || (AValeur.size() - KTailleCle) % KTailleBloc != 0 ||
      AValeur.size() > static_cast<size_t>(INT32_MAX))
    return false;
  TypeOctets LClair(AValeur.begin() + KTailleCle, AValeur.end());
  ChiffrerXor16(LClair.data(), LClair.data(), static_cast<int32_t>(LClair.size()), AValeur.data(), KTailleCle);
  // Unscrambled bytes may be a secret: wiped when they are refused.
  auto LRefuser = [&] {
    OPENSSL_cleanse(LClair.data(), LClair.size());
    return false;
  };
  const uint8_t N = LClair.back();
  if (N < 1 || N > KTailleBloc) return LRefuser();
  for (size_t I = LClair.size() - N; I < LClair.size(); ++I)
    if (LClair[I] != N) return LRefuser();
  OPENSSL_cleanse(LClair.data() + LClair.size() - N, N);
  LClair.resize(LClair.size() - N);
  AResultat = std::move(LClair);
  return true;
}

TypeOctets DechiffrerOctetsXor16(const TypeOctets& AValeur) {
  TypeOctets LResultat;
  if (!EssayerDechiffrerOctetsXor16(AValeur, LResultat)) LeverErreurDechiffrement();
  return LResultat;
}

TypeOctets ChiffrerChaineXor16(std::string_view AChaine) {
  TypeOctets LClair(AChaine.begin(), AChaine.end());
  TypeOctets LResultat = ChiffrerOctetsXor16(LClair);
  OPENSSL_cleanse(LClair.data(), LClair.size());
  return LResultat;
}

bool EssayerDechiffrerChaineXor16(const TypeOctets& AValeur, std::string& AChaine) {
  TypeOctets LOctets;
  const bool LSucces = EssayerDechiffrerOctetsXor16(AValeur, LOctets);
  AChaine.assign(LOctets.begin(), LOctets.end());
  OPENSSL_cleanse(LOctets.data(), LOctets.size());
  return LSucces;
}

std::string DechiffrerChaineXor16(const TypeOctets& AValeur) {
  std::string LChaine;
  if (!EssayerDechiffrerChaineXor16(AValeur, LChaine)) LeverErreurDechiffrement();
  return LChaine;
}

int32_t ComparerChainesXor16(const TypeOctets& AGauche, const TypeOctets& ADroite, uint16_t AOptions) {
  if (AGauche == ADroite) return 0;
  return ComparerTextes(DechiffrerChaineXor16(AGauche), DechiffrerChaineXor16(ADroite), AOptions);
}

void DechiffrerTamponXor16(const void* ABuffer, int32_t ATaille, void* ADestination, int32_t ANbOctets) {
  const int32_t LTailleClaire = ATaille - static_cast<int32_t>(KTailleCle);
  if (LTailleClaire < 0 || ANbOctets < 0 || ANbOctets > LTailleClaire)
    throw ERangeError("Taille de tampon incorrecte");
  const auto* LBuffer = static_cast<const uint8_t*>(ABuffer);
  TypeOctets LClair(static_cast<size_t>(LTailleClaire));
  ChiffrerXor16(LBuffer + KTailleCle, LClair.data(), LTailleClaire, LBuffer, KTailleCle);
  if (ANbOctets > 0) std::memcpy(ADestination, LClair.data(), static_cast<size_t>(ANbOctets));
}

std::string ChaineDepuisTamponUTF16(const void* ABuffer, int32_t ATaille) {
  const int32_t LTailleClaire = ATaille - static_cast<int32_t>(KTailleCle);
  if (LTailleClaire < 0) throw ERangeError("Taille de tampon incorrecte");
  TypeOctets LOctets(static_cast<size_t>(LTailleClaire));
  DechiffrerTamponXor16(ABuffer, ATaille, LOctets.data(), LTailleClaire);
  std::u16string LTexte;
  for (size_t I = 0; I + 1 < LOctets.size(); I += 2) {
    const auto LUnite = static_cast<char16_t>(LOctets[I] | (LOctets[I + 1] << 8));
    if (LUnite == 0) break;
    LTexte.push_back(LUnite);
  }
  return EnUtf8(LTexte);
}

uint8_t OptionsComparaisonEnCode(uint16_t AOptions) {
  return static_cast<uint8_t>(((AOptions & coIgnoreNonSpace) ? 2 : 0) | ((AOptions & coIgnoreCase) ? 1 : 0));
}

uint16_t CodeEnOptionsComparaison(uint8_t ACode) {
  return static_cast<uint16_t>(((ACode & 2) ? coIgnoreNonSpace : 0) | ((ACode & 1) ? coIgnoreCase : 0));
}

int32_t ComparerOptionsComparaison(uint16_t AOptions1, uint16_t AOptions2) {
  if (AOptions1 == AOptions2) return 0;
  return OptionsComparaisonEnCode(AOptions1) < OptionsComparaisonEnCode(AOptions2) ? -1 : 1;
}

std::string TCryptageInternet::GenererAleas(int32_t ANbrCar) {
  static constexpr std::string_view KAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string LTexte;
  for (int32_t I = 0; I < ANbrCar; ++I) LTexte.push_back(KAlphabet[TirerUniforme(KAlphabet.size())]);
  return LTexte;
}

}  // namespace qv
