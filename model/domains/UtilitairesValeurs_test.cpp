#include "model/domains/UtilitairesValeurs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "model/domains/FuseauHoraire.h"
#include "model/domains/Heures.h"

namespace qv {
namespace {

TEST(UtilitairesValeurs, Numerotation) {
  const std::tuple<int, int, const char*> LCas[] = {
      {0, 0, "0"},     {0, 1, ""},      {0, 2, ""},        {1, 1, "A"},       {26, 1, "Z"},     {27, 1, "AA"},
      {52, 1, "AZ"},   {53, 1, "BA"},   {702, 1, "ZZ"},    {703, 1, "AAA"},   {65536, 1, ""},   {4, 2, "IV"},
      {9, 2, "IX"},    {14, 2, "XIV"},  {40, 2, "XL"},     {90, 2, "XC"},     {400, 2, "CD"},   {944, 2, "CMXLIV"},
      {1994, 2, "XCIV"}, {12, 3, ""},   {-5, 0, "-5"},
  };
  for (auto [V, F, T] : LCas) EXPECT_EQ(TNumerotation::IntToTypeNumerotation(V, F), T) << V << " " << F;
}

TEST(UtilitairesValeurs, Textes) {
  std::string T = "GererParInterdiction:1";
  EXPECT_EQ(TMethodesConversionChaine::DecodeTexte(T, ":"), "GererParInterdiction");
  EXPECT_EQ(T, "1");
  EXPECT_EQ(TMethodesConversionChaine::DecodeTexte(T, ":"), "1");
  EXPECT_EQ(T, "");
  std::string A;
  AjouterAvecSeparateur(A, "x", ", ");
  AjouterAvecSeparateur(A, "", ", ");
  AjouterAvecSeparateur(A, "y", ", ");
  EXPECT_EQ(A, "x, y");
  EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(" 01.23/45-67 89 "), "0123456789");
  EXPECT_EQ(TUtilitaireQV_Entreprise::FormatSiret("12345678900012"), "123 456 789 00012");
  EXPECT_EQ(TUtilitaireQV_Entreprise::FormatSiret("123 456 789 00012"), "123 456 789 00012");
  EXPECT_EQ(TUtilitaireQV_Entreprise::FormatSiret("1234567890001"), "1234567890001");
  EXPECT_EQ(LibelleOperationBase(IBO_ConversionFormatBase, "1.0", "2.0"), "Conversion de la base suite à une mise à jour (de 1.0 vers 2.0)");
  EXPECT_EQ(LibelleOperationBase(IBO_Creation, "x", "2.0"), "Création de la base (2.0)");
  const std::string S = FormatSettingsParDefaut().ThousandSeparator;
  EXPECT_EQ(EntierAvecSeparateurMilliers(-1234567), "-1" + S + "234" + S + "567");
  EXPECT_EQ(EntierAvecSeparateurMilliers(999), "999");
  EXPECT_EQ(EntierAvecSeparateurMilliers(INT64_MIN), "-9" + S + "223" + S + "372" + S + "036" + S + "854" + S + "775" + S + "808");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), "dd\"/\"mm\"/\"yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), "dd mmm");
  EXPECT_EQ(FormaterDate(EncoderDate(2023, 1, 27), TUtilitaireDate::GetFormatDateCourt(true, true)), "27/01/23");
  std::string M, Ma, Mo;
  FormatsSaisieDate(M, Ma, Mo);
  EXPECT_EQ(std::make_tuple(M, Ma, Mo), std::make_tuple("dd/mm/yyyy", "!90\\/90\\/0000;1;0", "00/00/0000"));
  EXPECT_EQ(NomTypeOperation(cNotifApresSuppression), "cNotifApresSuppression");
}

TEST(UtilitairesValeurs, Heures) {
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), ".");
  EXPECT_EQ(TCustomTime::FormatHeure(8.5 / 24), "08h30");
  EXPECT_EQ(TCustomTime::FormatHeure(45000 + 23.99 / 24), "23h59");
}

TEST(UtilitairesValeurs, NomsHorodates) {
  const TDateTime T = EncoderDate(2023, 1, 27) + (14 * 60 + 5) / 1440.0;
  EXPECT_EQ(NomFichierHorodate("Base.qvb", 3, T), "Base_20230127_14h05.sauv");
  std::string B, H;
  TDateTime D;
  ASSERT_TRUE(LireNomFichierHorodate("Base_20230127_14h05.sauv", 3, B, H, D));
  EXPECT_EQ(std::make_tuple(B, H, D), std::make_tuple("Base", "_20230127_14h05", T));
  EXPECT_FALSE(LireNomFichierHorodate("Base_20231327_14h05.sauv", 3, B, H, D));
  EXPECT_FALSE(LireNomFichierHorodate("Base_2023127_14h05.sauv", 3, B, H, D));
  EXPECT_FALSE(LireNomFichierHorodate("Base_20230127_14h05.sauv", 4, B, H, D));
  EXPECT_FALSE(LireNomFichierHorodate("_20230127_14h05.sauv", 3, B, H, D));
  EXPECT_FALSE(LireNomFichierHorodate("Base_20230230_14h05.sauv", 3, B, H, D));
}

TEST(UtilitairesValeurs, Processus) {
  EXPECT_TRUE(ProcessusExiste(getpid()));
  EXPECT_FALSE(ProcessusExiste(-1));
  EXPECT_EQ(EstMembreAdministrateurs(), geteuid() == 0);
  EXPECT_EQ(AdresseEnTexte(nullptr, true), "0000000000000000");
  EXPECT_EQ(AdresseEnTexte(nullptr, false), "");
  EXPECT_NE(AdresseEnTexte(reinterpret_cast<const void*>(&ProcessusExiste), false).find('+'), std::string::npos);
}

TypeFuseauHoraire Fuseau(const char* ANom) {
  TypeFuseauHoraire F;
  F.SetNomStandard(ANom);
  F.Bias = -60;
  F.DaylightBias = -60;
  F.DaylightDate = {.wMonth = 3, .wDayOfWeek = 0, .wDay = 5, .wHour = 2};
  F.StandardDate = {.wMonth = 10, .wDayOfWeek = 0, .wDay = 5, .wHour = 3};
  return F;
}

TEST(UtilitairesValeurs, FuseauxHoraires) {
  // The zone of the name, and the same rules built from the record for an unknown name.
  for (const char* LNom : {"Romance Standard Time", "Heure de test"}) {
    const TypeFuseauHoraire F = Fuseau(LNom);
    TDateTime U;
    ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDate(2024, 7, 1) + 0.5, F, U)) << LNom;
    EXPECT_NEAR(U, EncoderDate(2024, 7, 1) + 10.0 / 24, 1e-9);
    ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDate(2024, 1, 15) + 0.5, F, U));
    EXPECT_NEAR(U, EncoderDate(2024, 1, 15) + 11.0 / 24, 1e-9);
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDate(2024, 3, 31) + 2.5 / 24, F, U)) << LNom;  // gap
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDate(2024, 10, 27) + 2.5 / 24, F, U)) << LNom;  // overlap
  }
  try {
    TMethodesFuseauHoraire::TempsEnTempsUtc(EncoderDate(2024, 3, 31) + 2.5 / 24, Fuseau("Romance Standard Time"));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "L'heure 31/03/2024 02:30:00 n'est pas valide ou est ambigüe dans le fuseau horaire \"Romance Standard Time\".");
  }
}

}  // namespace
}  // namespace qv
