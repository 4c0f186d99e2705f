#include "app/framework/RessourceEx.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TypeRessourceEx R(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
  TypeRessourceEx L;
  L.Init(AGenre, ANumero);
  return L;
}

TEST(RessourceEx, OrdreEnsembleEtHachage) {
  EXPECT_NE(R(SalleEx, 7), R(ClasseEx, 7));
  EXPECT_LT(R(ClasseEx, 7), R(SalleEx, 7));
  EXPECT_LT(R(ClasseEx, 4294967295u), R(SalleEx, 1));
  EXPECT_LT(R(SalleEx, 1), R(SalleEx, 4294967295u));
  TypeRessourceEx LInvalide = R(SalleEx, 3);
  LInvalide.InitInvalide();
  EXPECT_EQ(LInvalide, R(InvalideEx, 0));
  TypeEnsembleRessourceEx L{R(SalleEx, 7), R(ClasseEx, 7), R(SalleEx, 7), R(ProfesseurEx, 9)};
  EXPECT_EQ(L.Items(), (std::vector<TypeRessourceEx>{R(ProfesseurEx, 9), R(ClasseEx, 7), R(SalleEx, 7)}));
  EXPECT_TRUE(L.Contains(R(ClasseEx, 7)));
  EXPECT_EQ(TComparateurRessourceEx::Hachage(R(SalleEx, 0x01020304)), 0x02030404u);
}

TEST(RessourceEx, GenresEnCardinalEtTextes) {
  const TypeGenresRessourcesEx L = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(65537);
  EXPECT_EQ(L.Bits, 1u);
  EXPECT_TRUE(L.Contient(ProfesseurEx));
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal({0xE001}), 0xE001u);
  TypeGenresRessourcesEx LDeux;
  LDeux.Inclure(SalleEx);
  LDeux.Inclure(GroupeEx);
  EXPECT_EQ(GenresRessourcesExEnChaine(LDeux), "GroupeEx, SalleEx");
  EXPECT_EQ(GenresRessourcesExEnChaine({}), "");
  EXPECT_EQ(GenresRessourcesExEnChaine({0x8000}), "GenreEx15");
}

TEST(RessourceEx, DomainesUnisParRessource) {
  TDomaineCycleParRessourceEx L;
  L.Ajouter(SalleEx, 3, TypeDomaine::De({1, 2}));
  L.Ajouter(R(SalleEx, 3), TypeDomaine::De({5}));
  L.Ajouter(ClasseEx, 3, TypeDomaine::De({9}));
  EXPECT_EQ(L.Count(), 2);
  TypeDomaine D;
  ASSERT_TRUE(L.TryGetValue(R(SalleEx, 3), D));
  EXPECT_EQ(D, TypeDomaine::De({1, 2, 5}));
  ASSERT_TRUE(L.TryGetValue(R(ClasseEx, 3), D));
  EXPECT_EQ(D, TypeDomaine::De({9}));
}

}  // namespace
}  // namespace qv
