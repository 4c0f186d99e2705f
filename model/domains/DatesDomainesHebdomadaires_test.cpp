#include "model/domains/DatesDomainesHebdomadaires.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using U = TUtilitaireDatesDomainesHebdomadaires;
const TDateTime P = EncoderDate(2023, 9, 4);  // a Monday

TEST(DatesDomainesHebdomadaires, TexteDeSemaines) {
  struct Cas {
    const char* Texte;
    int32_t Calendaire;
    TypeDomaine Attendu;
  };
  const Cas LCas[] = {
      {"[1..3,7]", 1, TypeDomaine::De({1, 2, 3, 7})},
      {" [ 1 .. 3 , 7 ] ", 1, TypeDomaine::De({1, 2, 3, 7})},
      {"1..3", 1, {}},
      {"[1,x]", 1, {}},
      {"[]", 1, {}},
      {"[36..38]", 36, TypeDomaine::De({1, 2, 3})},
      {"[60..2]", 1, TypeDomaine::De({60, 61, 62, 1, 2})},
      {"[5..5]", 1, TypeDomaine::De({5})},
      {"[4..]", 1, {}},
      {"[3]x", 1, {}},
      {"[36..97]", 36, [] { TypeDomaine D; D.AjouterIntervalle(1, 62); return D; }()},
      {"[70..2]", 1, {}},
      {"[5..0]", 1, {}},
      {"[36..37]", KSemainesCalendaires, TypeDomaine::De({1, 2})},
      {"[1..2]", KSemainesCalendaires, TypeDomaine::De({18, 19})},
  };
  for (const Cas& C : LCas) EXPECT_EQ(U::CreerDepuisStrDomaine(C.Texte, C.Calendaire, P), C.Attendu) << C.Texte;

  std::vector<int32_t> LNumeros;
  std::string LErreur;
  ASSERT_TRUE(U::NumerosDepuisTexteDomaine("[60..2]", LNumeros, LErreur));
  EXPECT_EQ(LNumeros, (std::vector<int32_t>{60, 61, 62, 63, 1, 2}));
  EXPECT_FALSE(U::NumerosDepuisTexteDomaine("[70..2]", LNumeros, LErreur));
  EXPECT_EQ(LErreur, "Intervalle de semaines incorrect \"70..2\" dans \"[70..2]\".");
  EXPECT_TRUE(LNumeros.empty());

  EXPECT_EQ(U::ToStrDomaineInt(TypeDomaine::De({1, 2, 3, 7}), 1, P), "[1..3,7]");
  EXPECT_EQ(U::ToStrDomaineInt(TypeDomaine(), 1, P), "[]");
  EXPECT_EQ(U::ToStrDomaineInt(TypeDomaine::De({1, 2, 3}), 36, P), "[36..38]");
  EXPECT_EQ(U::ToStrDomaineInt(TypeDomaine::De({1, 2, 18}), KSemainesCalendaires, P), "[36..37,1]");
  EXPECT_EQ(U::ToStrSemaineDomaineInt(TypeDomaine::De({2, 5}), P, false), "semaine 2 - 5");
  EXPECT_EQ(U::ToStrSemaineDomaineInt(TypeDomaine::De({2}), P, true), "semaine 37");
}

TEST(DatesDomainesHebdomadaires, DomainesEtDates) {
  EXPECT_EQ(U::CreerDepuisDates(P + 20, P + 1, P), U::CreerDepuisDates(P + 1, P + 20, P));
  EXPECT_EQ(U::CreerDepuisDates(P + 1, P + 20, P), TypeDomaine::De({1, 2, 3}));
  EXPECT_EQ(U::CreerDepuisDates(P - 30, P + 365, P), [] { TypeDomaine D; D.AjouterIntervalle(1, 53); return D; }());
  EXPECT_EQ(U::CreerDepuisDates(P + 500, P + 500, P), TypeDomaine::De({62}));
  // Open bounds count as the first and the last week.
  EXPECT_EQ(U::CreerDepuisDates(0, KDateFinOuverte, P), [] { TypeDomaine D; D.AjouterIntervalle(1, 62); return D; }());
  EXPECT_EQ(TMethodesDomaineQV::IntervallesDeDatesEnDomainePourJour(P, TIntervalDatetimeDynArray{{P + 420, KDateFinOuverte}}, QV_Lundi),
            TypeDomaine::De({61, 62}));

  EXPECT_EQ(TMethodesDomaineQV::DecalerLeDomaine(TypeDomaine::De({1, 61}), 62, 2), TypeDomaine::De({3}));
  EXPECT_EQ(TMethodesDomaineQV::DecalerLeDomaine(TypeDomaine::De({1, 61}), 62, -1), TypeDomaine::De({60}));

  EXPECT_EQ(TMethodesDomaineQV::DomaineEnIntervallesDeDates(P, TypeDomaine::De({1, 2, 5})),
            (TIntervalDatetimeDynArray{{P, P + 13}, {P + 28, P + 34}}));
  // Wednesdays from the Thursday of week 1 to the Tuesday of week 4: weeks 2 and 3.
  EXPECT_EQ(TMethodesDomaineQV::IntervallesDeDatesEnDomainePourJour(P, TIntervalDatetimeDynArray{{P + 3, P + 22}}, QV_Mercredi),
            TypeDomaine::De({2, 3}));
  EXPECT_EQ(U::IntervallesDeDatesEnDomaineCycleHebdomadaire(P, TIntervalDatetimeDynArray{{P, P + 1}, {P + 30, P + 31}}),
            TypeDomaine::De({1, 5}));
}

TEST(DatesDomainesHebdomadaires, TextesDeDates) {
  EXPECT_EQ(TMethodesDomaineQV::ToStrDateQV(TypeDomaine(), P, QV_Lundi, QV_Vendredi, "audu d mmmm"), "?");
  EXPECT_EQ(TMethodesDomaineQV::ToStrDateQV(TypeDomaine::De({1}), P, QV_Lundi, QV_Vendredi, "auduJJJJ d mmmm"),
            "du lundi 4 au vendredi 8 septembre");
  EXPECT_EQ(TMethodesDomaineQV::ToStrDatesQV(TypeDomaine::De({1, 3}), P, QV_Lundi, QV_Mardi, "audu dd mm"),
            "du 04/09 au 05/09 - du 18/09 au 19/09");
}

TEST(DatesDomainesHebdomadaires, JoursParSemaine) {
  std::vector<TypeEnsembleJoursQV> LJours(63, 6);
  LJours[2] = 0;
  TUtilitaireQV_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(TypeDomaine::De({2}), LJours);
  EXPECT_EQ(LJours[2], KTousLesJours);
  EXPECT_EQ(LJours[1], 0);
  EXPECT_EQ(LJours[62], 0);
  std::vector<TypeEnsembleJoursQV> LCourt(3, 6);  // shorter than the year: nothing read past its end
  TUtilitaireQV_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(TypeDomaine::De({1}), LCourt);
  EXPECT_EQ(LCourt, (std::vector<TypeEnsembleJoursQV>{6, 6, 0}));
}

}  // namespace
}  // namespace qv
