#include "core/serialisation/InfosGlobales.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/Enumeration.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_infos_globales {

struct TypeCle {
  int32_t A = 0;
};
QV_ENREGISTREMENT(TypeCle, A)
struct TypeSansAttribut {
  int32_t A = 0;
};
QV_ENREGISTREMENT(TypeSansAttribut, A)
QV_ENUMERATION(TypeCouleur, Rouge, Vert)

struct TComparateurInverseDecl : TComparerDecl {
  static int32_t Inverse(const void* A, const void* B) { return ComparerInteger(B, A); }
  static TRef<IComparateurNonType> GetComparateur() { return ComparateurDeFonction(&Inverse); }
};
struct TReprCleDecl : TStringReprDecl {
  static std::string ToStringRepr(const void* A) { return "#" + std::to_string(static_cast<const TypeCle*>(A)->A); }
};

}  // namespace essai_infos_globales

template <>
struct DefaultComparer<essai_infos_globales::TypeCle> {
  using Decl = essai_infos_globales::TComparateurInverseDecl;
};
template <>
struct DefaultStringRepr<essai_infos_globales::TypeCle> {
  using Decl = essai_infos_globales::TReprCleDecl;
};

namespace {
using namespace essai_infos_globales;

template <class T>
int32_t Comparer(const TInfoType& AType, T A, T B) {
  const auto C = TInfosGlobalesComparateurs::GetInfo(&AType, sizeof(T));
  if (!C) throw std::logic_error("pas de comparateur");
  return C->Comparer(&A, &B);
}

TEST(InfosGlobales, UnComparateurEstCalculeUneFoisParType) {
  static const TInfoType LType = InfoType<int16_t>();  // a type of its own (registries key on its address)
  const auto C1 = TInfosGlobalesComparateurs::GetInfo(&LType, 2);
  const auto C2 = TInfosGlobalesComparateurs::GetInfo(&LType, 2);
  EXPECT_EQ(C1.Get(), C2.Get());
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(nullptr, 4), nullptr);
}

TEST(InfosGlobales, ComparateursPreremplisEtParGenre) {
  EXPECT_GT(Comparer<uint32_t>(InfoType<uint32_t>(), 4294967295u, 0), 0);
  static const TInfoType LAutreCardinal = InfoType<uint32_t>();  // computed by the rule: signed
  EXPECT_LT(Comparer<uint32_t>(LAutreCardinal, 4294967295u, 0), 0);
  EXPECT_GT(Comparer<int16_t>(InfoType<int16_t>(), -1, 1), 0);  // 2 bytes compare unsigned
  EXPECT_LT(Comparer<int64_t>(InfoType<int64_t>(), -1, 1), 0);
  EXPECT_LT(Comparer<double>(InfoTypeDateTime(), 1.0, 2.0), 0);
  EXPECT_LT(Comparer<float>(InfoType<float>(), -1.5f, 1.0f), 0);
  EXPECT_GT(Comparer<TypeCouleur>(InfoType<TypeCouleur>(), TypeCouleur::Vert, TypeCouleur::Rouge), 0);
  EXPECT_GT(Comparer<std::string>(InfoType<std::string>(), "b", "A"), 0);
}

TEST(InfosGlobales, TypesSansComparateur) {
  static const TInfoType LEnum4 = InfoType<TypeCouleur>();
  const TInfoType* KSans[] = {&InfoType<uint64_t>(), &InfoType<TypeSansAttribut>(), &InfoType<std::vector<int32_t>>()};
  for (const TInfoType* T : KSans) EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(T, static_cast<int32_t>(T->Taille)), nullptr) << T->Nom;
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&LEnum4, 4), nullptr);
  TInfoType LEnsemble;
  LEnsemble.Genre = tkSet;
  EXPECT_EQ(TInfosGlobalesComparateurs::BaseComparer(&LEnsemble, 3), nullptr);
  const uint8_t A[9] = {1}, B[9] = {2};
  EXPECT_LT(TInfosGlobalesComparateurs::BaseComparer(&LEnsemble, 9)->Comparer(A, B), 0);
}

TEST(InfosGlobales, LesAttributsDuTypeDecident) {
  EXPECT_GT(Comparer<TypeCle>(InfoType<TypeCle>(), TypeCle{1}, TypeCle{2}), 0);
  const TClassStringReprDecl* R = TInfosGlobalesStringRepr::GetInfo(&InfoType<TypeCle>(), 4);
  ASSERT_TRUE(R);
  const TypeCle X{7};
  EXPECT_EQ(R->ToStringRepr(&X), "#7");
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&InfoType<int32_t>(), 4), nullptr);
}

TEST(InfosGlobales, SerialiseursParTypeEtParGenre) {
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&InfoType<bool>(), 1), &TBaseSerialiseur::SerialiserBool);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&InfoType<uint32_t>(), 4), &TBaseSerialiseur::SerialiserCardinal);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&InfoTypeDateTime(), 8), &TBaseSerialiseur::SerialiserTDateTime);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&InfoType<TypeCouleur>(), 1), nullptr);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&InfoType<int64_t>(), 8), nullptr);
  // Small integers and single floats move exactly their size.
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  int16_t V = -2;
  float S = 1.5f;
  TInfosGlobalesSerialiseurs::GetInfo(&InfoType<int16_t>(), 2)(mSerialise, &V, *F);
  TInfosGlobalesSerialiseurs::GetInfo(&InfoType<float>(), 4)(mSerialise, &S, *F);
  EXPECT_EQ(F->GetStream().Taille(), 6);
}

}  // namespace
}  // namespace qv
