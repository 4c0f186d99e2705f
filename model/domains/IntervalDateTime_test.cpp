#include "model/domains/IntervalDateTime.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using V = TIntervalDatetimeDynArray;
constexpr double Minute = 1.0 / 1440;

TEST(IntervalDateTime, Fusions) {
  EXPECT_EQ(FusionnerIntervalles(V{{13, 15}, {10, 12}}), (V{{10, 15}}));
  EXPECT_EQ(TrierEtCumuler(V{{13, 15}, {10, 12}}), (V{{10, 15}}));
  EXPECT_EQ(FusionnerIntervalles(V{{10, 12}, {13.5, 15}}), (V{{10, 12}, {13.5, 15}}));
  EXPECT_EQ(FusionnerIntervallesALaMinute(V{{10, 10.5}, {10.5 + Minute, 11}}), (V{{10, 11}}));
  EXPECT_EQ(FusionnerIntervallesALaMinute(V{{10, 10.5}, {10.5 + 2 * Minute, 11}}).size(), 2u);
}

TEST(IntervalDateTime, Soustractions) {
  EXPECT_EQ(SoustraireIntervalle(V{{1, 10}}, {4, 6}), (V{{1, 3}, {7, 10}}));
  EXPECT_TRUE(SoustraireIntervalle(V{{1, 10}}, {0, 20}).empty());
  EXPECT_TRUE(SoustraireIntervalle(V{{1, 10}}, {1, 10}).empty());

  const double H = 1.0 / 24;
  const V A{{10 + 8 * H, 10 + 12 * H}};
  const V LReste = SoustraireIntervallesALaMinute(A, V{{10 + 9 * H, 10 + 10 * H}});
  ASSERT_EQ(LReste.size(), 2u);
  EXPECT_NEAR(LReste[0].DateFin, 10 + 9 * H - Minute, 1e-9);
  EXPECT_NEAR(LReste[1].DateDebut, 10 + 10 * H + Minute, 1e-9);
  EXPECT_NEAR(LReste[1].DateFin, 10 + 12 * H, 1e-9);
  EXPECT_TRUE(SoustraireIntervallesALaMinute(A, V{{10, 11}}).empty());
  EXPECT_EQ(SoustraireIntervallesALaMinute(A, V{}), A);
}

TEST(IntervalDateTime, Unions) {
  EXPECT_EQ(UnionJoursIntervalles(V{{1.7, 3.2}}, V{{4.0, 4.9}}), (V{{1, 4}}));
  EXPECT_EQ(UnionJoursIntervalles(V{{1, 2}}, V{{4, 4}}), (V{{1, 2}, {4, 4}}));
  EXPECT_TRUE(UnionJoursIntervalles(V{}, V{}).empty());
  // An open end is a bound like any other, not 2^63 days to walk.
  EXPECT_EQ(UnionJoursIntervalles(V{{5, KDateFinOuverte}}, V{{1, 4}}), (V{{1, KDateFinOuverte}}));

  EXPECT_EQ(UnionIntervallesJointifs(V{{0, 5}}, V{{7, 9}}), (V{{0, 5}, {7, 9}}));
  EXPECT_EQ(UnionIntervallesJointifs(V{{0, 5}}, V{{6, 9}}), (V{{0, 9}}));
  EXPECT_EQ(UnionIntervallesJointifs(V{{3, KDateFinOuverte}}, V{{1, 1.5}, {2.5, 2.6}}), (V{{1, KDateFinOuverte}}));
  EXPECT_EQ(UnionIntervallesJointifs(V{{0, 2}}, V{{-0.5, -0.2}}), (V{{0, 2}, {-0.5, -0.2}}));
}

TEST(IntervalDateTime, IntersectionsEtDates) {
  EXPECT_EQ(IntersectionEnsemblesIntervalles(V{{1, 5}}, V{{3, 8}, {9, 9}}), (V{{3, 5}}));
  EXPECT_TRUE(IntersectionEnsemblesIntervalles(V{}, V{{3, 8}}).empty());
  EXPECT_EQ(IntersectionsIntervalles(V{{1, 5}, {2, 3}}, V{{3, 8}}), (V{{3, 5}, {3, 3}}));
  EXPECT_EQ(TypeIntervalDateTime::Create(1.25, 3.0).Dates(), (std::vector<TDateTime>{1.25, 2.25}));
  EXPECT_TRUE(TypeIntervalDateTime::Create(3, 1).Dates().empty());
  EXPECT_TRUE(TypeIntervalDateTime::Create(1, KDateFinOuverte).Dates().empty());
  EXPECT_EQ(IntervallesDepuisDates(std::vector<TDateTime>{5, 3, 4, 4, 8}), (V{{3, 5}, {8, 8}}));
  EXPECT_EQ(DatesDesIntervalles(V{{1, 2}, {2, 2}}), (std::vector<TDateTime>{1, 2, 2}));
  TDateTime D, F;
  BornesIntervalles(V{{4, 5}, {1, 2}, {6, 9}}, D, F);
  EXPECT_EQ(std::make_pair(D, F), std::make_pair(1.0, 9.0));
  EXPECT_TRUE(IntervallesContiennent(V{{1, 2}}, 2));
  EXPECT_TRUE(IntervallesSeChevauchent(V{{1, 2}}, V{{2, 3}}));
  EXPECT_NEAR(ArrondirALaMinute(10 + 0.4 * Minute), 10, 1e-12);
}

TEST(IntervalDateTime, Texte) {
  const TDateTime L = EncoderDate(2023, 9, 4);
  EXPECT_EQ(IntervalleDatesVersTexte({L, L}, false), "le 04/09");
  EXPECT_EQ(IntervalleDatesVersTexte({L, L + 30}, true), "du 04/09/23 au 04/10/23");
}

TEST(IntervalDateTime, Liste) {
  TypeListeIntervalDatetime L;
  for (int I = 0; I < 7; ++I) L.Append({static_cast<double>(I), static_cast<double>(I)});
  EXPECT_EQ(L.Capacite(), 8);
  L.Append({7, 7});
  L.Append({8, 8});
  EXPECT_EQ(L.Capacite(), 12);
  L.Assign(V{{9, 9}});
  EXPECT_EQ(L.Count(), 1);
  EXPECT_EQ(L[-1], (TypeIntervalDateTime{9, 9}));
  EXPECT_THROW(L[1], ERangeError);
}

}  // namespace
}  // namespace qv
