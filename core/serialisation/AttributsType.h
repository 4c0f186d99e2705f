// What field descriptions need to compare, write and read a value whose type they only know
// at run time: untyped comparers, the elementary comparison and serialisation functions,
// and the attributes through which a type names its own comparer, serialiser and string
// form (a specialisation of DefaultComparer<T>, DefaultSerializer<T> or DefaultStringRepr<T>
// naming a declaration class).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/base/ClasseFinalisable.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

// Negative when *A < *B, 0 when equal, positive when *A > *B.
using TypeFoncComparaisonNonType = int32_t (*)(const void* A, const void* B);

struct IComparateurNonType : IInterface {
  QV_INTERFACE("{1EB112D2-0307-4DA0-83A4-08D86B787C8E}");
  virtual int32_t Comparer(const void* A, const void* B) = 0;
};

class TComparateurNonTypeFoncComparaison : public TAvecInterfaces<TObjetInterfacable, IComparateurNonType> {
public:
  explicit TComparateurNonTypeFoncComparaison(TypeFoncComparaisonNonType AFonction)
      : TAvecInterfaces(true), FFonction(AFonction) {}
  int32_t Comparer(const void* A, const void* B) override { return FFonction(A, B); }

private:
  TypeFoncComparaisonNonType FFonction;
};
TRef<IComparateurNonType> ComparateurDeFonction(TypeFoncComparaisonNonType AFonction);

enum TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };

struct TBaseComparer : TClasseNonInstanciable {
  static int32_t ComparerAnsiChar(const void* A, const void* B);
  static int32_t ComparerBoolean(const void* A, const void* B);
  static int32_t ComparerByte(const void* A, const void* B);
  static int32_t ComparerWord(const void* A, const void* B);
  static int32_t ComparerChar(const void* A, const void* B);
  static int32_t ComparerCardinal(const void* A, const void* B);
  static int32_t ComparerInteger(const void* A, const void* B);
  static int32_t ComparerInt64(const void* A, const void* B);
  static int32_t ComparerDate(const void* A, const void* B);
  // Total order: identical bits are equal, -0 = +0, NaNs at the ends by their sign.
  static int32_t ComparerDouble(const void* A, const void* B);
  // Strings without regard to case, in the user's locale order.
  static int32_t ComparerTexte(const void* A, const void* B);
  static int32_t ComparerTObject(const void* A, const void* B);
  static int32_t ComparerTGUID(const void* A, const void* B);
  // Byte arrays: the shorter first, then byte by byte.
  static int32_t ComparerBlob(const void* A, const void* B);
  static int32_t ComparerEnsembleDeuxOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleQuatreOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleCinqOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleSixOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleSeptOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleHuitOctets(const void* A, const void* B);
  static int32_t ComparerEnsembleNeufOctets(const void* A, const void* B);
};

struct TBaseSerialiseur : TClasseNonInstanciable {
  static void SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static void SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
};

// Declaration classes: a type's own comparer derives from TComparerDecl and defines
//   static TRef<IComparateurNonType> GetComparateur();
// its own serialiser from TSerializerDecl with static TSerialiseur_ GetSerialiseur(); its
// string form from TStringReprDecl with ToStringRepr (and FromStrinRepr when it reads text).
struct TComparerDecl : TBaseComparer {};
struct TSerializerDecl : TBaseSerialiseur {};
struct TStringReprDecl : TClasseNonInstanciable {
  // No conversion from text unless the declaration provides one; the value is unchanged.
  static bool FromStrinRepr(void*, const std::string&) { return false; }
};

// The attributes DefaultComparer<T>, DefaultSerializer<T> and DefaultStringRepr<T> are
// declared with the type descriptions (InfoType.h).

// The comparer or serialiser the attribute of T names; nil when T has none.
template <class T>
TRef<IComparateurNonType> ComparateurAttribut() {
  if constexpr (std::is_void_v<typename DefaultComparer<T>::Decl>)
    return nullptr;
  else
    return DefaultComparer<T>::Decl::GetComparateur();
}
template <class T>
TSerialiseur_ SerialiseurAttribut() {
  if constexpr (std::is_void_v<typename DefaultSerializer<T>::Decl>)
    return nullptr;
  else
    return DefaultSerializer<T>::Decl::GetSerialiseur();
}

}  // namespace qv
