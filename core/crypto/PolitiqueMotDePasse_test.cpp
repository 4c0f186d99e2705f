#include "core/crypto/PolitiqueMotDePasse.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

using O = TypeOptionGenerationMotDePasse;

struct TCasVerif {
  int32_t TailleMin;
  TypeOptionsGenerationMotDePasse Options;
  std::string_view MotDePasse;
  std::vector<std::string> Interdites;
  bool Resultat;
  TypesPwdChar Manquants;
  bool TropCourt;
  bool Chaines;
};

TEST(PolitiqueMotDePasse, VerifContrainteReportsEachRule) {
  const TCasVerif LCas[] = {
      {8, {}, "abc", {}, false, {}, true, false},
      {8, {}, "abcdefgh", {}, true, {}, false, false},
      {1, {O::OGMDP_AvecAuMoinsUnChiffre, O::OGMDP_AvecAuMoinsUnCaractereSpecial}, "lettres", {}, false, {tcNum, tcSpe}, false, false},
      {1, {O::OGMDP_AvecAuMoinsUneLettre}, "1234", {}, false, {tcLet}, false, false},
      {1, {O::OGMDP_AvecMelangeMinusculeMajuscule}, "tout", {}, false, {tcMaj}, false, false},
      {1, {O::OGMDP_AvecMelangeMinusculeMajuscule}, "Tout", {}, true, {}, false, false},
      {1, {O::OGMDP_AvecControleIdentifiantDifferent}, "JDupont", {"jdupont"}, false, {}, false, true},
      {1, {O::OGMDP_AvecControleIdentifiantDifferent}, "JDupont", {"jdupont", "jdupont"}, false, {}, false, true},
      {1, {O::OGMDP_AvecControleIdentifiantDifferent}, "xjdupontx", {"jdupont"}, true, {}, false, false},
      {4, {O::OGMDP_AvecAuMoinsUnCaractereSpecial}, "aééb", {}, true, {}, false, false},
  };
  for (const TCasVerif& C : LCas) {
    TypesPwdChar LManquants;
    bool LTropCourt = true, LRepetitions = true, LChaines = true;
    EXPECT_EQ(TUtilitaireMotDePasse::VerifContrainte(C.TailleMin, C.Options, C.MotDePasse, C.Interdites, false, false,
                                                     LManquants, LTropCourt, LRepetitions, LChaines),
              C.Resultat)
        << C.MotDePasse;
    EXPECT_EQ(LManquants, C.Manquants) << C.MotDePasse;
    EXPECT_EQ(LTropCourt, C.TropCourt) << C.MotDePasse;
    EXPECT_FALSE(LRepetitions);
    EXPECT_EQ(LChaines, C.Chaines) << C.MotDePasse;
  }
  EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(1, {}, "x", {}, true, true));
  EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(1, {}, "x", {}, false, true));
  EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(1, {}, "x", {}, true, false));
}

TEST(PolitiqueMotDePasse, OptionsAsANumberKeepOnlyTheirBits) {
  const auto LToutes = TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(0xFFFFFFFFu);
  EXPECT_EQ(LToutes, TypeOptionsGenerationMotDePasse::Tout());
  EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(LToutes), 0x1Fu);
  EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(0x22u),
            TypeOptionsGenerationMotDePasse{O::OGMDP_AvecAuMoinsUnChiffre});
}

bool Respecte(const std::string& P, const TypeParametresSaisieMotsDePasse& A) {
  return TUtilitaireMotDePasse::VerifContrainte(A.TailleMin, A.CaracteresObligatoires, P, {}, false, false) &&
         static_cast<int32_t>(P.size()) == A.TailleMin && std::set<char>(P.begin(), P.end()).size() == P.size();
}

// A seeded pass over random policies; QV_POLITIQUE_TOURS runs longer.
TEST(PolitiqueMotDePasse, GeneratedPasswordsMeetTheirPolicy) {
  const char* LTours = std::getenv("QV_POLITIQUE_TOURS");
  const int LNombre = LTours ? std::atoi(LTours) : 10000;
  const unsigned LGraine = 20240917u;
  srand(LGraine);
  for (int I = 0; I < LNombre; ++I) {
    TypeParametresSaisieMotsDePasse A;
    A.CaracteresObligatoires = TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(static_cast<uint32_t>(rand()) & 0x1F);
    A.TailleMin = 4 + rand() % 17;
    const TypeMotDePasseChiffre LMdp = TUtilitaireMotDePasse::GenererMotDePasseAleatoire(A);
    EXPECT_EQ(LMdp.FModeComparaison, 0);
    const std::string P = LMdp.EnClair();
    ASSERT_TRUE(Respecte(P, A)) << "seed " << LGraine << " round " << I << ": " << P;
    if (A.CaracteresObligatoires.EstVide()) {
      for (char C : P) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(C)) || std::islower(static_cast<unsigned char>(C))) << P;
    }
    if (A.CaracteresObligatoires.Contient(O::OGMDP_AvecMelangeMinusculeMajuscule)) {
      EXPECT_TRUE(std::any_of(P.begin(), P.end(), ::islower)) << P;
      EXPECT_TRUE(std::any_of(P.begin(), P.end(), ::isupper)) << P;
    }
  }
}

TEST(PolitiqueMotDePasse, ImpossiblePoliciesAreRefused) {
  // Without options only 31 characters (digits and lower case) can be drawn without repeat.
  EXPECT_EQ(TUtilitaireMotDePasse::GenererMotDePasseAleatoire({31, {}}).EnClair().size(), 31u);
  EXPECT_THROW(TUtilitaireMotDePasse::GenererMotDePasseAleatoire({32, {}}), EArgumentInvalide);
  // Letters asked for: digits and every letter.
  EXPECT_EQ(TUtilitaireMotDePasse::GenererMotDePasseAleatoire({54, {O::OGMDP_AvecAuMoinsUneLettre}}).EnClair().size(), 54u);
  EXPECT_THROW(TUtilitaireMotDePasse::GenererMotDePasseAleatoire({55, {O::OGMDP_AvecAuMoinsUneLettre}}), EArgumentInvalide);
  // Three classes cannot fit in two characters.
  EXPECT_THROW(TUtilitaireMotDePasse::GenererMotDePasseAleatoire(
                   {2, {O::OGMDP_AvecAuMoinsUnChiffre, O::OGMDP_AvecMelangeMinusculeMajuscule}}),
               EArgumentInvalide);
  EXPECT_EQ(TUtilitaireMotDePasse::GenererMotDePasseAleatoire({0, {}}).EnClair(), "");
}

}  // namespace
}  // namespace qv
