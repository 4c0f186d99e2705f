#include "core/base/vocabulary/TextesPersonnes.h"

#include <gtest/gtest.h>

#include "core/base/Formater.h"
#include "core/base/vocabulary/Http.h"

namespace qv {
namespace {

// Each mode for: "M." Dupont, birth names Jean Paul Marie, usual name luc; Dupont with one
// birth name élise and nothing else; "Mme" Dupont with birth names "" and Paul.
TEST(TextesPersonnes, EveryNameModeWithAndWithoutCivilityAndFirstNames) {
  struct TCas {
    TypeModeNomEtPrenom Mode;
    std::string_view Complet, UnPrenom, SansPremier;
  };
  const TCas LCas[] = {
      {MNP_Nom, "Dupont", "Dupont", "Dupont"},
      {MNP_Civ_Nom, "M. Dupont", "Dupont", "Mme Dupont"},
      {MNP_Nom_PrenomNaissance, "Dupont Jean", "Dupont élise", "Dupont"},
      {MNP_Nom_Prenom, "Dupont luc", "Dupont élise", "Dupont"},
      {MNP_Civ_Nom_PrenomNaissance, "M. Dupont Jean", "Dupont élise", "Mme Dupont"},
      {MNP_Civ_Nom_Prenom, "M. Dupont luc", "Dupont élise", "Mme Dupont"},
      {MNP_Nom_IPrenomNaissance, "Dupont J.", "Dupont É.", "Dupont"},
      {MNP_Nom_IPrenom, "Dupont L.", "Dupont É.", "Dupont"},
      {MNP_Civ_Nom_IPrenomNaissance, "M. Dupont J.", "Dupont É.", "Mme Dupont"},
      {MNP_Civ_Nom_IPrenom, "M. Dupont L.", "Dupont É.", "Mme Dupont"},
      {MNP_IPrenomNaissance, "J.", "É.", ""},
      {MNP_IPrenom, "L.", "É.", ""},
      {MNP_IPrenomNaissance_Nom, "J. Dupont", "É. Dupont", "Dupont"},
      {MNP_IPrenom_Nom, "L. Dupont", "É. Dupont", "Dupont"},
      {MNP_Civ_IPrenomNaissance_Nom, "M. J. Dupont", "É. Dupont", "Mme Dupont"},
      {MNP_Civ_IPrenom_Nom, "M. L. Dupont", "É. Dupont", "Mme Dupont"},
      {MNP_PrenomNaissance_Nom, "Jean Dupont", "élise Dupont", "Dupont"},
      {MNP_Prenom_Nom, "luc Dupont", "élise Dupont", "Dupont"},
      {MNP_Civ_PrenomNaissance_Nom, "M. Jean Dupont", "élise Dupont", "Mme Dupont"},
      {MNP_Civ_Prenom_Nom, "M. luc Dupont", "élise Dupont", "Mme Dupont"},
      {MNP_1er_Prenom, "Jean", "élise", ""},
      {MNP_2eme_Prenom, "Paul", "", "Paul"},
      {MNP_3eme_Prenom, "Marie", "", ""},
      {MNP_Prenom, "luc", "élise", ""},
      {MNP_Prenoms, "Jean Paul Marie", "élise", "Paul"},
      {MNP_Nom_Prenoms, "Dupont Jean Paul Marie", "Dupont élise", "Dupont Paul"},
      {MNP_Civ_Nom_Prenoms, "M. Dupont Jean Paul Marie", "Dupont élise", "Mme Dupont Paul"},
      {MNP_Civ, "", "", ""},
  };
  static_assert(std::size(LCas) == 28);
  for (const TCas& C : LCas) {
    EXPECT_EQ(FormaterNomPrenomCivilite("Dupont", {"Jean", "Paul", "Marie"}, "luc", "M.", C.Mode), C.Complet) << int(C.Mode);
    EXPECT_EQ(FormaterNomPrenomCivilite("Dupont", {"élise"}, "", "", C.Mode), C.UnPrenom) << int(C.Mode);
    EXPECT_EQ(FormaterNomPrenomCivilite("Dupont", {"", "Paul"}, "", "Mme", C.Mode), C.SansPremier) << int(C.Mode);
  }
}

TEST(TextesPersonnes, AmountsWithTheirCurrency) {
  const TFormatSettings& F = FormatSettingsParDefaut();
  const std::string M = F.ThousandSeparator, D(1, F.DecimalSeparator);
  EXPECT_EQ(FormaterMontant(0.5, DCH_EuroEnLettres, false), "0" + D + "50 euro");
  EXPECT_EQ(FormaterMontant(2, DCH_EuroEnLettres, false), "2" + D + "00 euros");
  EXPECT_EQ(FormaterMontant(0, DCH_EuroEnLettres, false), "0" + D + "00 euros");
  EXPECT_EQ(FormaterMontant(1234567.891, DCH_Euro, true), "1" + M + "234" + M + "567" + D + "89   €");
  EXPECT_EQ(FormaterMontant(-1500, DCH_RealBresilien, false), "-1" + M + "500" + D + "00 R$");
  EXPECT_EQ(SymboleMonnaie(DCH_FrancPacifique), "XPF");
  EXPECT_EQ(SymboleMonnaieSingulier(DCH_LivreSterling), "£");
  EXPECT_EQ(SymboleMonnaie(static_cast<TypeDevise>(40)), "");
}

TEST(TextesPersonnes, EmailRecipientTexts) {
  const TypeNomEtAdresseEMail LLu = TypeNomEtAdresseEMail::DepuisTexte("  \"Jean Dupont\" <jean@exemple.fr>");
  EXPECT_EQ(LLu.Nom, "Jean Dupont");
  EXPECT_EQ(LLu.Adresse, "jean@exemple.fr");
  EXPECT_EQ(LLu.EnTexte(), "\"Jean Dupont\" <jean@exemple.fr>");
  const TypeNomEtAdresseEMail LSansFin = TypeNomEtAdresseEMail::DepuisTexte("Jean <jean@exemple.fr");
  EXPECT_EQ(LSansFin.Nom, "");
  EXPECT_EQ(LSansFin.Adresse, "Jean <jean@exemple.fr");
  EXPECT_EQ(LSansFin.EnTexte(), "Jean <jean@exemple.fr");
  EXPECT_EQ(TypeNomEtAdresseEMail::DepuisTexte("a <b> <c@d>").Adresse, "c@d");
  EXPECT_EQ(TypeNomEtAdresseEMail::DepuisTexte("a <b> <c@d>").Nom, "a _b_");
  EXPECT_EQ(TypeNomEtAdresseEMail::DepuisTexte(">").Adresse, ">");
  EXPECT_EQ(TypeNomEtAdresseEMail::DepuisTexte("").Adresse, "");

  // A display name cannot close the quotes nor start a header line.
  const TypeNomEtAdresseEMail LPiege = TypeNomEtAdresseEMail::Create("X\" <a@b>\r\nBcc: c@d\t", "v@w");
  EXPECT_EQ(LPiege.Nom, "X_ _a@b___Bcc: c@d_");
  EXPECT_EQ(LPiege.EnTexte().find_first_of("\r\n<>", 0), LPiege.EnTexte().find('<'));

  TypeDestinatairesEMail LDestinataires;
  LDestinataires[gdeEnCopieCachee] = {TypeNomEtAdresseEMail::Create("", "cache@x")};
  LDestinataires[gdeDirect] = {TypeNomEtAdresseEMail::Create("A", "a@x"), TypeNomEtAdresseEMail::Create("", "b@x")};
  LDestinataires[gdeEnCopie] = {TypeNomEtAdresseEMail::Create("C", "c@x")};
  EXPECT_EQ(EnTextes(LDestinataires), (std::vector<std::string>{"\"A\" <a@x>", "b@x", "\"C\" <c@x>", "cache@x"}));
}

TEST(TextesPersonnes, TermReplacementKeepsTheOccurrenceCase) {
  struct TCas {
    std::string_view Terme, Remplacement;
    bool Crochets;
    std::string_view Texte, Attendu;
  };
  const TCas LCas[] = {
      {"classe", "groupe", false, "La Classe, la classe et LA CLASSE.", "La Classe [groupe], la classe [groupe] et LA CLASSE [GROUPE]."},
      {"classe", "groupe", true, "Classes et sous-classe (classe)", "Classes et sous-classe ([groupe])"},
      {"classe", "groupe", true, "Voir Classe", "Voir [Groupe]"},
      {"Classe", "Groupe", false, " classe", " classe [groupe]"},
      {"classe", "Groupe", false, "CLASSE", "GROUPE"},
      {"td", "Travaux dirigés", true, "TD et Td", "[Travaux dirigés] et [Travaux dirigés]"},
      {"élève", "étudiant", true, "Élève: élèves", "[Étudiant]: élèves"},
      {"absent", "x", false, "rien ici", "rien ici"},
  };
  for (const TCas& C : LCas) {
    std::string LTexte(C.Texte);
    RemplacerTerme(C.Terme, C.Remplacement, C.Crochets, LTexte);
    EXPECT_EQ(LTexte, C.Attendu) << C.Texte;
  }
  std::string LMarques = "$R§a$R§$R§b";
  SupprimerMarqueurs(LMarques);
  EXPECT_EQ(LMarques, "ab");
}

TEST(TextesPersonnes, SexLabelsAndSmallEnumerations) {
  EXPECT_EQ(LibelleSexe(TS_Feminin), "Féminin");
  EXPECT_EQ(InitialeSexe(TS_Feminin), "F");
  EXPECT_EQ(InitialeSexe(TS_Masculin), "M");
  EXPECT_EQ(LibelleSexe(static_cast<TypeSexe>(7)), "Neutre");
  EXPECT_EQ(InitialeSexe(static_cast<TypeSexe>(7)), "N");
  EXPECT_EQ(CotisationEnChaine(TC_Sans), "");
  EXPECT_EQ(CotisationEnChaine(TC_Non), "Non");
  EXPECT_EQ(EspacePointWebEnChaine(AccesEspaceWeb), "Oui");
  // The web-front vocabulary names the same two values; one unit sees both names.
  EXPECT_EQ(EspacePointWebEnChaine(PasAccesEspaceZud), "Non");
  EXPECT_EQ(CleChampDescriptionCourrier(1), "Denomination");
  EXPECT_EQ(CleChampDescriptionCourrier(13), "NomFichier");
  EXPECT_EQ(CleChampDescriptionCourrier(0), "");
  EXPECT_EQ(CleChampDescriptionCourrier(14), "");
}

}  // namespace
}  // namespace qv
