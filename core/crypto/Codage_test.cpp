#include "core/crypto/Codage.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

constexpr std::string_view KChiffres = "23456789";
constexpr std::string_view KMinuscules = "abcdefghjkmnpqrstuvwxyz";
constexpr std::string_view KMajuscules = "ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::string_view KSpeciaux = "&$*%!?#@+=";

bool Dans(char C, std::string_view AAlphabet) { return AAlphabet.find(C) != std::string_view::npos; }
bool ToutDans(std::string_view ATexte, std::string_view AAlphabet) {
  return ATexte.find_first_not_of(AAlphabet) == std::string_view::npos;
}
bool AuMoinsUnDans(std::string_view ATexte, std::string_view AAlphabet) {
  return ATexte.find_first_of(AAlphabet) != std::string_view::npos;
}
bool SansRepetition(std::string_view ATexte) { return std::set<char>(ATexte.begin(), ATexte.end()).size() == ATexte.size(); }

TEST(Codage, PinCodesAndPoolsWithoutMandatoryClasses) {
  for (int I = 0; I < 50; ++I) {
    const std::string LPin = TCustomCodage::GetRandomString(6, false, {tcNum}, {});
    EXPECT_EQ(LPin.size(), 6u);
    EXPECT_TRUE(ToutDans(LPin, KChiffres)) << LPin;
  }
  // Without repetition the pool runs out: eight digits at most.
  const std::string LTous = TCustomCodage::GetRandomString(20, true, {tcNum}, {});
  EXPECT_EQ(LTous.size(), 8u);
  EXPECT_TRUE(SansRepetition(LTous));
  EXPECT_EQ(TCustomCodage::GetRandomString(5, false, {}, {}), "");
}

TEST(Codage, MandatoryClassesAreForcedInClassOrder) {
  for (int I = 0; I < 30; ++I) {
    const std::string L = TCustomCodage::GetRandomString(4, true, {}, {tcNum, tcMin, tcMaj, tcSpe});
    ASSERT_EQ(L.size(), 4u);
    EXPECT_TRUE(Dans(L[0], KChiffres) && Dans(L[1], KMinuscules) && Dans(L[2], KMajuscules) && Dans(L[3], KSpeciaux))
        << L;
  }
}

TEST(Codage, TokensHoldEveryMandatoryClass) {
  for (int I = 0; I < 200; ++I) {
    const std::string L = TCustomCodage::GetRandomString(64, false, {}, {tcNum, tcLet, tcMin, tcMaj});
    ASSERT_EQ(L.size(), 64u);
    EXPECT_TRUE(AuMoinsUnDans(L, KChiffres) && AuMoinsUnDans(L, KMinuscules) && AuMoinsUnDans(L, KMajuscules)) << L;
    EXPECT_FALSE(AuMoinsUnDans(L, "01ilo ILO&$*%!?#@+=")) << L;
  }
}

TEST(Codage, OccurrenceLimitsAndExhaustedClasses) {
  // At most two digits; letters fill the rest.
  for (int I = 0; I < 30; ++I) {
    const std::string L = TCustomCodage::GetRandomString(12, false, {tcMin}, {tcNum}, {2, -1, -1, -1, -1});
    ASSERT_EQ(L.size(), 12u);
    EXPECT_LE(std::count_if(L.begin(), L.end(), [](char C) { return Dans(C, KChiffres); }), 2) << L;
    EXPECT_TRUE(AuMoinsUnDans(L, KChiffres)) << L;
  }
  // Once the only mandatory class is spent, the possible ones complete the string.
  const std::string L = TCustomCodage::GetRandomString(30, true, {tcMaj}, {tcSpe});
  EXPECT_EQ(L.size(), 30u);
  EXPECT_TRUE(SansRepetition(L)) << L;
  // Nothing left to draw from: shorter than asked, never a draw from an empty list.
  EXPECT_EQ(TCustomCodage::GetRandomString(12, true, {}, {tcSpe}).size(), 10u);
}

TEST(Codage, ServiceLoginCredentials) {
  TypeLoginChiffre LLogin;
  TypeMotDePasseChiffre LMotDePasse;
  GenererIdentifiantsServiceLogin(LLogin, LMotDePasse);
  const std::string LTexteLogin = DechiffrerChaineXor16(LLogin.FValeurChiffree);
  const std::string LTexteMdp = DechiffrerChaineXor16(LMotDePasse.FValeurChiffree);
  EXPECT_EQ(LTexteLogin.size(), 15u);
  EXPECT_EQ(LTexteMdp.size(), 7u);
  EXPECT_EQ(LLogin.FModeComparaison, coIgnoreCase);
  EXPECT_EQ(LMotDePasse.FModeComparaison, 0);
  for (const std::string& T : {LTexteLogin, LTexteMdp})
    EXPECT_TRUE(AuMoinsUnDans(T, KChiffres) && AuMoinsUnDans(T, KMinuscules) && AuMoinsUnDans(T, KMajuscules) &&
                AuMoinsUnDans(T, KSpeciaux))
        << T;
}

struct TCasVerification {
  std::string Texte;
  int32_t Minimum;
  bool SansRepetition;
  TypesPwdChar Obligatoires;
  bool Valide, TropCourt, Repetitions, Chaines;
  TypesPwdChar Manquants;
};

TEST(Codage, PasswordPolicyChecks) {
  const std::vector<std::string> LInterdites = {"Motdepasse", "Azerty"};
  const TCasVerification LCas[] = {
      {"abc", 8, false, {}, false, true, false, false, {}},
      {"Abcdef12", 8, false, {tcSpe}, false, false, false, false, {tcSpe}},
      {"Abcdef1!", 8, false, {tcNum, tcMin, tcMaj, tcSpe}, true, false, false, false, {}},
      {"éèàùçôî9", 8, false, {tcSpe, tcLet}, false, false, false, false, {tcLet}},
      {"MOTDEPASSE", 4, false, {}, false, false, false, true, {}},
      {"motdepasse1", 4, false, {}, true, false, false, false, {}},
      {"abca", 1, true, {}, false, false, true, false, {}},
      {"aA", 1, true, {}, true, false, false, false, {}},
      {"abca", 1, false, {}, true, false, false, false, {}},
  };
  for (const TCasVerification& C : LCas) {
    TypesPwdChar LManquants{tcNum};
    bool LTropCourt = true, LRepetitions = true, LChaines = true;
    EXPECT_EQ(TCustomCodage::VerifierString(C.Texte, C.Minimum, C.SansRepetition, C.Obligatoires, LInterdites,
                                            KOccurencesSansLimite, LManquants, LTropCourt, LRepetitions, LChaines),
              C.Valide)
        << C.Texte;
    EXPECT_EQ(LTropCourt, C.TropCourt) << C.Texte;
    EXPECT_EQ(LRepetitions, C.Repetitions) << C.Texte;
    EXPECT_EQ(LChaines, C.Chaines) << C.Texte;
    EXPECT_TRUE(LManquants == C.Manquants) << C.Texte;
  }
}

}  // namespace
}  // namespace qv
