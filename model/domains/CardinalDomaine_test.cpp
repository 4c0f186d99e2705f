#include "model/domains/CardinalDomaine.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

TEST(CardinalDomaine, Paires) {
  EXPECT_LT(ComparerCardinalDomaine({5, TypeDomaine::De({1})}, {5, TypeDomaine::De({2})}), 0);
  EXPECT_GT(ComparerCardinalDomaine({5, TypeDomaine::De({1, 2})}, {5, TypeDomaine::De({2})}), 0);
  EXPECT_LT(ComparerCardinalDomaine({5, TypeDomaine::De({62})}, {0x80000000u, TypeDomaine()}), 0);
  EXPECT_LT(ComparerDomainesParCycles(TypeDomaine::De({1}), TypeDomaine::De({2, 3})), 0);
  EXPECT_GT(ComparerDomainesParCycles(TypeDomaine::De({3}), TypeDomaine::De({2})), 0);
}

std::vector<uint32_t> Cles(TMappingCardinalDomaine::TIterateurMappingClef I) {
  std::vector<uint32_t> L;
  while (I.MoveNext()) L.push_back(I.Current());
  return L;
}

TEST(CardinalDomaine, Mapping) {
  TMappingCardinalDomaine M;
  M.SetValue(7, TypeDomaine::De({1}));
  M.SetValue(3, TypeDomaine::De({2}));
  auto LAvant = M.Keys();
  M.SetValue(5, TypeDomaine::De({3}));
  M.SetValue(7, TypeDomaine::De({4}));
  EXPECT_EQ(Cles(LAvant), (std::vector<uint32_t>{3, 7}));  // the state when it was made
  EXPECT_EQ(Cles(M.Keys()), (std::vector<uint32_t>{3, 5, 7}));
  EXPECT_EQ(Cles(M.Keys(false, true)), (std::vector<uint32_t>{7, 5, 3}));
  EXPECT_EQ(M.GetValue(7), TypeDomaine::De({4}));
  EXPECT_EQ(M.GetValue(8), TypeDomaine());
  EXPECT_TRUE(M.HasKey(5));
  EXPECT_EQ(M.Count(), 3);
  M.Clear();
  EXPECT_EQ(M.Count(), 0);

  TMappingCardinalDomaine LInverse(true);
  LInverse.SetValue(1, TypeDomaine::De({1}));
  LInverse.SetValue(2, TypeDomaine::De({1}));
  EXPECT_EQ(Cles(LInverse.Keys(true)), (std::vector<uint32_t>{2, 1}));
}

class TAssociationJournal : public TAssociationCardinalDomaine_BASE {
public:
  TAssociationJournal() : TAssociationCardinalDomaine_BASE(true, true, true, TypeDomaine()) {}
  std::vector<TypeDomaine> Liberees;

protected:
  void LibererValeur(const TypeDomaine& V) override { Liberees.push_back(V); }
};

TEST(CardinalDomaine, Association) {
  auto& A = *Creer<TAssociationCardinalDomaine>();
  const TRef<IInterface> LRef = EnInterface(&A);
  EXPECT_EQ(A.AjouterDomaine(4, TypeDomaine::De({1})), TypeDomaine::De({1}));
  A.AjouterDomaine(4, TypeDomaine::De({2}));
  A.SetValeur(2, TypeDomaine::De({2, 3}));
  A.SetValeur(9, TypeDomaine::De({5}));
  EXPECT_EQ(A.GetValeur(4), TypeDomaine::De({1, 2}));
  A.SetValeur(9, TypeDomaine());
  EXPECT_EQ(A.GetValeur(9), TypeDomaine());
  EXPECT_EQ(A.NombreCles(), 2);
  EXPECT_EQ(A.EnleverDomaine(TypeDomaine::De({1, 2})), 1);  // key 4 becomes empty
  EXPECT_EQ(A.VersTableau(), (std::vector<TypeCardinalDomaine>{{2, TypeDomaine::De({3})}}));
  A.SetValeur(1, TypeDomaine::De({8}));
  uint32_t K;
  TypeDomaine D;
  std::vector<uint32_t> LCles;
  for (bool B = A.PremiereCle(K); B; B = A.CleSuivante(K)) LCles.push_back(K);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{1, 2}));
  ASSERT_TRUE(A.PremierCouple(K, D));
  EXPECT_EQ(D, TypeDomaine::De({8}));
  ASSERT_TRUE(A.CoupleSuivant(K, D));
  EXPECT_FALSE(A.CoupleSuivant(K, D));
  EXPECT_EQ(A.SupprimerCle(1), 1);
  EXPECT_EQ(A.SupprimerCle(1), 0);

  auto& J = *Creer<TAssociationJournal>();
  const TRef<IInterface> LRefJ = EnInterface(&J);
  J.SetValeur(1, TypeDomaine::De({3}));
  J.SetValeur(2, TypeDomaine::De({3}));
  J.SetValeur(3, TypeDomaine::De({1}));
  std::vector<TypeDomaine> LValeurs;
  for (bool B = J.PremiereValeur(D); B; B = J.ValeurSuivante(D)) LValeurs.push_back(D);
  EXPECT_EQ(LValeurs, (std::vector<TypeDomaine>{TypeDomaine::De({1}), TypeDomaine::De({3})}));
  J.SupprimerCle(1);
  EXPECT_TRUE(J.Liberees.empty());  // {3} is still held by key 2
  J.Vider();
  EXPECT_EQ(J.Liberees, (std::vector<TypeDomaine>{TypeDomaine::De({1}), TypeDomaine::De({3})}));
}

TEST(CardinalDomaine, VecteurCycle) {
  TVecteurCycleCardinal V;
  V.SetValeurs(TypeDomaine::De({2, 3, 0, 63}), 0x80000000u);
  EXPECT_EQ(V.GetValeur(2), 0x80000000u);
  EXPECT_EQ(V.GetValeur(63), 0u);
  EXPECT_EQ(V.OuEstPlusGrand(0), TypeDomaine::De({2, 3}));
  EXPECT_EQ(V.OuEstPlusGrand(5), TypeDomaine::De({2, 3}));
  uint32_t H = 9;
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine::De({2, 3}), H));
  EXPECT_EQ(H, 0x80000000u);
  EXPECT_FALSE(V.ValeurHomogene(TypeDomaine::De({1, 2}), H));
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine(), H));
  EXPECT_EQ(H, 0u);
  EXPECT_FALSE(V.ValeurHomogene(TypeDomaine::De({0, 63}), H));
}

TEST(CardinalDomaine, TableauIndices) {
  TTableauIndices T(4);
  EXPECT_TRUE(T.AjouterTrie(0x90000000u));
  EXPECT_TRUE(T.AjouterTrie(5));
  EXPECT_TRUE(T.AjouterTrie(7));
  EXPECT_FALSE(T.AjouterTrie(5));
  EXPECT_EQ(T.Nombre(), 3);
  EXPECT_EQ(T.Element(3), 0x90000000u);
  EXPECT_THROW(T.Element(0), ERangeError);
  int32_t P;
  EXPECT_TRUE(T.Chercher(7, P));
  EXPECT_EQ(P, 2);
  EXPECT_FALSE(T.Chercher(6, P));
  EXPECT_EQ(P, 2);
  EXPECT_FALSE(TTableauIndices().Chercher(6, P));
  EXPECT_EQ(P, 1);

  T.Ajouter(5);
  T.SupprimerDoublons();
  EXPECT_EQ(T.Nombre(), 3);
  std::vector<uint8_t> F;
  T.Serialiser(F);
  EXPECT_EQ(F, (std::vector<uint8_t>{3, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0x90}));
  TTableauIndices L(16);
  size_t Pos = 0;
  L.Deserialiser(F, Pos);
  EXPECT_EQ(Pos, F.size());
  EXPECT_EQ(L.Nombre(), 3);
  EXPECT_EQ(L.Capacite(), 16);
  // A count that the remaining bytes cannot hold is refused before anything is allocated.
  std::vector<uint8_t> LFaux{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
  Pos = 0;
  EXPECT_THROW(L.Deserialiser(LFaux, Pos), EReadError);
  LFaux = {2, 0, 0, 0, 1, 0, 0, 0};
  Pos = 0;
  EXPECT_THROW(L.Deserialiser(LFaux, Pos), EReadError);
  Pos = 0;
  EXPECT_THROW(L.Deserialiser(std::span<const uint8_t>(LFaux.data(), 2), Pos), EReadError);

  TTableauIndices C(8);
  C.AjouterTableau(T);
  EXPECT_EQ(C.Nombre(), 3);
  C.AjouterTableau(T);
  EXPECT_EQ(C.Nombre(), 6);
  EXPECT_TRUE(C.ChercherLineaire(7, P));
  EXPECT_EQ(P, 2);
}

}  // namespace
}  // namespace qv
