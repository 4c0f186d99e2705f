#include "core/crypto/IdentifiantsChiffres.h"

#include <openssl/crypto.h>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/crypto/Empreintes.h"

namespace qv {

namespace {

constexpr std::string_view KHexa = "0123456789ABCDEF";
constexpr size_t KTailleCodeHexa = 8;

int ValeurHexa(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

[[noreturn]] void LeverHexaIncorrect() { throw EConvertError("Valeur héxadécimale incorrecte"); }

uint8_t LireOctetHexa(std::string_view ATexte, size_t APosition) {
  const int H = ValeurHexa(ATexte[APosition]);
  const int B = ValeurHexa(ATexte[APosition + 1]);
  if (H < 0 || B < 0) LeverHexaIncorrect();
  return static_cast<uint8_t>(H * 16 + B);
}

}  // namespace

void EffacerMemoire(void* ADonnees, size_t ATaille) {
  if (ADonnees && ATaille > 0) OPENSSL_cleanse(ADonnees, ATaille);
}

bool ChainesEgalesTempsConstant(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  return A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

namespace brouillage {

TypeOctets Brouiller(std::string_view AValeur) {
  const TTexteSecret LTexte(Rogner(AValeur));
  return ChiffrerChaineXor16(LTexte.Texte());
}

TypeOctets BrouillerV1(const void* ABuffer, int32_t ATaille) {
  const TTexteSecret LTexte(ChaineDepuisTamponUTF16(ABuffer, ATaille));
  return Brouiller(LTexte.Texte());
}

std::string EnClair(const TypeOctets& AOctets) { return DechiffrerChaineXor16(AOctets); }

std::string EnHexa(const TypeOctets& AOctets, TCompareOptions AMode) {
  std::string LTexte;
  LTexte.reserve(AOctets.size() * 2 + KTailleCodeHexa);
  auto LAjouter = [&](uint8_t O) {
    LTexte.push_back(KHexa[O >> 4]);
    LTexte.push_back(KHexa[O & 15]);
  };
  for (uint8_t O : AOctets) LAjouter(O);
  const uint32_t LCode = OptionsComparaisonEnCode(AMode);
  for (int I = 0; I < 4; ++I) LAjouter(static_cast<uint8_t>(LCode >> (8 * I)));
  return LTexte;
}

void LireHexa(std::string_view ATexte, TypeOctets& AOctets, TCompareOptions& AMode) {
  if (ATexte.size() < KTailleCodeHexa || ATexte.size() % 2 != 0) LeverHexaIncorrect();
  const size_t LNbOctets = (ATexte.size() - KTailleCodeHexa) / 2;
  TypeOctets LOctets(LNbOctets);
  for (size_t I = 0; I < LNbOctets; ++I) LOctets[I] = LireOctetHexa(ATexte, 2 * I);
  uint32_t LCode = 0;
  for (size_t I = 0; I < 4; ++I) LCode |= uint32_t{LireOctetHexa(ATexte, 2 * (LNbOctets + I))} << (8 * I);
  AOctets = std::move(LOctets);
  AMode = ModeDepuisCode(LCode);
}

TCompareOptions ModeDepuisCode(uint32_t ACode) { return CodeEnOptionsComparaison(static_cast<uint8_t>(ACode & 3)); }

int32_t ComparerPourIndex(const TypeOctets& AGauche, const TypeOctets& ADroite, TCompareOptions AMode) {
  if (AGauche == ADroite) return 0;
  const TTexteSecret LGauche(EnClair(AGauche));
  const TTexteSecret LDroite(EnClair(ADroite));
  const std::string& G = LGauche.Texte();
  const std::string& D = LDroite.Texte();
  if (G.empty() || D.empty()) return G.empty() ? (D.empty() ? 0 : -1) : 1;
  // Exact texts: equality in constant time, the order only for unequal texts.
  if (AMode == 0 && ChainesEgalesTempsConstant(G, D)) return 0;
  return ComparerTextes(G, D, AMode);
}

bool MemeValeurQueClair(const TypeOctets& AOctets, TCompareOptions AMode, std::string_view AValeurEnClair) {
  const TTexteSecret LDonne(Rogner(AValeurEnClair));
  const TTexteSecret LClair(EnClair(AOctets));
  if (AMode == 0) return ChainesEgalesTempsConstant(LClair.Texte(), LDonne.Texte());
  return ComparerTextes(LClair.Texte(), LDonne.Texte(), AMode) == 0;
}

}  // namespace brouillage

int32_t ComparerLoginsPourIndex(const void* A, const void* B) {
  return TypeLoginChiffre::ComparerPourIndex(*static_cast<const TypeLoginChiffre*>(A),
                                             *static_cast<const TypeLoginChiffre*>(B), KModeLoginIndex);
}

namespace {
template <class T>
int32_t ComparerAvecMode(const void* APointeurA, const void* APointeurB) {
  const T& A = *static_cast<const T*>(APointeurA);
  const T& B = *static_cast<const T*>(APointeurB);
  const int32_t LModes = ComparerOptionsComparaison(A.FModeComparaison, B.FModeComparaison);
  return LModes != 0 ? LModes : T::Comparer(A, B);
}
}  // namespace

int32_t ComparerLoginsAvecMode(const void* A, const void* B) {
  return ComparerAvecMode<TypeLoginChiffre>(A, B);
}

int32_t ComparerMotsDePasseAvecMode(const void* A, const void* B) {
  return ComparerAvecMode<TypeMotDePasseChiffre>(A, B);
}

TypeMotDePasseChiffre CalculerEmpreinteMotDePasse(const TypeMotDePasseChiffre& AMotDePasse,
                                                  const TypeMotDePasseChiffre& AAlea, bool ANormaliser) {
  const TTexteSecret LClair(AMotDePasse.EnClair());
  const TTexteSecret LNormalise(
      ANormaliser ? NormaliserPourComparaison(LClair.Texte(), NORM_IGNORECASE | NORM_IGNORENONSPACE, true) : std::string());
  const TTexteSecret LAlea(AAlea.EnClair());
  std::string LConcatene;
  LConcatene.reserve(LAlea.Texte().size() + LClair.Texte().size() * 2);
  LConcatene += LAlea.Texte();
  LConcatene += ANormaliser ? LNormalise.Texte() : LClair.Texte();
  const TTexteSecret LTexte(std::move(LConcatene));
  TypeEmpreinteSha256 LEmpreinte = CalculerSha256Chaine(LTexte.Texte());
  const TTexteSecret LHexa(EmpreinteSha256EnChaine(LEmpreinte));
  EffacerMemoire(LEmpreinte.data(), LEmpreinte.size());
  return TypeMotDePasseChiffre::Create(LHexa.Texte());
}

TypeMotDePasseChiffre NouvelAleaMotDePasse() {
  TGUID LGuid;
  GenererOctetsAleatoires(&LGuid, sizeof(LGuid));
  const TTexteSecret LTexte(LGuid.EnChaine());
  EffacerMemoire(&LGuid, sizeof(LGuid));
  return TypeMotDePasseChiffre::Create(LTexte.Texte());
}

}  // namespace qv
