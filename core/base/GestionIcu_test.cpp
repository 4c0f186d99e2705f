#include "core/base/GestionIcu.h"

#include <gtest/gtest.h>

#include <unicode/uloc.h>

#include <algorithm>
#include <vector>

#include "core/base/OptionsLibrairies.h"

namespace qv {
namespace {

// The user's locale is read when the loader starts: the tests fix it to French.
class GestionIcuTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode S = U_ZERO_ERROR;
    FAncienne = uloc_getDefault();
    uloc_setDefault("fr_FR", &S);
  }
  void TearDown() override {
    UErrorCode S = U_ZERO_ERROR;
    uloc_setDefault(FAncienne.c_str(), &S);
    GOptionsLibrairies = OptionsLibrairiesParDefaut();
  }
  std::string FAncienne;
};

TEST_F(GestionIcuTest, TriDesNomsFrancaisAccentues) {
  TRef<IGestionIcu> G(Creer<TGestionIcu>());
  ASSERT_TRUE(G->EstChargee());
  EXPECT_NO_THROW(ExigerIcuChargee(G.Get()));
  std::vector<std::string> LNoms = {"Zoé", "zèbre", "Ève", "eric", "Eve", "Émile", "ange", "côte", "cote", "coté", "côté"};
  std::sort(LNoms.begin(), LNoms.end(), [](const std::string& A, const std::string& B) { return ComparerSelonLocale(A, B, 0) < 0; });
  EXPECT_EQ(LNoms, (std::vector<std::string>{"ange", "cote", "coté", "côte", "côté", "Émile", "eric", "Eve", "Ève", "zèbre", "Zoé"}));
}

TEST_F(GestionIcuTest, ForcesSelonLesOptions) {
  TRef<IGestionIcu> G(Creer<TGestionIcu>());
  TRef<IIntercepteurCompareString> H = IntercepteurCompareString();
  ASSERT_TRUE(H);
  struct TCas {
    uint32_t Flags;
    const char* A;
    const char* B;
    int32_t Attendu;
  };
  const TCas KCas[] = {
      {NORM_IGNORECASE, "Ecole", "ecole", 2},
      {NORM_IGNORECASE, "école", "ecole", 3},
      {NORM_IGNORENONSPACE, "école", "ECOLE", 2},
      {0, "Ecole", "ecole", 3},
      {0, "école", "ecole", 3},
      {0, "", "a", 1},
      {0, "a", "", 3},
  };
  for (const TCas& C : KCas) EXPECT_EQ(H->ComparerParLCID(LOCALE_USER_DEFAULT, C.Flags, C.A, C.B), C.Attendu) << C.A << " " << C.B;
  const std::string LTexte = "même";
  EXPECT_EQ(H->ComparerParNomLocale("fr-FR", 0, LTexte, LTexte), 2);
}

// Swedish sorts "ö" after "z"; the root collation puts it with "o". LCID 127 and the empty
// locale name take the root; any other LCID takes the user's locale captured at start.
TEST_F(GestionIcuTest, RacinePourLInvariantLocaleUtilisateurSinon) {
  UErrorCode S = U_ZERO_ERROR;
  uloc_setDefault("sv_SE", &S);
  TRef<IGestionIcu> G(Creer<TGestionIcu>());
  TRef<IIntercepteurCompareString> H = IntercepteurCompareString();
  EXPECT_EQ(H->ComparerParLCID(LOCALE_INVARIANT, 0, "ö", "z"), 1);
  EXPECT_EQ(H->ComparerParNomLocale("", 0, "ö", "z"), 1);
  EXPECT_EQ(H->ComparerParLCID(0x040C, 0, "ö", "z"), 3);
  EXPECT_EQ(H->ComparerParNomLocale("fr-FR", 0, "ö", "z"), 3);
  TRef<IComparateurChaines> LFrancais = G->CreerComparateurLCID(KForceIdentique, 0x040C);
  EXPECT_LT(LFrancais->Compare("ö", "z"), 0);
}

// A control character is ignorable for ICU: the primary comparer finds both texts equal and
// the system comparison orders them by their lengths.
TEST_F(GestionIcuTest, EgalitePrimaireDepartageeParLeSysteme) {
  TRef<IGestionIcu> G(Creer<TGestionIcu>());
  TRef<IComparateurChaines> P = G->CreerComparateur(KForcePrimaire, "fr");
  const std::string A = "ab";
  const std::string B = std::string("a\x01") + "b";
  EXPECT_EQ(P->Compare(A, B), ComparerSelonLocaleSansIntercepteur(A, B, NORM_IGNORECASE | NORM_IGNORENONSPACE));
  EXPECT_NE(P->Compare(A, B), 0);
  TRef<IComparateurChaines> I = G->CreerComparateur(KForceIdentique, "fr");
  EXPECT_EQ(I->Compare("a", "a"), 0);
}

TEST_F(GestionIcuTest, OptionDesactiveeNiHookNiIcu) {
  GOptionsLibrairies.ComparaisonsParIcu = false;
  TRef<IGestionIcu> G(Creer<TGestionIcu>());
  EXPECT_FALSE(G->EstChargee());
  EXPECT_FALSE(IntercepteurCompareString());
  try {
    ExigerIcuChargee(G.Get());
    FAIL();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "La bibliothèque ICU (International Components for Unicode) n'est pas chargée.");
  }
  TRef<IComparateurChaines> C = G->CreerComparateur(KForceSecondaire, "fr");
  EXPECT_EQ(C->Compare("Ecole", "ecole"), 0);
  EXPECT_NE(C->Compare("école", "ecole"), 0);
}

TEST_F(GestionIcuTest, HookRetireALaDestruction) {
  {
    TRef<IGestionIcu> G(Creer<TGestionIcu>());
    EXPECT_TRUE(IntercepteurCompareString());
  }
  EXPECT_FALSE(IntercepteurCompareString());
}

}  // namespace
}  // namespace qv
