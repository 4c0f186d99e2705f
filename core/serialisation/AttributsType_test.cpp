#include "core/serialisation/AttributsType.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

TEST(AttributsType, ComparateursElementaires) {
  const TypeOctets LVide, LUn{5}, LDeux{1, 2}, LDeuxBis{1, 2};
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LVide, &LUn), -1);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LDeux, &LDeuxBis), 0);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LDeux, &LUn), 1);

  const double LMoinsZero = -0.0, LPlusZero = 0.0, LMoinsInfini = -std::numeric_limits<double>::infinity();
  const double LNanNegatif = std::bit_cast<double>(0xFFF8000000000000ull);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&LMoinsZero, &LPlusZero), 0);
  EXPECT_LT(TBaseComparer::ComparerDouble(&LNanNegatif, &LMoinsInfini), 0);

  const std::string A = "abc", B = "ABC", C = "abd";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&A, &B), 0);
  EXPECT_LT(TBaseComparer::ComparerTexte(&A, &C), 0);

  TGUID G1{}, G2{};
  G1.D4[0] = 0x80;
  G2.D4[0] = 0x7F;
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&G1, &G2), 1);

  const uint8_t E1[5] = {0, 0, 0, 0, 1}, E2[5] = {0, 0, 0, 0, 2};
  EXPECT_EQ(TBaseComparer::ComparerEnsembleCinqOctets(&E1, &E2), -1);
  const int32_t I1 = -1, I2 = 1;
  EXPECT_EQ(ComparateurDeFonction(&TBaseComparer::ComparerInteger)->Comparer(&I1, &I2), -1);
  const uint32_t C1 = 0xFFFFFFFF, C2 = 1;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&C1, &C2), 1);
}

TEST(AttributsType, SerialiseursElementairesAllerRetour) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  bool B = true;
  int32_t I = -7;
  uint32_t C = 9;
  std::string S = "texte";
  TBaseSerialiseur::SerialiserBool(mSerialise, &B, *F);
  TBaseSerialiseur::SerialiserInteger(mSerialise, &I, *F);
  TBaseSerialiseur::SerialiserCardinal(mSerialise, &C, *F);
  TBaseSerialiseur::SerialiserString(mSerialise, &S, *F);
  F->GetStream().SetPosition(0);
  bool B2 = false;
  int32_t I2 = 0;
  uint32_t C2 = 0;
  std::string S2;
  TBaseSerialiseur::SerialiserBool(mDeserialise, &B2, *F);
  TBaseSerialiseur::SerialiserInteger(mDeserialise, &I2, *F);
  TBaseSerialiseur::SerialiserCardinal(mDeserialise, &C2, *F);
  TBaseSerialiseur::SerialiserString(mDeserialise, &S2, *F);
  EXPECT_EQ(std::tie(B2, I2, C2, S2), std::tie(B, I, C, S));
}

// A type with its own comparer and string form, named by its attributes.
struct TypeCode {
  int32_t Valeur;
};
struct TComparateurCodeDecl : TComparerDecl {
  static TRef<IComparateurNonType> GetComparateur() { return ComparateurDeFonction(&ComparerInteger); }
};
struct TReprCodeDecl : TStringReprDecl {
  static std::string ToStringRepr(const void* A) { return std::to_string(static_cast<const TypeCode*>(A)->Valeur); }
};

}  // namespace

template <>
struct DefaultComparer<TypeCode> {
  using Decl = TComparateurCodeDecl;
};

namespace {

TEST(AttributsType, LesAttributsNommentLesDeclarations) {
  EXPECT_TRUE(ComparateurAttribut<TypeCode>());
  EXPECT_FALSE(ComparateurAttribut<int>());
  EXPECT_EQ(SerialiseurAttribut<TypeCode>(), nullptr);
  TypeCode X{3};
  EXPECT_FALSE(TReprCodeDecl::FromStrinRepr(&X, "5"));
  EXPECT_EQ(X.Valeur, 3);
  EXPECT_EQ(TReprCodeDecl::ToStringRepr(&X), "3");
}

}  // namespace
}  // namespace qv
