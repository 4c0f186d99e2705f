// Logins, passwords and every short secret derived from them (fingerprints, randoms, PIN
// codes, tokens), held scrambled (ChiffrementXor16.h) with the comparison they are checked
// under. Only EnClair gives a text back; comparisons unscramble inside and wipe the clear
// copies. The hexadecimal text form is how the values travel in settings and answers:
//   2 × n hexadecimal digits   the scrambled bytes, upper case
//   8 hexadecimal digits       the 32-bit mode code (bit 0 case, bit 1 accents), low byte first
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>


#include "core/crypto/ChiffrementXor16.h"

namespace qv {

// The platform's string-comparison options as the values keep them (coIgnoreCase,
// coIgnoreNonSpace of ComparaisonTextes.h).
using TCompareOptions = uint16_t;
inline constexpr TCompareOptions KModeLoginIndex = coIgnoreCase | coIgnoreNonSpace;

// Overwrites memory that held a secret, in a way the optimiser keeps.
void EffacerMemoire(void* ADonnees, size_t ATaille);
// Equal sizes and bytes, in a time that depends on the size only.
bool ChainesEgalesTempsConstant(std::string_view A, std::string_view B);

// A clear secret for the length of a computation: its bytes are wiped when it goes.
class TTexteSecret {
public:
  TTexteSecret() = default;
  explicit TTexteSecret(std::string ATexte) : FTexte(std::move(ATexte)) {}
  TTexteSecret(const TTexteSecret&) = delete;
  TTexteSecret& operator=(const TTexteSecret&) = delete;
  ~TTexteSecret() { Effacer(); }

  const std::string& Texte() const { return FTexte; }
  void Effacer() {
    EffacerMemoire(FTexte.data(), FTexte.size());
    FTexte.clear();
  }

private:
  std::string FTexte;
};

// The earlier fixed stored forms: 4 key bytes, then UTF-16 code units scrambled without
// padding, zero-ended when shorter (32 units for a login, 12 for a password).
using TypeLoginChiffreV1 = std::array<uint32_t, 17>;
using TypeMotDePasseChiffreV1 = std::array<uint32_t, 7>;

struct TypeMotDePasseChiffreV2 {
  TypeOctets FValeurChiffree;
  uint32_t FModeComparaison = 0;
};
using TypeLoginChiffreV2 = TypeMotDePasseChiffreV2;

// The work of both record types on their bytes and mode.
namespace brouillage {
// Trimmed of characters up to U+0020, then scrambled.
TypeOctets Brouiller(std::string_view AValeur);
// The text of an earlier fixed form, trimmed and scrambled anew.
TypeOctets BrouillerV1(const void* ABuffer, int32_t ATaille);
// Raises "Erreur de déchiffrement." when the bytes are not a scrambled value.
std::string EnClair(const TypeOctets& AOctets);
std::string EnHexa(const TypeOctets& AOctets, TCompareOptions AMode);
// EConvertError "Valeur héxadécimale incorrecte" for a text that is not the form (shorter
// than the mode code, half a byte, a character that is not a digit).
void LireHexa(std::string_view ATexte, TypeOctets& AOctets, TCompareOptions& AMode);
TCompareOptions ModeDepuisCode(uint32_t ACode);
// 0 without unscrambling for the same bytes; otherwise the clear texts under AMode (an
// empty text first), exact texts equal in constant time.
int32_t ComparerPourIndex(const TypeOctets& AGauche, const TypeOctets& ADroite, TCompareOptions AMode);
bool MemeValeurQueClair(const TypeOctets& AOctets, TCompareOptions AMode, std::string_view AValeurEnClair);
}  // namespace brouillage

// A login (TGenre = TGenreLogin) or a password and every other short secret
// (TGenreMotDePasse): the same two fields, a different mode for a value made from a text.
template <class TGenre>
struct TValeurBrouillee {
  TypeOctets FValeurChiffree;
  TCompareOptions FModeComparaison = TGenre::KMode;

  static TValeurBrouillee Create(std::string_view AValeur) {
    return {brouillage::Brouiller(AValeur), TGenre::KMode};
  }
  static TValeurBrouillee CreateHexa(std::string_view AValeurHexa) {
    TValeurBrouillee L;
    brouillage::LireHexa(AValeurHexa, L.FValeurChiffree, L.FModeComparaison);
    return L;
  }
  // The earlier forms: the first compares without case, the second keeps its code.
  static TValeurBrouillee DepuisV1(const typename TGenre::TypeV1& AValeur) {
    return {brouillage::BrouillerV1(AValeur.data(), static_cast<int32_t>(sizeof(AValeur))), coIgnoreCase};
  }
  static TValeurBrouillee DepuisV2(const TypeMotDePasseChiffreV2& AValeur) {
    return {AValeur.FValeurChiffree, brouillage::ModeDepuisCode(AValeur.FModeComparaison)};
  }

  std::string EnClair() const { return brouillage::EnClair(FValeurChiffree); }
  std::string EnHexa() const { return brouillage::EnHexa(FValeurChiffree, FModeComparaison); }
  TValeurBrouillee Dupliquer() const { return *this; }
  // Kept for the callers that fill a record in place.
  void AffecterValeur(std::string_view AValeur) { *this = Create(AValeur); }

  template <class TAutre>
  static int32_t ComparerPourIndex(const TValeurBrouillee& AGauche, const TValeurBrouillee<TAutre>& ADroite,
                                   TCompareOptions AMode) {
    return brouillage::ComparerPourIndex(AGauche.FValeurChiffree, ADroite.FValeurChiffree, AMode);
  }
  // Under the union of both modes.
  template <class TAutre>
  static int32_t Comparer(const TValeurBrouillee& AGauche, const TValeurBrouillee<TAutre>& ADroite) {
    return ComparerPourIndex(AGauche, ADroite, static_cast<TCompareOptions>(AGauche.FModeComparaison | ADroite.FModeComparaison));
  }
  template <class TAutre>
  bool MemeValeurQue(const TValeurBrouillee<TAutre>& AAutre) const { return Comparer(*this, AAutre) == 0; }
  // The trimmed text against the clear text, under this value's own mode.
  bool MemeValeurQue(std::string_view AValeurEnClair) const {
    return brouillage::MemeValeurQueClair(FValeurChiffree, FModeComparaison, AValeurEnClair);
  }
  bool MemeValeurQue(const char* AValeurEnClair) const { return MemeValeurQue(std::string_view(AValeurEnClair)); }

  BOOST_DESCRIBE_CLASS(TValeurBrouillee, (), (FValeurChiffree, FModeComparaison), (), ())
};

struct TGenreLogin {
  static constexpr TCompareOptions KMode = coIgnoreCase;
  using TypeV1 = TypeLoginChiffreV1;
};
struct TGenreMotDePasse {
  static constexpr TCompareOptions KMode = 0;
  using TypeV1 = TypeMotDePasseChiffreV1;
};
using TypeLoginChiffre = TValeurBrouillee<TGenreLogin>;
using TypeMotDePasseChiffre = TValeurBrouillee<TGenreMotDePasse>;
[[maybe_unused]] inline constexpr const char* NomEnregistrementDecrit(TypeLoginChiffre*) { return "TypeLoginChiffre"; }
[[maybe_unused]] inline constexpr const char* NomEnregistrementDecrit(TypeMotDePasseChiffre*) {
  return "TypeMotDePasseChiffre";
}

// Comparers tables install on their fields (A and B point to values of the type): the
// login index ignores case and accents; the "Token" fields order by mode code first.
int32_t ComparerLoginsPourIndex(const void* A, const void* B);
int32_t ComparerLoginsAvecMode(const void* A, const void* B);
int32_t ComparerMotsDePasseAvecMode(const void* A, const void* B);

// The one-round password fingerprint: SHA-256 of the random's clear text followed by the
// password's (normalised without case and accents when asked), 64 upper-case digits.
TypeMotDePasseChiffre CalculerEmpreinteMotDePasse(const TypeMotDePasseChiffre& AMotDePasse,
                                                  const TypeMotDePasseChiffre& AAlea, bool ANormaliser);
// A fresh random: 16 bytes of the secure generator as a braced GUID text.
TypeMotDePasseChiffre NouvelAleaMotDePasse();

}  // namespace qv
