#include "model/records/BTreeSet.h"

#include <cstring>

namespace qv {

void* TAllocNodes::ZeroAlloc() {
  void* L = Allouer();
  std::memset(L, 0, static_cast<size_t>(TailleElement()));
  return L;
}

namespace {
int32_t TailleFeuille(int32_t ADegre) { return static_cast<int32_t>(sizeof(Node)) + 2 * ADegre * 4; }
int32_t TailleInterne(int32_t ADegre) {
  return TailleFeuille(ADegre) + (2 * ADegre + 1) * static_cast<int32_t>(sizeof(Node*));
}
}  // namespace

BTreeSet::BTreeSet(int32_t ADegre, NodeComparer AComparer)
    : FAllocInner(TailleInterne(ADegre < 2 ? 2 : ADegre), 16), FAllocLeaf(TailleFeuille(ADegre < 2 ? 2 : ADegre), 16) {
  if (ADegre < 2) ADegre = 2;
  FParams.allocInner = [this] { return FAllocInner.ZeroAlloc(); };
  FParams.allocLeaf = [this] { return FAllocLeaf.ZeroAlloc(); };
  FParams.releaseInner = [this](void* P) { FAllocInner.Liberer(P); };
  FParams.releaseLeaf = [this](void* P) { FAllocLeaf.Liberer(P); };
  FParams.innerSize = TailleInterne(ADegre);
  FParams.leafSize = TailleFeuille(ADegre);
  FParams.minkeys = ADegre - 1;
  FParams.maxkeys = 2 * ADegre - 1;
  FParams.comparer = std::move(AComparer);
  root = FParams.AllocNode(true);
}

// The pools free every node at once.
BTreeSet::~BTreeSet() { FJournal.reset(); }

bool BTreeSet::Add(uint32_t AValeur) {
  const LeafNodeRef L = FindNodeRef(AValeur);
  if (L.found) return false;
  InsererA(AValeur, L);
  return true;
}

bool BTreeSet::Remove(uint32_t AValeur) {
  const LeafNodeRef L = FindNodeRef(AValeur);
  if (!L.found) return false;
  RetirerA(AValeur, L);
  return true;
}

void BTreeSet::InsererA(uint32_t AValeur, const LeafNodeRef& APosition) {
  NotifierChangement();
  if (FJournal) FJournal->AddOperation(opDel, APosition.GetOrder(), static_cast<int32_t>(AValeur));
  FParams.InsertAt(APosition, root, AValeur);
}

void BTreeSet::RetirerA(uint32_t AValeur, const LeafNodeRef& APosition) {
  NotifierChangement();
  if (FJournal) FJournal->AddOperation(opInsert, APosition.GetOrder(), static_cast<int32_t>(AValeur));
  FParams.DeleteAt(APosition, root);
  AbaisserRacine();
}

void BTreeSet::AbaisserRacine() {
  if (root->EstFeuille() || root->keysCount > 0) return;
  Node* LAncienne = root;
  root = root->children[0];
  root->pParent = nullptr;
  FParams.releaseInner(LAncienne);
}

void BTreeSet::Clear() {
  NotifierChangement();
  if (FJournal && FJournal->AjouterBackup(root->size, 0, root))
    root = nullptr;
  else
    FParams.FreeNode(root);
  root = FParams.AllocNode(true);
}

void BTreeSet::InitTrans() {
  if (!FJournal) {
    FJournal = std::make_unique<TJournalRollbackTree>();
    FJournal->SetBackupMemFree([this](void* P) {
      Node* N = static_cast<Node*>(P);
      FParams.FreeNode(N);
    });
  }
  FJournal->InitNewTrans();
}

void BTreeSet::Commit() {
  if (FJournal->NbTrans() == 1) {
    FJournal.reset();
    return;
  }
  FJournal->CommitNiveauInterne();
}

void BTreeSet::Rollback() {
  NotifierChangement();
  std::unique_ptr<TJournalRollbackTree> LJournal = std::move(FJournal);
  const bool LReste = LJournal->RejouerNiveau([this, &LJournal](TypeOpRollback& AOp) {
    switch (AOp.Genre) {
      case opInsert: FParams.InsertAt(FindNThRef(root, AOp.Position()), root, AOp.Item<uint32_t>()); break;
      case opDel:
        FParams.DeleteAt(FindNThRef(root, AOp.Position()), root);
        AbaisserRacine();
        break;
      case opRestore:
        FParams.FreeNode(root);
        root = static_cast<Node*>(AOp.DonneesSauvees());
        LJournal->BackupAdopte(&AOp);
        break;
      default: break;
    }
  });
  if (LReste) FJournal = std::move(LJournal);
}

}  // namespace qv
