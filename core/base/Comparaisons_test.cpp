#include "core/base/Comparaisons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {
namespace {

TEST(Comparaisons, FormeCommune) {
  int32_t R = 9;
  EXPECT_TRUE(ComparerOctets(10, 200, R));
  EXPECT_EQ(R, -190);
  EXPECT_TRUE(ComparerCardinaux(0xFFFFFFFFu, 1, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerEntiers(-1, 1, R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerEntiers64(INT64_MIN, INT64_MIN, R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(ComparerBooleens(false, true, R));
  EXPECT_EQ(R, -1);
  const unsigned char A[] = {1, 0x80}, B[] = {1, 0x7F};
  EXPECT_TRUE(ComparerMemoire(A, B, 2, R));
  EXPECT_EQ(R, 1);  // bytes compare unsigned
  EXPECT_TRUE(ComparerDoubles(std::nan(""), 1.0, R));
  EXPECT_EQ(R, 1);
}

TEST(Comparaisons, OrdreTotalDesDoubles) {
  const double LInf = std::numeric_limits<double>::infinity();
  const double LNaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> LOrdre = {-LNaN, -LInf, -1.0, 0.0, 2.5, LInf, LNaN};
  for (size_t I = 0; I < LOrdre.size(); ++I)
    for (size_t J = 0; J < LOrdre.size(); ++J) {
      const int32_t LAttendu = (I > J) - (I < J);
      EXPECT_EQ(ComparerDoublesOrdreTotal(DoubleEnBits(LOrdre[I]), DoubleEnBits(LOrdre[J])), LAttendu) << I << " " << J;
    }
  EXPECT_TRUE(DoublesEgaux(0.0, -0.0));
  EXPECT_TRUE(DoublesEgaux(LNaN, LNaN));
  const uint64_t NaN1 = 0x7FF8000000000001ull, NaN2 = 0x7FF8000000000002ull;
  EXPECT_EQ(ComparerDoublesOrdreTotal(NaN1, NaN2), -1);
  EXPECT_EQ(ComparerDoublesOrdreTotal(NaN1 | (1ull << 63), NaN2 | (1ull << 63)), 1);
  EXPECT_TRUE(CoefficientEstDefini(-3.0));
  EXPECT_FALSE(CoefficientEstDefini(LInf));
  EXPECT_FALSE(CoefficientEstDefini(LNaN));
}

TEST(Comparaisons, ChainesSansIntercepteur) {
  int32_t R = 0;
  EXPECT_TRUE(ComparerChaines("a", "A", R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerChainesSansCasse("élève", "ÉLÈVE", R));
  EXPECT_TRUE(ComparerChainesSansCasse("eleve", "élève", R));
  EXPECT_EQ(R, -1);
  EXPECT_EQ(ComparerChainesSansCasseNiAccents("eleve", "ÉLÈVE"), 0);
  EXPECT_EQ(ComparerChainesSansCasseNiAccents("élève", "Elevé"), 0);
  EXPECT_TRUE(ComparerChaines("é", "f", R));
  EXPECT_EQ(R, -1);  // accents come after the letter, not after the alphabet
}

class TIntercepteurInverse : public TAvecInterfaces<TObjetInterfacable, IIntercepteurCompareString> {
public:
  TIntercepteurInverse() : TAvecInterfaces(true) {}
  int32_t ComparerParLCID(uint32_t ALcid, uint32_t AFlags, std::string_view A, std::string_view B) override {
    Lcid = ALcid;
    Flags = AFlags;
    return A < B ? 3 : A == B ? 2 : 1;
  }
  int32_t ComparerParNomLocale(std::string_view, uint32_t, std::string_view, std::string_view) override { return 2; }
  uint32_t Lcid = 0;
  uint32_t Flags = 0;
};

TEST(Comparaisons, ToutPasseParLIntercepteurInstalle) {
  TIntercepteurInverse* LIntercepteur = Creer<TIntercepteurInverse>();
  InstallerIntercepteurCompareString(LIntercepteur);
  int32_t R = 0;
  EXPECT_TRUE(ComparerChainesSansCasse("a", "b", R));
  EXPECT_EQ(R, 1);
  EXPECT_EQ(LIntercepteur->Lcid, LOCALE_USER_DEFAULT);
  EXPECT_EQ(LIntercepteur->Flags, NORM_IGNORECASE);
  InstallerIntercepteurCompareString(nullptr);
  EXPECT_TRUE(ComparerChainesSansCasse("a", "b", R));
  EXPECT_EQ(R, -1);
}

}  // namespace
}  // namespace qv
