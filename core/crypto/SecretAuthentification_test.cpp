#include "core/crypto/SecretAuthentification.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SecretAuthentification : public ::testing::Test {
protected:
  void SetUp() override { FixerMaintenant(45000.5); }
  void TearDown() override { FixerMaintenant(std::nullopt); }

  static TypeSecretAuthentification Nouveau(std::string_view AMotDePasse) {
    TypeSecretAuthentification L;
    L.SurNouvelUtilisateurAvecMotDePasse(TypeLoginChiffre::Create("jdupont"), TypeMotDePasseChiffre::Create(AMotDePasse));
    return L;
  }
};

TEST_F(SecretAuthentification, InitialThenPersonalisedPassword) {
  TypeSecretAuthentification L = Nouveau("Initial1");
  EXPECT_TRUE(L.EstUnMotDePasseInitial());
  EXPECT_TRUE(L.EstUnMotDePasseTemporaire());
  EXPECT_TRUE(L.VerifierMotDePasse(TypeMotDePasseChiffre::Create("Initial1")));
  EXPECT_FALSE(L.VerifierMotDePasse(TypeMotDePasseChiffre::Create("initial1")));
  EXPECT_EQ(L.StrMotDePasseVisu(true), "●●●●●");
  EXPECT_EQ(L.StrMotDePasseEdition(true), "●●●●●");
  EXPECT_EQ(L.StrMotDePasseEdition(false), "Initial1");
  EXPECT_EQ(L.StrMotDePasseExport(false, true), "Initial1");
  EXPECT_EQ(L.StrMotDePasseExport(true, true), "Non publiable");
  EXPECT_EQ(L.DateModif_, 45000.5);

  const TypeSecretAuthentification LAvant = L;
  FixerMaintenant(45001.0);
  L.AffecterMotDePassePersonnalise(TypeMotDePasseChiffre::Create("Perso#2024"));
  EXPECT_TRUE(L.VerifierMotDePasse(TypeMotDePasseChiffre::Create("Perso#2024")));
  EXPECT_FALSE(L.VerifierMotDePasse(TypeMotDePasseChiffre::Create("Initial1")));
  EXPECT_FALSE(L.EstUnMotDePasseTemporaire());
  EXPECT_EQ(L.MotDePasseInitial_.EnClair(), "◌◌◌◌◌");
  EXPECT_EQ(L.StrMotDePasseEdition(false), "◌◌◌◌◌");
  EXPECT_EQ(L.StrMotDePasseExport(false, true), "Non publiable");
  EXPECT_EQ(L.StrMotDePasseExport(false, false), "");
  EXPECT_EQ(L.StrMotDePasseVisu(true), "");
  EXPECT_EQ(L.StrMotDePasseVisu(false), "◌◌◌◌◌");
  EXPECT_EQ(L.DateModif_, 45001.0);
  EXPECT_EQ(L.GetModeComparaisonMotDePasse(), 0);
  EXPECT_TRUE(L.VerifierAvecEmpreinte(
      CalculerEmpreinteMotDePasse(TypeMotDePasseChiffre::Create("Perso#2024"), L.GetAlea(), false)));

  EXPECT_EQ(LAvant.GetStrDifferencesMotDePasse(L),
            "L'état est passé de SMDP_Initial à SMDP_Personnalise, L'empreinte du mot de passe a changé, "
            "L'aléa a changé, Le mot de passe initial a changé");
  EXPECT_EQ(L.GetStrDifferencesMotDePasse(L), "");
  EXPECT_TRUE(L.ALeMemeMotDePasse(L));
  EXPECT_FALSE(L.ALeMemeMotDePasse(LAvant));

  L.ForcerPersonnalisation();
  EXPECT_TRUE(L.EstUnMotDePassePersoAChanger());
  EXPECT_TRUE(L.EstUnMotDePasseTemporaire());
  EXPECT_TRUE(L.VerifierMotDePasse(TypeMotDePasseChiffre::Create("Perso#2024")));
}

TEST_F(SecretAuthentification, SamePasswordTwiceGivesDifferentFingerprints) {
  const TypeSecretAuthentification A = Nouveau("même"), B = Nouveau("même");
  EXPECT_FALSE(A.GetAlea().MemeValeurQue(B.GetAlea()));
  EXPECT_FALSE(A.GetEmpreinteNumerique().MemeValeurQue(B.GetEmpreinteNumerique()));
  EXPECT_EQ(A.GetEmpreinteNumerique().EnClair().size(), 64u);
}

TEST_F(SecretAuthentification, EmptyAndInitialisedSecrets) {
  TypeSecretAuthentification L;
  L.Initialiser();
  EXPECT_TRUE(L.EstUnMotDePasseVide());
  EXPECT_EQ(L.StrMotDePasseVisu(false), "");
  EXPECT_EQ(L.StrMotDePasseEdition(false), "");
  EXPECT_EQ(L.StrMotDePasseExport(false, true), "");
  EXPECT_EQ(L.Login.FModeComparaison, coIgnoreCase);
  EXPECT_EQ(L.Login.EnClair(), "");
  EXPECT_EQ(L.DateModif_, 45000.5);
  EXPECT_TRUE(Nouveau("x").EstUnMotDePasseNonVide());
}

struct TCasConversion {
  const char* Nom;
  bool Masquer;
  TCompareOptions Mode;
  std::string_view MotDePasse;
  TypeStatutMotDePasse Statut;
  std::vector<std::string_view> Acceptes;
  std::vector<std::string_view> Refuses;
};

TEST_F(SecretAuthentification, ConvertirFromOlderRecords) {
  const std::vector<TCasConversion> LCas = {
      {"masked exact", true, 0, "Crème", SMDP_Personnalise, {"Crème"}, {"creme", "CRÈME"}},
      {"masked projected", true, coIgnoreCase, "Crème Brûlée", SMDP_PersonnaliseProjete,
       {"CREME BRULEE", "creme brulee", "Crème Brûlée"}, {"CremeBrulee"}},
      {"unmasked case-free", false, coIgnoreCase, "Crème", SMDP_Initial, {"crème", "CRÈME"}, {"creme"}},
      {"masked empty", true, coIgnoreCase, "", SMDP_Initial, {""}, {"x"}},
  };
  for (const TCasConversion& C : LCas) {
    TypeMotDePasseChiffre LMdp = TypeMotDePasseChiffre::Create(C.MotDePasse);
    LMdp.FModeComparaison = C.Mode;
    TypeSecretAuthentification A, B;
    A.Convertir(TypeLoginChiffre::Create("Login"), LMdp, C.Masquer, true, 12.0, 77);
    B.Convertir(TypeLoginChiffre::Create("Login"), LMdp, C.Masquer, false, 99.0, 77);
    EXPECT_EQ(A.StatutMDP_, C.Statut) << C.Nom;
    EXPECT_EQ(A.Alea_.EnClair(), B.Alea_.EnClair()) << C.Nom;
    EXPECT_EQ(A.EmpreinteNumerique_.EnClair(), B.EmpreinteNumerique_.EnClair()) << C.Nom;
    EXPECT_EQ(A.DateModif_, 45000.5) << C.Nom;
    EXPECT_EQ(A.Login.EnClair(), "Login");
    for (std::string_view P : C.Acceptes) EXPECT_TRUE(A.VerifierMotDePasse(TypeMotDePasseChiffre::Create(P))) << C.Nom << P;
    for (std::string_view P : C.Refuses) EXPECT_FALSE(A.VerifierMotDePasse(TypeMotDePasseChiffre::Create(P))) << C.Nom << P;
  }
  TypeMotDePasseChiffre LMdp = TypeMotDePasseChiffre::Create("abc");
  TypeSecretAuthentification A, B;
  A.Convertir(TypeLoginChiffre::Create("l"), LMdp, true, false, 0, 1);
  B.Convertir(TypeLoginChiffre::Create("l"), LMdp, true, false, 0, 2);
  EXPECT_NE(A.Alea_.EnClair(), B.Alea_.EnClair());
  LMdp.FModeComparaison = coIgnoreCase;
  A.Convertir(TypeLoginChiffre::Create("l"), LMdp, true, false, 0, 1);
  EXPECT_EQ(A.GetModeComparaisonMotDePasse(), KModeLoginIndex);
}

TEST_F(SecretAuthentification, ControlerNouveauLogin) {
  struct TCas {
    std::string_view Login;
    bool InterdireMeme;
    bool Personnalise;
    bool Resultat;
    std::string_view Message;
  };
  const TCas LCas[] = {
      {"JDUPONT", true, false, false, "Vous avez spécifié le même identifiant !"},
      {"JDUPONT", false, false, true, ""},
      {"é", false, false, false, "Le nouvel identifiant doit avoir au minimum 2 caractères."},
      {"secret", false, false, false, "Le nouvel identifiant doit être différent du mot de passe."},
      {"SECRET", false, false, false, "Le nouvel identifiant doit être différent du mot de passe."},
      {"secret", false, true, true, ""},
      {"autre", true, false, true, ""},
  };
  for (const TCas& C : LCas) {
    TypeSecretAuthentification L = Nouveau("Secret");
    if (C.Personnalise) L.AffecterMotDePassePersonnalise(TypeMotDePasseChiffre::Create("Secret"));
    std::string LMessage = "avant";
    EXPECT_EQ(L.ControlerNouveauLogin(TypeLoginChiffre::Create(C.Login), LMessage, C.InterdireMeme), C.Resultat) << C.Login;
    EXPECT_EQ(LMessage, C.Message) << C.Login;
  }
  TypeSecretAuthentification L = Nouveau("Secret");
  std::string LMessage;
  EXPECT_FALSE(L.ControlerNouveauLogin(TypeLoginChiffre(), LMessage, false));
  EXPECT_EQ(LMessage, "Erreur de déchiffrement.");
}

}  // namespace
}  // namespace qv
