#include "model/records/BTreeNode.h"

#include <cstring>

namespace qv {

namespace {
void Decaler(uint32_t* AKeys, int32_t ADe, int32_t ANombre, int32_t ADecalage) {
  if (ANombre > 0) std::memmove(AKeys + ADe + ADecalage, AKeys + ADe, sizeof(uint32_t) * static_cast<size_t>(ANombre));
}
void Decaler(Node** AEnfants, int32_t ADe, int32_t ANombre, int32_t ADecalage) {
  if (ANombre > 0) std::memmove(AEnfants + ADe + ADecalage, AEnfants + ADe, sizeof(Node*) * static_cast<size_t>(ANombre));
}

// The separator naming a leaf's first element, in the nearest ancestor where the leaf is
// not on the leftmost path.
void MettreAJourSeparateur(Node* AFeuille) {
  if (AFeuille->keysCount == 0) return;
  for (Node* N = AFeuille; N->pParent; N = N->pParent) {
    const int32_t I = N->pParent->PositionOfChild(N);
    if (I > 0) {
      N->pParent->keys()[I - 1] = AFeuille->keys()[0];
      return;
    }
  }
}
}  // namespace

int32_t Node::PositionOfChild(const Node* AEnfant) const {
  for (int32_t I = 0; I <= keysCount; ++I)
    if (children[I] == AEnfant) return I;
  return -1;
}

bool Node::Search(const std::function<int32_t(uint32_t)>& ASearcher, int32_t& APosition) const {
  int32_t LBas = 0, LHaut = keysCount - 1;
  while (LBas <= LHaut) {
    const int32_t M = (LBas + LHaut) / 2;
    const int32_t C = ASearcher(keys()[M]);
    if (C < 0) {
      LBas = M + 1;
    } else if (C > 0) {
      LHaut = M - 1;
    } else {
      APosition = M;
      return true;
    }
  }
  APosition = LBas;
  return false;
}

int32_t Node::CopyItems(uint32_t* ADestination, int32_t ARoom) const {
  if (size > ARoom) return -1;
  const Node* N = this;
  while (!N->EstFeuille()) N = N->children[0];
  // The leaves of the subtree are the chain from its leftmost leaf, size keys long.
  int32_t LCopies = 0;
  for (; N && LCopies < size; N = N->pRight) {
    std::memcpy(ADestination + LCopies, N->keys(), sizeof(uint32_t) * static_cast<size_t>(N->keysCount));
    LCopies += N->keysCount;
  }
  return LCopies;
}

NodeSearcher MakeSearcher(const NodeComparer& AComparer, uint32_t AValeur) {
  if (!AComparer) return [AValeur](uint32_t K) { return K < AValeur ? -1 : (K > AValeur ? 1 : 0); };
  return [AComparer, AValeur](uint32_t K) { return AComparer(K, AValeur); };
}

bool LeafNodeRef::Next() {
  if (!node || position < 0) return false;
  ++position;
  if (position < node->keysCount) return true;
  if (node->pRight) {
    node = node->pRight;
    position = 0;
    return true;
  }
  position = -1;
  return false;
}

bool LeafNodeRef::NextRealRef() {
  if (node && position == node->keysCount && node->pRight) {
    node = node->pRight;
    position = 0;
    return true;
  }
  return false;
}

int32_t LeafNodeRef::GetOrder() const {
  int32_t R = position + 1;
  for (const Node* N = node; N->pParent; N = N->pParent) {
    const Node* P = N->pParent;
    for (int32_t I = 0; P->children[I] != N; ++I) R += P->children[I]->size;
  }
  return R;
}

Node* TreeParams::AllocNode(bool ALeaf) const {
  Node* N = static_cast<Node*>(ALeaf ? allocLeaf() : allocInner());
  if (!ALeaf) N->children = reinterpret_cast<Node**>(N->keys() + (maxkeys + 1));
  return N;
}

void TreeParams::FreeNode(Node*& ANode) const {
  if (!ANode) return;
  if (ANode->EstFeuille()) {
    releaseLeaf(ANode);
  } else {
    for (int32_t I = 0; I <= ANode->keysCount; ++I) FreeNode(ANode->children[I]);
    releaseInner(ANode);
  }
  ANode = nullptr;
}

void TreeParams::InsertAt(const LeafNodeRef& APos, Node*& ARoot, uint32_t AValeur) const {
  Node* L = APos.node;
  // A rank past the end gives a place beyond the last key: insert there as after it.
  const int32_t P = APos.position < 0 ? 0 : (APos.position > L->keysCount ? L->keysCount : APos.position);
  Decaler(L->keys(), P, L->keysCount - P, 1);
  L->keys()[P] = AValeur;
  ++L->keysCount;
  for (Node* N = L; N; N = N->pParent) ++N->size;
  if (P == 0) MettreAJourSeparateur(L);
  for (Node* N = L; N && N->keysCount > maxkeys; N = N->pParent) Scinder(N, ARoot);
}

void TreeParams::Scinder(Node* ANode, Node*& ARoot) const {
  Node* LParent = ANode->pParent;
  if (!LParent) {
    LParent = AllocNode(false);
    LParent->children[0] = ANode;
    LParent->size = ANode->size;
    ANode->pParent = LParent;
    ARoot = LParent;
  }
  const int32_t LGarde = minkeys + 1;
  Node* R = AllocNode(ANode->EstFeuille());
  uint32_t LSeparateur;
  if (ANode->EstFeuille()) {
    R->keysCount = ANode->keysCount - LGarde;
    std::memcpy(R->keys(), ANode->keys() + LGarde, sizeof(uint32_t) * static_cast<size_t>(R->keysCount));
    R->size = R->keysCount;
    LSeparateur = R->keys()[0];
  } else {
    LSeparateur = ANode->keys()[LGarde];
    R->keysCount = ANode->keysCount - LGarde - 1;
    std::memcpy(R->keys(), ANode->keys() + LGarde + 1, sizeof(uint32_t) * static_cast<size_t>(R->keysCount));
    std::memcpy(R->children, ANode->children + LGarde + 1, sizeof(Node*) * static_cast<size_t>(R->keysCount + 1));
    for (int32_t I = 0; I <= R->keysCount; ++I) {
      R->children[I]->pParent = R;
      R->size += R->children[I]->size;
    }
  }
  ANode->keysCount = LGarde;
  ANode->size -= R->size;
  R->pRight = ANode->pRight;
  if (R->pRight) R->pRight->pLeft = R;
  ANode->pRight = R;
  R->pLeft = ANode;
  R->pParent = LParent;
  const int32_t I = LParent->PositionOfChild(ANode);
  Decaler(LParent->keys(), I, LParent->keysCount - I, 1);
  Decaler(LParent->children, I + 1, LParent->keysCount - I, 1);
  LParent->keys()[I] = LSeparateur;
  LParent->children[I + 1] = R;
  ++LParent->keysCount;
}

void TreeParams::DeleteAt(const LeafNodeRef& APos, Node*& ARoot) const {
  Node* L = APos.node;
  const int32_t P = APos.position;
  if (!L || P < 0 || P >= L->keysCount) return;
  Decaler(L->keys(), P + 1, L->keysCount - P - 1, -1);
  --L->keysCount;
  for (Node* N = L; N; N = N->pParent) --N->size;
  if (P == 0) MettreAJourSeparateur(L);
  Reequilibrer(L, ARoot);
}

void TreeParams::Reequilibrer(Node* ANode, const Node* ARoot) const {
  for (Node* N = ANode; N != ARoot && N->keysCount < minkeys;) {
    Node* P = N->pParent;
    const int32_t I = P->PositionOfChild(N);
    Node* G = I > 0 ? P->children[I - 1] : nullptr;
    Node* D = I < P->keysCount ? P->children[I + 1] : nullptr;
    if (G && G->keysCount > minkeys) return EmprunterGauche(N, G, P, I);
    if (D && D->keysCount > minkeys) return EmprunterDroite(N, D, P, I);
    if (G)
      Fusionner(G, N, P, I - 1);
    else
      Fusionner(N, D, P, I);
    N = P;
  }
}

void TreeParams::EmprunterGauche(Node* ANode, Node* AGauche, Node* AParent, int32_t AIndice) const {
  Decaler(ANode->keys(), 0, ANode->keysCount, 1);
  if (ANode->EstFeuille()) {
    ANode->keys()[0] = AGauche->keys()[AGauche->keysCount - 1];
    --AGauche->size;
    ++ANode->size;
    AParent->keys()[AIndice - 1] = ANode->keys()[0];
  } else {
    Node* C = AGauche->children[AGauche->keysCount];
    Decaler(ANode->children, 0, ANode->keysCount + 1, 1);
    ANode->keys()[0] = AParent->keys()[AIndice - 1];
    ANode->children[0] = C;
    C->pParent = ANode;
    AParent->keys()[AIndice - 1] = AGauche->keys()[AGauche->keysCount - 1];
    AGauche->size -= C->size;
    ANode->size += C->size;
  }
  --AGauche->keysCount;
  ++ANode->keysCount;
}

void TreeParams::EmprunterDroite(Node* ANode, Node* ADroite, Node* AParent, int32_t AIndice) const {
  if (ANode->EstFeuille()) {
    ANode->keys()[ANode->keysCount] = ADroite->keys()[0];
    Decaler(ADroite->keys(), 1, ADroite->keysCount - 1, -1);
    --ADroite->size;
    ++ANode->size;
    --ADroite->keysCount;
    ++ANode->keysCount;
    AParent->keys()[AIndice] = ADroite->keys()[0];
    if (ANode->keysCount == 1) MettreAJourSeparateur(ANode);
    return;
  }
  Node* C = ADroite->children[0];
  ANode->keys()[ANode->keysCount] = AParent->keys()[AIndice];
  ANode->children[ANode->keysCount + 1] = C;
  C->pParent = ANode;
  AParent->keys()[AIndice] = ADroite->keys()[0];
  Decaler(ADroite->keys(), 1, ADroite->keysCount - 1, -1);
  Decaler(ADroite->children, 1, ADroite->keysCount, -1);
  ADroite->size -= C->size;
  ANode->size += C->size;
  --ADroite->keysCount;
  ++ANode->keysCount;
}

void TreeParams::Fusionner(Node* AGauche, Node* ADroite, Node* AParent, int32_t AIndiceSeparateur) const {
  const bool LFeuille = AGauche->EstFeuille();
  if (LFeuille) {
    std::memcpy(AGauche->keys() + AGauche->keysCount, ADroite->keys(),
                sizeof(uint32_t) * static_cast<size_t>(ADroite->keysCount));
    AGauche->keysCount += ADroite->keysCount;
  } else {
    AGauche->keys()[AGauche->keysCount] = AParent->keys()[AIndiceSeparateur];
    std::memcpy(AGauche->keys() + AGauche->keysCount + 1, ADroite->keys(),
                sizeof(uint32_t) * static_cast<size_t>(ADroite->keysCount));
    std::memcpy(AGauche->children + AGauche->keysCount + 1, ADroite->children,
                sizeof(Node*) * static_cast<size_t>(ADroite->keysCount + 1));
    for (int32_t I = 0; I <= ADroite->keysCount; ++I) ADroite->children[I]->pParent = AGauche;
    AGauche->keysCount += 1 + ADroite->keysCount;
  }
  AGauche->size += ADroite->size;
  AGauche->pRight = ADroite->pRight;
  if (AGauche->pRight) AGauche->pRight->pLeft = AGauche;
  Decaler(AParent->keys(), AIndiceSeparateur + 1, AParent->keysCount - AIndiceSeparateur - 1, -1);
  Decaler(AParent->children, AIndiceSeparateur + 2, AParent->keysCount - AIndiceSeparateur - 1, -1);
  --AParent->keysCount;
  if (LFeuille)
    releaseLeaf(ADroite);
  else
    releaseInner(ADroite);
  if (LFeuille) MettreAJourSeparateur(AGauche);
}

LeafNodeRef FindLastRefForInsert(Node* ARoot) {
  Node* N = ARoot;
  while (!N->EstFeuille()) N = N->children[N->keysCount];
  return {N, N->keysCount, false};
}

LeafNodeRef FindNThRef(Node* ARoot, int32_t AN) {
  if (AN > ARoot->size) {
    LeafNodeRef L = FindLastRefForInsert(ARoot);
    L.position = AN - 1 - (ARoot->size - L.node->size);
    return L;
  }
  Node* N = ARoot;
  if (AN < 1) {
    while (!N->EstFeuille()) N = N->children[0];
    return {N, -1, false};
  }
  while (!N->EstFeuille()) {
    int32_t I = 0;
    while (AN > N->children[I]->size) AN -= N->children[I++]->size;
    N = N->children[I];
  }
  return {N, AN - 1, true};
}

LeafNodeRef FindNThRefForInsert(Node* ARoot, int32_t AN, bool AApresDernier) {
  if (!AApresDernier || AN < 2) return FindNThRef(ARoot, AN);
  LeafNodeRef L = FindNThRef(ARoot, AN - 1);
  ++L.position;
  L.found = false;
  return L;
}

uint32_t FindNThElement(Node* ARoot, int32_t AN) {
  if (AN < 1 || AN > ARoot->size) return 0;
  return FindNThRef(ARoot, AN).Value();
}

std::vector<uint32_t> GetItems(const Node* ARoot) {
  std::vector<uint32_t> L;
  L.reserve(static_cast<size_t>(ARoot->size));
  const Node* N = ARoot;
  while (!N->EstFeuille()) N = N->children[0];
  for (; N; N = N->pRight) L.insert(L.end(), N->keys(), N->keys() + N->keysCount);
  return L;
}

uint32_t GetMin(Node* ARoot) { return FindNThElement(ARoot, 1); }
uint32_t GetMax(Node* ARoot) { return FindNThElement(ARoot, ARoot->size); }

}  // namespace qv
