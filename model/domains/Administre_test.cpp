#include "model/domains/Administre.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Administre, OrdreEtEnsembles) {
  EXPECT_TRUE(AdministreDe(Grp, 50) < AdministreDe(User, 1));
  EXPECT_TRUE(AdministreDe(User, 3) < AdministreDe(User, 10));
  EXPECT_TRUE(AdministreDe(User, 1) < AdministreDe(User, 0x80000000u));  // unsigned numbers
  EXPECT_EQ(AdministreDe(User, 7), AdministreDe(User, 7));
  EXPECT_EQ(TComparerAdministre::ComparerAdministre(AdministreDe(User, 1), AdministreDe(Grp, 1)), 1);

  EXPECT_EQ(EnsembleAdministresDepuisNumeros(std::vector<uint32_t>{5, 2, 5}, std::vector<uint32_t>{9}),
            (TypeAdministreDynArray{AdministreDe(Grp, 9), AdministreDe(User, 2), AdministreDe(User, 5)}));
  TypeEnsembleCardinal U, G;
  U.Add(4);
  SeparerAdministres({}, U, G);
  EXPECT_EQ(U.Count() + G.Count(), 0);
  const TypeAdministreDynArray L{AdministreDe(User, 3), AdministreDe(Grp, 8), AdministreDe(User, 1)};
  SeparerAdministres(L, U, G);
  EXPECT_EQ(U.Items(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(G.Items(), (std::vector<uint32_t>{8}));

  TypeEnsembleAdministre E(TypeAdministreDynArray{AdministreDe(User, 2), AdministreDe(Grp, 1), AdministreDe(User, 2)});
  EXPECT_EQ(E.Count(), 2);
  EXPECT_FALSE(E.Add(AdministreDe(Grp, 1)));
  EXPECT_EQ(E.Count(), 2);
  EXPECT_FALSE(E.IsEqual(TypeAdministreDynArray{AdministreDe(User, 2), AdministreDe(Grp, 1)}));
  EXPECT_TRUE(E.IsEqual(TypeAdministreDynArray{AdministreDe(Grp, 1), AdministreDe(User, 2)}));
}

TEST(Administre, ComparateurDesChampsDeTable) {
  const TRef<IComparateurNonType> C = ComparateurAttribut<TypeAdministre>();
  ASSERT_TRUE(C);
  const TypeAdministre G = AdministreDe(Grp, 9), U = AdministreDe(User, 2);
  EXPECT_EQ(C->Comparer(&G, &U), -1);
  EXPECT_EQ(C->Comparer(&U, &G), 1);
  EXPECT_EQ(C->Comparer(&U, &U), 0);
}

}  // namespace
}  // namespace qv
