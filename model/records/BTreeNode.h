// Nodes of the counted B+ tree behind the ordered sets of article numbers: every element
// lies in a leaf, leaves are chained, inner nodes hold separators (the first element of the
// subtree on their right) and every node counts the elements below it, for ranks.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

struct Node {
  Node** children;  // nil for a leaf
  int32_t size;     // elements in the subtree
  int32_t keysCount;
  Node* pParent;
  Node* pLeft;
  Node* pRight;

  uint32_t* keys() { return reinterpret_cast<uint32_t*>(this + 1); }
  const uint32_t* keys() const { return reinterpret_cast<const uint32_t*>(this + 1); }
  bool EstFeuille() const { return children == nullptr; }
  int32_t PositionOfChild(const Node* AEnfant) const;
  // The neighbours on the level when they share the parent, else nil.
  Node* LeftSibling() const { return pLeft && pLeft->pParent == pParent ? pLeft : nullptr; }
  Node* RightSibling() const { return pRight && pRight->pParent == pParent ? pRight : nullptr; }
  // Binary search of this node's keys; ASearcher(key) is negative when the key is before the
  // value sought. APosition: the key's place, or where it would be inserted.
  bool Search(const std::function<int32_t(uint32_t)>& ASearcher, int32_t& APosition) const;
  // Copies the keys of the subtree in order; their count, or -1 (nothing copied) when they
  // need more than ARoom places.
  int32_t CopyItems(uint32_t* ADestination, int32_t ARoom) const;
};

// A position in a leaf.
struct LeafNodeRef {
  Node* node = nullptr;
  int32_t position = -1;  // -1: no position; keysCount: after the last key
  bool found = false;

  uint32_t Value() const { return IsValid() ? node->keys()[position] : 0; }
  bool Next();
  bool NextRealRef();
  bool IsValid() const { return node && position >= 0 && position < node->keysCount; }
  bool AfterLastElemFromInnerNode() const { return node && node->pRight && position >= node->keysCount; }
  bool IsMaxElem() const { return node && !node->pRight && position >= node->keysCount; }
  // The 1-based rank of the position in the whole tree.
  int32_t GetOrder() const;
};

using NodeComparer = std::function<int32_t(uint32_t A, uint32_t B)>;
// The comparison of a node key with the value sought: negative when the key is before it.
using NodeSearcher = std::function<int32_t(uint32_t AVal)>;

// The searcher of AValeur in the order of AComparer (increasing numbers when empty).
NodeSearcher MakeSearcher(const NodeComparer& AComparer, uint32_t AValeur);

struct TreeParams {
  std::function<void*()> allocInner, allocLeaf;
  std::function<void(void*)> releaseInner, releaseLeaf;
  int32_t innerSize = 0, leafSize = 0, minkeys = 0, maxkeys = 0;
  NodeComparer comparer;

  int32_t Comparer(uint32_t A, uint32_t B) const {
    if (comparer) return comparer(A, B);
    return A < B ? -1 : (A > B ? 1 : 0);
  }
  Node* AllocNode(bool ALeaf) const;
  void FreeNode(Node*& ANode) const;
  void InsertAt(const LeafNodeRef& APos, Node*& ARoot, uint32_t AValeur) const;
  void DeleteAt(const LeafNodeRef& APos, Node*& ARoot) const;

private:
  void Scinder(Node* ANode, Node*& ARoot) const;
  void Reequilibrer(Node* ANode, const Node* ARoot) const;
  void EmprunterGauche(Node* ANode, Node* AGauche, Node* AParent, int32_t AIndice) const;
  void EmprunterDroite(Node* ANode, Node* ADroite, Node* AParent, int32_t AIndice) const;
  void Fusionner(Node* AGauche, Node* ADroite, Node* AParent, int32_t AIndiceSeparateur) const;
};

// The first key of a node for which AAvant is false (keys are in order).
template <class P>
int32_t PremierIndiceNonAvant(const Node* ANode, P&& AAvant) {
  int32_t LBas = 0, LHaut = ANode->keysCount;
  while (LBas < LHaut) {
    const int32_t M = (LBas + LHaut) >> 1;
    if (AAvant(ANode->keys()[M]))
      LBas = M + 1;
    else
      LHaut = M;
  }
  return LBas;
}

// The leaf place of the first key that does not compare below the target; ASearcher(key)
// compares a key with the target (negative: the key is before it). AApresEgaux: inner nodes
// send an equal separator right (the equal element itself), else left (the first of equals).
template <class S>
LeafNodeRef DescendreVersFeuille(Node* ARoot, S&& ASearcher, bool AApresEgaux) {
  Node* N = ARoot;
  while (!N->EstFeuille())
    N = N->children[PremierIndiceNonAvant(N, [&](uint32_t K) {
      const int32_t C = ASearcher(K);
      return C < 0 || (AApresEgaux && C == 0);
    })];
  return {N, PremierIndiceNonAvant(N, [&](uint32_t K) { return ASearcher(K) < 0; }), false};
}

// The equal element (found) or the insertion place.
template <class S>
LeafNodeRef FindRef(Node* ARoot, S&& ASearcher) {
  LeafNodeRef L = DescendreVersFeuille(ARoot, ASearcher, true);
  L.found = L.position < L.node->keysCount && ASearcher(L.Value()) == 0;
  return L;
}

// The first element that does not compare below the target (found when it compares
// equal), or the place after the last element; with equal keys, the first of them.
template <class S>
LeafNodeRef FindFirstRef(Node* ARoot, S&& ASearcher) {
  LeafNodeRef L = DescendreVersFeuille(ARoot, ASearcher, false);
  L.NextRealRef();
  L.found = L.IsValid() && ASearcher(L.Value()) == 0;
  return L;
}

LeafNodeRef FindNThRef(Node* ARoot, int32_t AN);
LeafNodeRef FindNThRefForInsert(Node* ARoot, int32_t AN, bool AApresDernier);
LeafNodeRef FindLastRefForInsert(Node* ARoot);
uint32_t FindNThElement(Node* ARoot, int32_t AN);
std::vector<uint32_t> GetItems(const Node* ARoot);
uint32_t GetMin(Node* ARoot);
uint32_t GetMax(Node* ARoot);

}  // namespace qv
