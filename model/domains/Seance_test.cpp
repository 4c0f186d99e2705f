#include "model/domains/Seance.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Seance, EnsembleDeSeances) {
  TypeEnsembleSeance E;
  int32_t P = -1;
  EXPECT_FALSE(E.FindPos(TypeSeance::Create(5, 3), P));
  EXPECT_EQ(P, 0);
  EXPECT_TRUE(E.Add(TypeSeance::Create(6, 1)));
  EXPECT_TRUE(E.Add(TypeSeance::Create(5, 10)));
  EXPECT_TRUE(E.Add(TypeSeance::Create(5, 3)));
  EXPECT_FALSE(E.Add(TypeSeance::Create(5, 3)));
  EXPECT_EQ(E.Items(), (TypeSeanceDynArray{TypeSeance::Create(5, 3), TypeSeance::Create(5, 10), TypeSeance::Create(6, 1)}));
  EXPECT_EQ(E[-1], TypeSeance::Create(6, 1));
  EXPECT_THROW(E[3], ERangeError);
}

TEST(Seance, IntervallesDePlaces) {
  TypeIntervalPlaces A, B, C;
  A.SetPlaces(3, 8);
  B.SetPlaces(6, 12);
  C.SetPlaces(3, 5);
  const TypeIntervalPlaces I = A * B;
  EXPECT_FALSE(I.EstVide());
  EXPECT_EQ(std::make_pair(I.FPlaceDebut, I.FPlaceFin), std::make_pair(6, 8));
  EXPECT_EQ(I.Duree(), 3);
  EXPECT_TRUE((C * B).EstVide());
  EXPECT_TRUE((TJourDuree{0, 1.0 / 3}.MemeDuree(1.0 / 3 + 1e-12)));
}

TEST(Seance, PlacesEtDurees) {
  TypePreferencesCalculOccupation LPreferences;
  LPreferences.ZoneAIgnorer.Add(4);
  LPreferences.ZoneAIgnorer.Add(2);
  TPlacesParSemaineDynArray T = LPreferences.ZoneAIgnorerParSemaine(3);
  ASSERT_EQ(T.size(), 4u);
  EXPECT_EQ(T[0].Count(), 0);
  EXPECT_EQ(T[3].Items(), (std::vector<int32_t>{2, 4}));
  PlacesParSemaineEnlever(T, std::vector<TypePlace>{4, 9});
  EXPECT_EQ(T[1].Items(), (std::vector<int32_t>{2}));

  TypeResultDureeParSemaineAvecArrondi R;
  R.Init();
  EXPECT_EQ(R.NombreSeanceParSemaineNonPlaceMobile.size(), 63u);
  R.NombreSeanceParSemaineNonPlaceMobile[2] = 4;
  R.NombreSeanceParSemaineNonPlaceMobile[62] = 1;
  EXPECT_EQ(R.NombreSeanceNonPlaceMobileSurDomaine(TypeDomaine()), 0);
  EXPECT_EQ(R.NombreSeanceNonPlaceMobileSurDomaine(TypeDomaine::De({2, 62})), 5);
  R.DureeParSemaine.AffecterValeurParIndice(1, 0.5);
  R.DureeParSemaineNonPlaceMobile.AffecterValeurParIndice(1, 0.25);
  EXPECT_EQ(R.DureeParSemaineTotal().ValeurParIndice(1), 0.75);
}

TEST(Seance, HorairesDeStage) {
  TypeHorairesDeStage H;
  H.SetActive(QV_Lundi, tpjApresMidi, true);
  EXPECT_EQ(H.PlageHoraire(QV_Lundi, tpjApresMidi), (TypeIntervalDateTime{0.5833333333333334, 0.7083333333333334}));
  EXPECT_EQ(H.StrHoraires(QV_Lundi, tpjApresMidi, "à"), "14h00 à 17h00");
  EXPECT_EQ(H.StrHoraires(QV_Lundi, tpjMatin, "à"), "");
  TypeHorairesDeStage H2;
  H2.SetPlageHoraire(QV_Mardi, tpjMatin, {13.5 / 24, 0});
  H2.SetActive(QV_Mardi, tpjMatin, true);
  EXPECT_EQ(H2.PlageHoraire(QV_Mardi, tpjMatin), (TypeIntervalDateTime{13.5 / 24, 0.5}));

  TypeHorairesDeStage D1, D2;
  D1.SetActive(QV_Dimanche, tpjSoir, true);
  EXPECT_TRUE(D1 == D2);  // Sunday is not compared
  EXPECT_EQ(D1.NombreDeJoursActifs(), 1);
  EXPECT_TRUE(D1.AucunJourActif());
  EXPECT_TRUE(D1.EstDemiJourneeActiveSurLaSemaine(tpjSoir));
  D2.SetActive(QV_Lundi, tpjMatin, true);
  EXPECT_FALSE(D1 == D2);
  D2.SetActive(8, tpjMatin, true);  // no such day: ignored
  EXPECT_FALSE(D2.EstActive(8, tpjMatin));

  TypeParamModifExistenceCours LParam;
  LParam.DPAAjouter = TypeDomaine::De({1});
  LParam.NouvNbSeances = 3;
  LParam.Clear();
  EXPECT_TRUE(LParam.DPAAjouter.EstVide());
  EXPECT_EQ(LParam.NouvNbSeances, 0);
}

}  // namespace
}  // namespace qv
