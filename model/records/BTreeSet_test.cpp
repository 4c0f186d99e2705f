#include "model/records/BTreeSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace qv {
namespace {

using TPtrArbre = std::unique_ptr<BTreeSet, TLibererObjet>;

// Checks counts, key bounds, separators, parent links and the leaf chain of a whole tree;
// answers the first element of the subtree.
uint32_t VerifierNoeud(const Node* N, const Node* AParent, int32_t AMin, int32_t AMax, bool ARacine,
                       std::vector<const Node*>& AFeuilles) {
  EXPECT_EQ(N->pParent, AParent);
  EXPECT_LE(N->keysCount, AMax);
  if (!ARacine) {
    EXPECT_GE(N->keysCount, AMin);
  }
  if (N->EstFeuille()) {
    EXPECT_EQ(N->size, N->keysCount);
    AFeuilles.push_back(N);
    return N->keysCount ? N->keys()[0] : 0;
  }
  int32_t LTaille = 0;
  uint32_t LPremier = 0;
  for (int32_t I = 0; I <= N->keysCount; ++I) {
    const uint32_t P = VerifierNoeud(N->children[I], N, AMin, AMax, false, AFeuilles);
    if (I == 0) {
      LPremier = P;
    } else {
      EXPECT_EQ(N->keys()[I - 1], P) << "separator";
    }
    LTaille += N->children[I]->size;
  }
  EXPECT_EQ(N->size, LTaille);
  return LPremier;
}

void VerifierArbre(const BTreeSet& A, int32_t ADegre, const std::set<uint32_t>& AModele) {
  std::vector<const Node*> LFeuilles;
  VerifierNoeud(A.Racine(), nullptr, ADegre - 1, 2 * ADegre - 1, true, LFeuilles);
  for (size_t I = 0; I < LFeuilles.size(); ++I) {
    EXPECT_EQ(LFeuilles[I]->pLeft, I ? LFeuilles[I - 1] : nullptr);
    EXPECT_EQ(LFeuilles[I]->pRight, I + 1 < LFeuilles.size() ? LFeuilles[I + 1] : nullptr);
  }
  ASSERT_EQ(A.GetItems(), std::vector<uint32_t>(AModele.begin(), AModele.end()));
  int32_t R = 1;
  for (uint32_t V : AModele) {
    const LeafNodeRef L = A.FindNodeRef(V);
    ASSERT_TRUE(L.found);
    ASSERT_EQ(L.GetOrder(), R);
    ASSERT_EQ(A.FindNThElement(R++), V);
  }
}

TEST(BTreeSet, OperationsAleatoiresContreUnModele) {
  for (int32_t LDegre : {2, 3, 32}) {
    TPtrArbre A(Creer<BTreeSet>(LDegre));
    std::set<uint32_t> LModele;
    std::mt19937 LGen(LDegre);
    for (int I = 0; I < 6000; ++I) {
      const uint32_t V = LGen() % 800;
      if (LGen() % 3 == 0)
        ASSERT_EQ(A->Remove(V), LModele.erase(V) == 1);
      else
        ASSERT_EQ(A->Add(V), LModele.insert(V).second);
      ASSERT_EQ(A->Len(), static_cast<int32_t>(LModele.size()));
      if (I % 500 == 0) VerifierArbre(*A, LDegre, LModele);
    }
    VerifierArbre(*A, LDegre, LModele);
    for (uint32_t V : std::vector<uint32_t>(LModele.begin(), LModele.end())) A->Remove(V);
    EXPECT_EQ(A->Len(), 0);
    EXPECT_TRUE(A->Racine()->EstFeuille());
  }
}

TEST(BTreeSet, RangsHorsLimitesEtOrdreDonne) {
  TPtrArbre A(Creer<BTreeSet>(32, [](uint32_t X, uint32_t Y) { return X > Y ? -1 : (X < Y ? 1 : 0); }));
  for (uint32_t V = 1; V <= 100; ++V) A->Add(V);
  EXPECT_EQ(A->FindNThElement(0), 0u);
  EXPECT_EQ(A->FindNThElement(101), 0u);
  EXPECT_EQ(A->FindNThElement(1), 100u);
  EXPECT_TRUE(A->FindNThElementNodeRef(101).IsMaxElem());
  EXPECT_EQ(A->FindNThElementNodeRef(101).GetOrder(), 101);
  EXPECT_FALSE(A->Contains(0));
  LeafNodeRef L = A->FindNThElementNodeRef(1);
  int32_t LNb = 1;
  while (L.Next()) ++LNb;
  EXPECT_EQ(LNb, 100);
}

TEST(BTreeSet, TransactionsRestaurentLArbre) {
  for (int32_t LDegre : {2, 32}) {
    TPtrArbre A(Creer<BTreeSet>(LDegre));
    std::set<uint32_t> LModele;
    for (uint32_t V = 0; V < 3000; V += 3) A->Add(V), LModele.insert(V);
    A->InitTrans();
    EXPECT_FALSE(A->Add(3));
    EXPECT_EQ(A->Journal()->Op(), nullptr);
    for (uint32_t V = 1; V < 3000; V += 3) A->Add(V);
    for (uint32_t V = 0; V < 3000; V += 2) A->Remove(V);
    A->Rollback();
    EXPECT_EQ(A->Journal(), nullptr);
    VerifierArbre(*A, LDegre, LModele);
    // A clear, twice in a level, then nested levels.
    A->InitTrans();
    A->Remove(3);
    A->Clear();
    A->Add(5);
    A->Clear();
    EXPECT_EQ(A->Journal()->NbBackups(), 1);
    A->Rollback();
    VerifierArbre(*A, LDegre, LModele);
    A->InitTrans();
    A->Add(1);
    A->InitTrans();
    A->Clear();
    A->Add(2);
    A->Commit();
    EXPECT_EQ(A->GetItems(), std::vector<uint32_t>{2});
    A->Rollback();
    VerifierArbre(*A, LDegre, LModele);
    A->InitTrans();
    A->Add(1);
    A->Commit();
    LModele.insert(1);
    VerifierArbre(*A, LDegre, LModele);
  }
}

}  // namespace
}  // namespace qv
