#include "model/domains/Administre.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Administre, OrdreEtEnsembles) {
  EXPECT_TRUE(AdministreDe(TypeGenreAdministre::Grp, 50) < AdministreDe(TypeGenreAdministre::User, 1));
  EXPECT_TRUE(AdministreDe(TypeGenreAdministre::User, 3) < AdministreDe(TypeGenreAdministre::User, 10));
  EXPECT_TRUE(AdministreDe(TypeGenreAdministre::User, 1) < AdministreDe(TypeGenreAdministre::User, 0x80000000u));  // unsigned numbers
  EXPECT_EQ(AdministreDe(TypeGenreAdministre::User, 7), AdministreDe(TypeGenreAdministre::User, 7));
  EXPECT_EQ(TComparerAdministre::ComparerAdministre(AdministreDe(TypeGenreAdministre::User, 1), AdministreDe(TypeGenreAdministre::Grp, 1)), 1);

  EXPECT_EQ(EnsembleAdministresDepuisNumeros(std::vector<uint32_t>{5, 2, 5}, std::vector<uint32_t>{9}),
            (TypeAdministreDynArray{AdministreDe(TypeGenreAdministre::Grp, 9), AdministreDe(TypeGenreAdministre::User, 2), AdministreDe(TypeGenreAdministre::User, 5)}));
  TypeEnsembleCardinal U, G;
  U.Add(4);
  SeparerAdministres({}, U, G);
  EXPECT_EQ(U.Count() + G.Count(), 0);
  const TypeAdministreDynArray L{AdministreDe(TypeGenreAdministre::User, 3), AdministreDe(TypeGenreAdministre::Grp, 8), AdministreDe(TypeGenreAdministre::User, 1)};
  SeparerAdministres(L, U, G);
  EXPECT_EQ(U.Items(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(G.Items(), (std::vector<uint32_t>{8}));

  TypeEnsembleAdministre E(TypeAdministreDynArray{AdministreDe(TypeGenreAdministre::User, 2), AdministreDe(TypeGenreAdministre::Grp, 1), AdministreDe(TypeGenreAdministre::User, 2)});
  EXPECT_EQ(E.Count(), 2);
  EXPECT_FALSE(E.Add(AdministreDe(TypeGenreAdministre::Grp, 1)));
  EXPECT_EQ(E.Count(), 2);
  EXPECT_FALSE(E.IsEqual(TypeAdministreDynArray{AdministreDe(TypeGenreAdministre::User, 2), AdministreDe(TypeGenreAdministre::Grp, 1)}));
  EXPECT_TRUE(E.IsEqual(TypeAdministreDynArray{AdministreDe(TypeGenreAdministre::Grp, 1), AdministreDe(TypeGenreAdministre::User, 2)}));
}

TEST(Administre, ComparateurDesChampsDeTable) {
  const TRef<IComparateurNonType> C = ComparateurAttribut<TypeAdministre>();
  ASSERT_TRUE(C);
  const TypeAdministre G = AdministreDe(TypeGenreAdministre::Grp, 9), U = AdministreDe(TypeGenreAdministre::User, 2);
  EXPECT_EQ(C->Comparer(&G, &U), -1);
  EXPECT_EQ(C->Comparer(&U, &G), 1);
  EXPECT_EQ(C->Comparer(&U, &U), 0);
}

}  // namespace
}  // namespace qv
