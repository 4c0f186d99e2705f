#include "core/base/Liste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using ::testing::ElementsAre;

TypeListe<int> Liste(std::initializer_list<int> A) { return TypeListe<int>(A); }

TEST(TypeListe, SuitLOrdreDesAjouts) {
  TypeListe<int> L{5, 5, 7};
  EXPECT_FALSE(L.Unsorted());
  L.Append(6);
  EXPECT_TRUE(L.Unsorted());
  L.Clear();
  EXPECT_FALSE(L.Unsorted());

  TypeListe<int> LTriee{1, 2, 3, 5, 5, 5, 5, 8, 9, 10};
  ASSERT_FALSE(LTriee.Unsorted());
  EXPECT_EQ(LTriee.IndexOf(5), 3);  // the binary search returns the lowest equal position
  EXPECT_EQ(LTriee.IndexOf(4), -11);
  EXPECT_EQ(Liste({4, 3, 2, 1}).IndexOf(9), -5);
  EXPECT_EQ(Liste({4, 3, 4, 1}).LastIndexOf(4), 2);

  // SetValue and Insert look at both neighbours.
  TypeListe<int> LVoisins{1, 3, 5};
  LVoisins.SetValue(1, 4);
  EXPECT_FALSE(LVoisins.Unsorted());
  LVoisins.Insert(1, 2);
  EXPECT_FALSE(LVoisins.Unsorted());
  LVoisins.SetValue(0, 9);
  EXPECT_TRUE(LVoisins.Unsorted());
  EXPECT_TRUE(TypeListe<int>(std::vector<int>{1, 2}).Unsorted());  // an array taken whole is not examined
}

TEST(TypeListe, PositionsNegativesEtErreursDEtendue) {
  TypeListe<int> L{1, 2, 3};
  EXPECT_EQ(L.GetValue(-1), 3);
  EXPECT_EQ(L.GetValue(-3), 1);
  L.Insert(-1, 9);
  EXPECT_THAT(L.Items(), ElementsAre(1, 2, 9, 3));
  L.Insert(L.Count(), 4);
  EXPECT_THAT(L.Items(), ElementsAre(1, 2, 9, 3, 4));
  EXPECT_EQ(L.Delete(-2), 3);
  EXPECT_THAT(L.Items(), ElementsAre(1, 2, 9, 4));

  const struct {
    const char* Nom;
    std::function<void(TypeListe<int>&)> Operation;
  } LCas[] = {
      {"GetValue(Count)", [](TypeListe<int>& X) { X.GetValue(4); }},
      {"GetValue(-Count-1)", [](TypeListe<int>& X) { X.GetValue(-5); }},
      {"SetValue", [](TypeListe<int>& X) { X.SetValue(4, 0); }},
      {"Insert", [](TypeListe<int>& X) { X.Insert(5, 0); }},
      {"Delete(Count)", [](TypeListe<int>& X) { X.Delete(4); }},
      {"MovePos", [](TypeListe<int>& X) { X.MovePos(0, 4); }},
  };
  for (const auto& C : LCas) {
    TypeListe<int> X = L;
    try {
      C.Operation(X);
      ADD_FAILURE() << C.Nom;
    } catch (const ERangeError& E) {
      EXPECT_STREQ(E.what(), "Erreur de vérification d'étendue") << C.Nom;
    }
    EXPECT_EQ(X, L) << C.Nom;
  }
  TypeListe<int> LVide;
  EXPECT_THROW(LVide.Pop(), ERangeError);
  try {
    LVide.SetCount(-1);
    ADD_FAILURE();
  } catch (const EArgumentException& E) {
    EXPECT_STREQ(E.what(), "Argument non valide");
  }
  EXPECT_THROW(LVide.Grow(-1), EArgumentException);
}

TEST(TypeListe, CroissanceEtCopieALEcriture) {
  TypeListe<int> L;
  std::vector<int> LCapacites;
  for (int I = 0; I < 13; ++I) {
    L.Append(I);
    LCapacites.push_back(L.Capacite());
  }
  EXPECT_EQ(LCapacites[7], 8);
  EXPECT_EQ(LCapacites[8], 12);
  EXPECT_EQ(LCapacites[12], 18);

  TypeListe<int> LTableau;
  LTableau.Append({1, 2, 3, 4, 5, 6, 7, 8, 9});  // room for all of them at once
  EXPECT_EQ(LTableau.Capacite(), 13);

  const TypeListe<int> A{1, 2};
  TypeListe<int> B = A;
  B.Append(3);
  B.SetValue(0, 7);
  EXPECT_THAT(A.Items(), ElementsAre(1, 2));
  EXPECT_THAT(B.Items(), ElementsAre(7, 2, 3));

  TypeListe<int> LDeplacee = std::move(B);
  EXPECT_EQ(LDeplacee.Count(), 3);
  EXPECT_TRUE(B.IsEmpty());  // NOLINT: a list moved from is empty and usable
  B.Append(4);
  EXPECT_THAT(B.Items(), ElementsAre(4));

  TypeListe<std::string> LMots{"a", "b"};
  auto LStockage = LMots._ItemsByRef();
  LMots.SetValue(0, "z");
  EXPECT_EQ((*LStockage)[0], "a");
  EXPECT_EQ(LStockage->size(), 2u);
}

TEST(TypeListe, ModificationsEtRetraits) {
  TypeListe<int> L{1, 2, 3, 2, 4};
  EXPECT_EQ(L.RemoveOnce(2, true), 3);
  EXPECT_EQ(L.RemoveOnce(8), -5);
  EXPECT_THAT(L.Items(), ElementsAre(1, 2, 3, 4));
  L.MovePos(0, -1);
  EXPECT_THAT(L.Items(), ElementsAre(2, 3, 4, 1));
  EXPECT_TRUE(L.Unsorted());
  L.MovePos(3, 0);
  EXPECT_THAT(L.Items(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(L.Pop(), 4);

  TypeListe<int> LDoublons{2, 1, 2, 2, 3};
  EXPECT_EQ(LDoublons.RemoveAll(2), 3);
  EXPECT_THAT(LDoublons.Items(), ElementsAre(1, 3));
  EXPECT_FALSE(LDoublons.Unsorted());  // rebuilt by appending
  LDoublons.RemoveEvery({3, 5});
  EXPECT_THAT(LDoublons.Items(), ElementsAre(1));

  TypeListe<int> LCompte{1, 2, 3};
  LCompte.SetCount(1);
  LCompte.SetCount(3);
  EXPECT_THAT(LCompte.Items(), ElementsAre(1, 0, 0));
  EXPECT_TRUE(LCompte.Unsorted());

  const TypeListe<int> LSomme = Liste({1, 5}) + Liste({3});
  EXPECT_THAT(LSomme.Items(), ElementsAre(1, 5, 3));
  EXPECT_TRUE(LSomme.Unsorted());
  EXPECT_FALSE((Liste({1, 3}) + Liste({3, 4})).Unsorted());

  TypeListe<int> LSoi{1, 2};
  LSoi.Append(LSoi);
  EXPECT_THAT(LSoi.Items(), ElementsAre(1, 2, 1, 2));
}

TEST(TypeListe, TriEtRecherche) {
  TypeListe<int> L;
  for (int I = 20; I > 0; --I) L.Append(I % 7);
  L.SortInPlace();
  EXPECT_FALSE(L.Unsorted());
  const std::vector<int> LTries = L.Items();
  EXPECT_TRUE(std::is_sorted(LTries.begin(), LTries.end()));
  EXPECT_EQ(L.Capacite(), 20);
  EXPECT_EQ(L.IndexOf(3), 8);

  // A sort by another order leaves the list unsorted, so the search scans.
  L.SortInPlace([](const int& A, const int& B) { return B - A; });
  EXPECT_TRUE(L.Unsorted());
  EXPECT_EQ(L.GetValue(0), 6);
  EXPECT_EQ(L.IndexOf(6), 0);
  EXPECT_EQ(L.IndexOf(0), 18);

  // A comparison that is not an order must not take the sort out of the list.
  TypeListe<int> LFolle;
  for (int I = 0; I < 200; ++I) LFolle.Append(I * 7919 % 200);
  LFolle.SortInPlace([](const int&, const int&) { return 1; });
  EXPECT_EQ(LFolle.Count(), 200);
}

TEST(TypeListe, LIterateurGardeLesElementsDuDepart) {
  TypeListe<int> L{1, 2};
  std::vector<int> LVus;
  for (int X : L) {
    LVus.push_back(X);
    if (X == 1) L.Append(3);
  }
  EXPECT_THAT(LVus, ElementsAre(1, 2));
  auto It = L.GetEnumerator();
  ASSERT_TRUE(It.MoveNext());
  EXPECT_EQ(It.GetCurrent(), 1);
}

struct TPoint {
  int X = 0;
  int Y = 0;
};

TEST(TypeListe, ComparateurReaffecteUneSeuleFois) {
  TypeListe<TPoint>::ReassignComparator([](const TPoint& A, const TPoint& B) { return A.X - B.X; });
  try {
    TypeListe<TPoint>::ReassignComparator([](const TPoint&, const TPoint&) { return 0; });
    ADD_FAILURE();
  } catch (const ENotSupportedException& E) {
    EXPECT_STREQ(E.what(), "Réaffectation double non autorisée");
  }
  const TypeListe<TPoint> L{{1, 5}, {2, 6}};
  EXPECT_EQ(L.IndexOf({2, 0}), 1);  // the first comparer stays installed
}

TEST(TypeListe, ListesDeListes) {
  TypeListe<TypeListe<int>> L;
  L.Append(TypeListe<int>{1, 2});
  L.Append(TypeListe<int>{3});
  EXPECT_TRUE(L.Unsorted());  // the shorter list comes first
  EXPECT_EQ(L.IndexOf(TypeListe<int>{3}), 1);
  L.SortInPlace();
  EXPECT_EQ(L.GetValue(0), TypeListe<int>{3});
}

TEST(TypeListe, LesChainesSuiventLOrdreDeLaLocale) {
  TypeListe<std::string> L{"b", "A", "é", "a", "E"};
  L.SortInPlace();
  EXPECT_THAT(L.Items(), ElementsAre("a", "A", "b", "E", "é"));
}

}  // namespace
}  // namespace qv
