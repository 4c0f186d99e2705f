#include "model/records/BTreeNode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace qv {
namespace {

// A bare tree over the node routines, with minkeys 2 and maxkeys 5, counting its live nodes
// so that splits, merges and FreeNode are seen to allocate and release exactly.
class ArbreNoeuds : public ::testing::Test {
protected:
  static constexpr int32_t KMin = 2, KMax = 5;

  ArbreNoeuds() {
    P.leafSize = static_cast<int32_t>(sizeof(Node)) + (KMax + 1) * 4;
    P.innerSize = P.leafSize + (KMax + 2) * static_cast<int32_t>(sizeof(Node*));
    P.minkeys = KMin;
    P.maxkeys = KMax;
    P.allocLeaf = [this] { return Allouer(P.leafSize); };
    P.allocInner = [this] { return Allouer(P.innerSize); };
    P.releaseLeaf = P.releaseInner = [this](void* N) {
      --Vivants;
      std::free(N);
    };
    Racine = P.AllocNode(true);
  }
  ~ArbreNoeuds() override {
    P.FreeNode(Racine);
    EXPECT_EQ(Vivants, 0);
  }

  void* Allouer(int32_t ATaille) {
    ++Vivants;
    return std::calloc(1, static_cast<size_t>(ATaille));
  }
  void Ajouter(uint32_t V) {
    const LeafNodeRef L = FindRef(Racine, MakeSearcher(P.comparer, V));
    ASSERT_FALSE(L.found) << V;
    P.InsertAt(L, Racine, V);
  }
  void Retirer(uint32_t V) {
    const LeafNodeRef L = FindRef(Racine, MakeSearcher(P.comparer, V));
    ASSERT_TRUE(L.found) << V;
    P.DeleteAt(L, Racine);
    // Lowering an emptied inner root belongs to the tree object.
    if (!Racine->EstFeuille() && Racine->keysCount == 0) {
      Node* LAncienne = Racine;
      Racine = Racine->children[0];
      Racine->pParent = nullptr;
      P.releaseInner(LAncienne);
    }
  }
  // Every node's size is the count of its leaves' keys and every separator the first key
  // of the subtree on its right; answers the subtree's first key.
  uint32_t Verifier(const Node* N, const Node* AParent) {
    EXPECT_EQ(N->pParent, AParent);
    EXPECT_LE(N->keysCount, KMax);
    if (AParent) {
      EXPECT_GE(N->keysCount, KMin);
    }
    if (N->EstFeuille()) {
      EXPECT_EQ(N->size, N->keysCount);
      return N->keysCount ? N->keys()[0] : 0;
    }
    int32_t LTaille = 0;
    uint32_t LPremier = 0;
    for (int32_t I = 0; I <= N->keysCount; ++I) {
      const uint32_t F = Verifier(N->children[I], N);
      if (I == 0)
        LPremier = F;
      else
        EXPECT_EQ(N->keys()[I - 1], F) << "separator " << I - 1;
      LTaille += N->children[I]->size;
    }
    EXPECT_EQ(N->size, LTaille);
    return LPremier;
  }
  // The leftmost leaf that is the first child of a parent other than the leftmost inner node
  // of its level.
  Node* FeuillePremiereEnfantNonExtreme() {
    Node* N = Racine;
    while (!N->EstFeuille()) N = N->children[0];
    for (; N; N = N->pRight)
      if (N->pParent && N->pParent->children[0] == N && N->pLeft) return N;
    return nullptr;
  }

  TreeParams P;
  Node* Racine = nullptr;
  int32_t Vivants = 0;
};

TEST_F(ArbreNoeuds, LaSixiemeCleScindeLaFeuilleRacineEnDeuxFeuillesDeTrois) {
  for (uint32_t V : {50u, 10u, 40u, 20u, 30u}) Ajouter(V);
  EXPECT_TRUE(Racine->EstFeuille());
  EXPECT_EQ(Vivants, 1);
  Ajouter(60);
  ASSERT_FALSE(Racine->EstFeuille());
  EXPECT_EQ(Vivants, 3);
  EXPECT_EQ(Racine->keysCount, 1);
  EXPECT_EQ(Racine->size, 6);
  EXPECT_EQ(Racine->keys()[0], 40u);  // the first key of the right leaf
  Node* G = Racine->children[0];
  Node* D = Racine->children[1];
  EXPECT_EQ(std::vector<uint32_t>(G->keys(), G->keys() + G->keysCount), (std::vector<uint32_t>{10, 20, 30}));
  EXPECT_EQ(std::vector<uint32_t>(D->keys(), D->keys() + D->keysCount), (std::vector<uint32_t>{40, 50, 60}));
  EXPECT_EQ(G->pRight, D);
  EXPECT_EQ(D->pLeft, G);
  EXPECT_EQ(G->RightSibling(), D);
  EXPECT_EQ(D->LeftSibling(), G);
  EXPECT_EQ(G->LeftSibling(), nullptr);
  // An inner node splits the same way once it holds six separators.
  for (uint32_t V = 61; V <= 75; ++V) Ajouter(V);
  Verifier(Racine, nullptr);
  EXPECT_EQ(Racine->keysCount, 1);
  EXPECT_EQ(Racine->children[0]->keysCount, KMin + 1);
}

TEST_F(ArbreNoeuds, OterLaPremiereCleDUneFeuilleMetAJourLeSeparateurDeLAncetre) {
  for (uint32_t V = 1; V <= 80; V += 2) Ajouter(V);
  ASSERT_FALSE(Racine->children[0]->EstFeuille()) << "three levels needed";
  // Not the first child of its parent: the parent's separator changes.
  Node* F = Racine->children[0]->children[1];
  ASSERT_TRUE(F->EstFeuille());
  const uint32_t LPremiere = F->keys()[0];
  Ajouter(LPremiere + 1);
  Retirer(LPremiere);
  EXPECT_EQ(Racine->children[0]->keys()[0], LPremiere + 1);
  // The first child of a parent that is not leftmost: the separator is higher up.
  F = FeuillePremiereEnfantNonExtreme();
  ASSERT_NE(F, nullptr);
  const uint32_t LCle = F->keys()[0];
  Ajouter(LCle + 1);
  Retirer(LCle);
  const Node* LParent = F->pParent;
  const int32_t LIndice = LParent->pParent->PositionOfChild(LParent);
  ASSERT_GT(LIndice, 0);
  EXPECT_EQ(LParent->pParent->keys()[LIndice - 1], LCle + 1);
  Verifier(Racine, nullptr);
}

TEST_F(ArbreNoeuds, RangsHorsDesLimites) {
  for (uint32_t V = 1; V <= 40; ++V) Ajouter(V);
  const int32_t N = Racine->size;
  const LeafNodeRef LApres = FindNThRef(Racine, N + 3);
  EXPECT_FALSE(LApres.found);
  EXPECT_EQ(LApres.node->pRight, nullptr);
  EXPECT_EQ(LApres.position, LApres.node->keysCount + 2);
  EXPECT_EQ(LApres.Value(), 0u);
  EXPECT_EQ(FindNThRef(Racine, N + 1).position, LApres.node->keysCount);
  const LeafNodeRef LAvant = FindNThRef(Racine, 0);
  EXPECT_FALSE(LAvant.found);
  EXPECT_EQ(LAvant.position, -1);
  LeafNodeRef LCurseur = LAvant;
  EXPECT_FALSE(LCurseur.Next());
  EXPECT_EQ(FindNThElement(Racine, N + 1), 0u);
  EXPECT_EQ(FindNThElement(Racine, N), 40u);
  // A rank past the end still inserts after the last key.
  P.InsertAt(LApres, Racine, 41);
  Verifier(Racine, nullptr);
  EXPECT_EQ(GetMax(Racine), 41u);
}

TEST_F(ArbreNoeuds, CopyItemsRefuseUnePlaceTropCourte) {
  for (uint32_t V = 1; V <= 30; ++V) Ajouter(V * 3);
  std::vector<uint32_t> LDestination(30, 7);
  EXPECT_EQ(Racine->CopyItems(LDestination.data(), 29), -1);
  EXPECT_EQ(LDestination, std::vector<uint32_t>(30, 7));
  EXPECT_EQ(Racine->CopyItems(LDestination.data(), 30), 30);
  EXPECT_EQ(LDestination, GetItems(Racine));
  // A subtree copies its own keys only.
  const Node* E = Racine->children[1];
  std::vector<uint32_t> LSousArbre(static_cast<size_t>(E->size));
  ASSERT_EQ(E->CopyItems(LSousArbre.data(), E->size), E->size);
  EXPECT_EQ(LSousArbre.front(), Racine->keys()[0]);
  EXPECT_EQ(LSousArbre.back(), FindNThElement(Racine, Racine->children[0]->size + E->size));
}

TEST_F(ArbreNoeuds, SearchEtMakeSearcherSuiventLOrdreDonne) {
  P.comparer = [](uint32_t A, uint32_t B) { return A > B ? -1 : (A < B ? 1 : 0); };
  for (uint32_t V : {5u, 9u, 1u, 7u}) Ajouter(V);
  EXPECT_EQ(GetItems(Racine), (std::vector<uint32_t>{9, 7, 5, 1}));
  int32_t LPosition = -5;
  struct Cas {
    uint32_t Valeur;
    bool Trouve;
    int32_t Position;
  };
  for (const Cas& C : {Cas{9, true, 0}, Cas{1, true, 3}, Cas{6, false, 2}, Cas{10, false, 0}, Cas{0, false, 4}}) {
    EXPECT_EQ(Racine->Search(MakeSearcher(P.comparer, C.Valeur), LPosition), C.Trouve) << C.Valeur;
    EXPECT_EQ(LPosition, C.Position) << C.Valeur;
  }
  EXPECT_LT(MakeSearcher({}, 5)(4), 0);
  EXPECT_GT(MakeSearcher(P.comparer, 5)(4), 0);
}

// Random insertions and deletions against a model; QV_BTREE_OPERATIONS runs longer.
TEST_F(ArbreNoeuds, OperationsAleatoiresGardentTaillesEtRangs) {
  const char* LEnv = std::getenv("QV_BTREE_OPERATIONS");
  const long LNombre = LEnv ? std::atol(LEnv) : 100000;
  const uint32_t LGraine = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(LGraine));
  std::mt19937 LGen(LGraine);
  std::set<uint32_t> LModele;
  for (long I = 0; I < LNombre; ++I) {
    const uint32_t V = 1 + LGen() % 3000;
    if (LModele.count(V)) {
      Retirer(V);
      LModele.erase(V);
    } else {
      Ajouter(V);
      LModele.insert(V);
    }
    ASSERT_EQ(Racine->size, static_cast<int32_t>(LModele.size()));
    if (I % 20000 == 0) Verifier(Racine, nullptr);
  }
  Verifier(Racine, nullptr);
  ASSERT_FALSE(::testing::Test::HasFailure());
  int32_t K = 1;
  for (uint32_t V : LModele) {
    ASSERT_EQ(FindNThElement(Racine, K), V) << K;
    ASSERT_EQ(FindRef(Racine, MakeSearcher({}, V)).GetOrder(), K);
    ++K;
  }
  for (uint32_t V : std::vector<uint32_t>(LModele.begin(), LModele.end())) Retirer(V);
  EXPECT_TRUE(Racine->EstFeuille());
  EXPECT_EQ(Vivants, 1);
}

}  // namespace
}  // namespace qv
