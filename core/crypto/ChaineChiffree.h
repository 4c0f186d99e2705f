// Enciphered string fields of the records (addresses, phone numbers, logins, secrets),
// enciphered with the base's key. The clear form is 4 random bytes then the text's UTF-8
// bytes, so equal texts give different stored bytes under a cipher whose vector never
// changes. Copies share their stored bytes, which lets comparisons skip deciphering
// a value compared with itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/crypto/ChiffreurBase.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/AttributsType.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

class TypeChaineChiffree {
public:
  TypeChaineChiffree() = default;

  // The stored bytes as they are.
  static TypeChaineChiffree CreateValChiffree(const TypeOctets& AValeurChiffre);
  // The text trimmed; nothing left gives an empty value.
  static TypeChaineChiffree Create(std::string_view AValeur, const TRef<IChiffreur>& AChiffreur);

  // "" for an empty value (the cipher is not used); raises EExceptionChiffrement when the
  // bytes do not decipher.
  std::string Valeur(const TRef<IChiffreur>& AChiffreur) const;
  // Enciphered again under the new cipher, with a new random prefix.
  void ModifierChiffrement(const TRef<IChiffreur>& AAncienChiffreur, const TRef<IChiffreur>& ANouveauChiffreur);
  bool IsEmpty() const { return ValeurChiffree().empty(); }
  const TypeOctets& ValeurChiffree() const;
  // The same stored bytes: a copy of a value, or both empty. Equal clear texts enciphered
  // apart differ here; they compare equal only through the cipher (Comparer).
  friend bool operator==(const TypeChaineChiffree& A, const TypeChaineChiffree& B) {
    return A.ValeurChiffree() == B.ValeurChiffree();
  }

  // -1, 0 or 1; 0 at once for the same stored bytes (a copy, or both empty). Case counts.
  static int32_t ComparerExactement(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                    const TRef<IChiffreur>& AChiffreur);
  // The same, ignoring case.
  static int32_t Comparer(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                          const TRef<IChiffreur>& AChiffreur);
  bool MemeValeurExacteQue(const TypeChaineChiffree& AChaineChiffree, const TRef<IChiffreur>& AChiffreur) const;
  bool MemeValeurQue(const TypeChaineChiffree& AChaineChiffree, const TRef<IChiffreur>& AChiffreur) const;
  // The clear text equals the trimmed AChaineEnClair, ignoring case.
  bool MemeValeurQue(std::string_view AChaineEnClair, const TRef<IChiffreur>& AChiffreur) const;

private:
  // A new random prefix and the text as it is.
  static TypeChaineChiffree Chiffrer(std::string_view ATexte, const TRef<IChiffreur>& AChiffreur);
  static int32_t ComparerAvecOptions(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                     const TRef<IChiffreur>& AChiffreur, uint16_t AOptions);
  std::shared_ptr<const TypeOctets> FValeurChiffree;
};

// Described as a record without field list: field descriptions recognise it by its
// description, formatters and parameter serialisers refuse it (its stored form is
// TypeZudChaineChiffree), and it has no comparer of its own: comparing needs the cipher
// of its owner (the client/server tables give theirs).
template <>
struct TDescripteurType<TypeChaineChiffree> {
  static TInfoType Decrire();
};

// Stand-in for the library option zururiz.VerifierDechiffrementALaLecture (off by
// default): values converted from base files are deciphered once, so that a bad one
// raises at once.
bool VerifierDechiffrementALaLecture();
void DefinirVerifierDechiffrementALaLecture(bool AValeur);

// The form written in base files: the formatter's byte array (in the binary form, a signed
// 32-bit length, little-endian, then the bytes).
struct TypeZudChaineChiffree {
  TypeOctets FValeurChiffree;

  // During a key change the value is deciphered with the old key and enciphered with the
  // new one; otherwise the bytes are taken as they are.
  TypeChaineChiffree EnChaineChiffree(const TRef<IChiffreurBase>& AChiffreurBase) const;
  void DepuisChaineChiffree(const TypeChaineChiffree& AChaineChiffree);

  void Ecrire(IFormatter& AFormateur) const;
  // EReadError when the bytes run out or the length is not one of a value.
  static TypeZudChaineChiffree Lire(IFormatter& AFormateur);
};
// Described, so that stored records holding it are written field by field like the others.
QV_ENREGISTREMENT(TypeZudChaineChiffree, FValeurChiffree)

// A phone number's dialling code and number, enciphered. Written as Indicatif, Numero.
struct TypeZudTelephoneChiffre {
  TypeZudChaineChiffree Indicatif;
  TypeZudChaineChiffree Numero;

  // The number in ITU E.164 form, deciphered with the base's new key.
  std::string ToString(const TRef<IChiffreurBase>& AChiffreurBase) const;

  void Ecrire(IFormatter& AFormateur) const;
  static TypeZudTelephoneChiffre Lire(IFormatter& AFormateur);
};
QV_ENREGISTREMENT(TypeZudTelephoneChiffre, Indicatif, Numero)

// Compares two enciphered strings, ignoring case, with the cipher a subclass supplies (the
// table layer gives the base's).
class TComparateurChaineChiffree_ : public TAvecInterfaces<TObjetInterfacable, IComparateurNonType> {
public:
  TComparateurChaineChiffree_() : TAvecInterfaces(true) {}
  virtual TRef<IChiffreur> GetChiffreur() = 0;
  // A and B point to TypeChaineChiffree values.
  int32_t Comparer(const void* A, const void* B) override;
};

}  // namespace qv
