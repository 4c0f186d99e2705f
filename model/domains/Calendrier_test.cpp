#include "model/domains/Calendrier.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/domains/OutilsTests.h"

namespace qv {
namespace {

TEST(Calendrier, SemainesEtLundisCommePython) {
  // Ten years of days: ISO week, ISO year and the Monday within three days, by Python.
  const std::string LSortie = tests::ExecuterPython(
      "import datetime as d\n"
      "o=d.date(1899,12,30).toordinal(); s=d.date(2019,12,20)\n"
      "for i in range(3660):\n"
      "  x=s+d.timedelta(i); w=x.weekday(); m=x-d.timedelta(w if w<=3 else w-7)\n"
      "  print(x.toordinal()-o, x.isocalendar()[1], x.isocalendar()[0], m.toordinal()-o)\n");
  std::istringstream LLignes(LSortie);
  int LDate, LSemaine, LAnnee, LLundi, N = 0;
  while (LLignes >> LDate >> LSemaine >> LAnnee >> LLundi) {
    int LAnneeIso = 0;
    ASSERT_EQ(SemaineIso(LDate + 0.75, &LAnneeIso), LSemaine) << LDate;
    ASSERT_EQ(LAnneeIso, LAnnee) << LDate;
    ASSERT_EQ(TMethodesCalendrier::LundiLePlusProche(LDate + 0.75), LLundi) << LDate;
    ASSERT_EQ(TMethodesCalendrier::NumeroSemaineEnChaineInt(1, LDate, KSemainesCalendaires), std::to_string(LSemaine));
    ++N;
  }
  EXPECT_EQ(N, 3660);
}

TEST(Calendrier, EncodageEtJours) {
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncoderDate(2023, 9, 4), 45173.0);
  int Y, M, D;
  DecoderDate(45173.6, Y, M, D);
  EXPECT_EQ(std::make_tuple(Y, M, D), std::make_tuple(2023, 9, 4));
  EXPECT_EQ(JourDeLaSemaine(EncoderDate(2023, 9, 4)), 2);  // a Monday
  EXPECT_EQ(JourDeLaSemaine(0), 7);
  TDateTime LDate;
  EXPECT_FALSE(EssayerEncoderDate(2023, 2, 29, LDate));
  EXPECT_FALSE(EssayerEncoderDate(2023, 13, 1, LDate));
  EXPECT_TRUE(EssayerLundiSemaineIso(2020, 53, LDate));
  EXPECT_EQ(LDate, EncoderDate(2020, 12, 28));
  EXPECT_FALSE(EssayerLundiSemaineIso(2021, 53, LDate));
}

TEST(Calendrier, NumeroSemaine) {
  const TDateTime P = EncoderDate(2023, 9, 4);
  const std::tuple<int, int, int> LCas[] = {{0, 1, 0}, {6, 1, 6}, {7, 2, 0}, {-1, 0, 6}, {-7, 0, 0}, {-8, -1, 6}};
  for (auto [Ecart, Semaine, Place] : LCas) {
    int32_t LPlace = -1;
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEtJour(P + Ecart + 0.5, P, LPlace), Semaine) << Ecart;
    EXPECT_EQ(LPlace, Place) << Ecart;
  }
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaineInt(1, P, 36), "36");
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaineInt(17, P, 36), "52");
  EXPECT_EQ(TMethodesCalendrier::DecalerDeXSemaine(P, -2), P - 14);
}

TEST(Calendrier, PremierJourAnneeScolaire) {
  struct Cas {
    TDateTime Date, Attendu;
  };
  const Cas LCas[] = {
      {EncoderDate(2023, 7, 10), EncoderDate(2022, 9, 5)},   // 1/9/2022 a Thursday
      {EncoderDate(2023, 8, 10), EncoderDate(2023, 9, 4)},   // 1/9/2023 a Friday
      {EncoderDate(2021, 12, 1), EncoderDate(2021, 8, 30)},  // 1/9/2021 a Wednesday
      {EncoderDate(2025, 10, 1), EncoderDate(2025, 9, 1)},   // a Monday
      {EncoderDate(2020, 9, 2), EncoderDate(2020, 8, 31)},   // a Tuesday
  };
  for (const Cas& C : LCas) EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(C.Date), C.Attendu) << C.Date;
}

TEST(Calendrier, NomsDesJours) {
  EXPECT_EQ(TMethodesCalendrier::JourToStr(1, true), "dimanche");
  EXPECT_EQ(TMethodesCalendrier::JourToStr(2, false), "lun.");
  EXPECT_EQ(TMethodesCalendrier::JourToStr(8, true), "");
}

TEST(Calendrier, TexteDeDates) {
  const TDateTime L5 = EncoderDate(2023, 9, 4) + 1, L8 = EncoderDate(2023, 9, 8), LJan = EncoderDate(2024, 1, 12);
  const TDateTime LMin = 0, LMax = 1e6;
  struct Cas {
    TDateTime Debut, Fin;
    const char* Format;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {L5, L5, "audu dd mm yyyy", "le 05/09/2023"},
      {L5, L5, "AUDU d mmmm yy", "le 5 septembre 23"},
      {L5, L8, "audu d mmm yyyy", "du 5 au 8 sept. 2023"},
      {L5, L8, "auduJJJJ d mmmm yyyy", "du mardi 5 au vendredi 8 septembre 2023"},
      {L5, LJan, "audu d mmmm yyyy", "du 5 septembre 2023 au 12 janvier 2024"},
      {L5, L8 + 30, "audu d mmmm yyyy", "du 5 septembre au 8 octobre 2023"},
      {L5, LJan, "audu dd mm yyyy", "du 05/09/2023 au 12/01/2024"},
      {L5, L8, "tiret d mmmm yyyy", "5 septembre 2023 - 8 septembre 2023"},
      {L5, L8, "entrele dd mm", "entre le 05/09 et le 08/09"},
      {L5, L5, "entrele dd mm", "le 05/09"},
      {L5, L5, "aucun dd mm", "05/09"},
      {L5, LJan, "au dd mm fyy", "05/09/23 au 12/01/24"},
      {L5, L8, "au dd mm fyy", "05/09 au 08/09"},
  };
  for (const Cas& C : LCas) EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(C.Debut, C.Fin, LMin, LMax, C.Format), C.Attendu) << C.Format;
  // The dates are kept within the year's bounds.
  EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(L5 - 10, L8 + 10.5, L5 + 0.5, L8 + 0.5, "tiret dd mm"), "05/09 - 08/09");
}

}  // namespace
}  // namespace qv
