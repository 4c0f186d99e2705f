// Value methods: one small class of class-level operations per elementary value type
// (clear, null test, compare, write, read, meta-information), through which typed
// parameters and serialisable arrays handle their values generically.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/serialisation/Formatter.h"
#include "core/serialisation/MetaInfo.h"

namespace qv {

// Members whose values own nothing: their null test is False and their comparison 0.
template <class T>
struct TMethodesSimples {
  using Type = T;
  static void Vider(T& AValeur, bool) { AValeur = T{}; }
  static bool EstValeurNulle(const T&) { return false; }
  static int32_t Comparer(const T&, const T&, int32_t, IInterface*) { return 0; }
};

#define QV_METHODES_VALEUR(NOM, TYPE, ECRIRE, LIRE)                                                         \
  struct NOM : TMethodesSimples<TYPE> {                                                                    \
    static void Serialiser(const TYPE& AValeur, IFormatter& AFormateur, TypeClasseFormatSerialisation) {   \
      AFormateur.ECRIRE(AValeur);                                                                          \
    }                                                                                                      \
    static TYPE Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {                      \
      return static_cast<TYPE>(AFormateur.LIRE());                                                         \
    }                                                                                                      \
    static TRef<IMetaInfo> DeclarerMetaInfo();                                                             \
  }

QV_METHODES_VALEUR(TMethodesBooleen, bool, EcrireBoolean, LireBoolean);
// A byte travels as a 32-bit integer; its low 8 bits are kept.
QV_METHODES_VALEUR(TMethodesByte, uint8_t, EcrireEntier, LireEntier);
QV_METHODES_VALEUR(TMethodesBytes, TypeOctets, EcrireBytes, LireBytes);
QV_METHODES_VALEUR(TMethodesCardinal, uint32_t, EcrireCardinalSansNom, LireCardinalSansNom);
QV_METHODES_VALEUR(TMethodesDateTime, double, EcrireDateTime, LireDateTime);
QV_METHODES_VALEUR(TMethodesDouble, double, EcrireDouble, LireDouble);
QV_METHODES_VALEUR(TMethodesInt64, int64_t, EcrireInt64, LireInt64);
QV_METHODES_VALEUR(TMethodesInteger, int32_t, EcrireEntier, LireEntier);
QV_METHODES_VALEUR(TMethodesIntegerDynArray, std::vector<int32_t>, EcrireTableauEntiers, LireTableauEntiers);
#undef QV_METHODES_VALEUR

// Mode 1 reverses an order; any other mode keeps it.
inline int32_t OrdreSelonMode(int32_t AOrdre, int32_t AMode) { return AMode == 1 ? -AOrdre : AOrdre; }

struct TMethodesString {
  using Type = std::string;
  static void Vider(std::string& AValeur, bool) { AValeur.clear(); }
  static bool EstValeurNulle(const std::string& AValeur) { return AValeur.empty(); }
  // Without regard to case, in the user's locale order.
  static int32_t Comparer(const std::string& A, const std::string& B, int32_t AMode, IInterface* AParam);
  static void Serialiser(const std::string& AValeur, IFormatter& AFormateur, TypeClasseFormatSerialisation) {
    AFormateur.EcrireString(AValeur);
  }
  static std::string Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) { return AFormateur.LireString(); }
  static TRef<IMetaInfo> DeclarerMetaInfo();
};

struct TMethodesObject {
  using Type = TObjet*;
  // With ALiberer, the object is freed before the variable is cleared.
  static void Vider(TObjet*& AValeur, bool ALiberer);
  static bool EstValeurNulle(TObjet* AValeur) { return AValeur == nullptr; }
  static int32_t Comparer(TObjet* A, TObjet* B, int32_t AMode, IInterface*) {
    return OrdreSelonMode((A > B) - (A < B), AMode);
  }
  static void Serialiser(TObjet* AValeur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur.EcrireObjet(AValeur, AFormat);
  }
  static TObjet* Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
    return AFormateur.LireObjet(AFormat);
  }
  static TRef<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace qv
