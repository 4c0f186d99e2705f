// An ordered set of article numbers in a counted B+ tree: membership, the element of a
// rank and the rank of a position in logarithmic time, in an order given at creation. It
// follows transactions with its own undo journal (ranks, not node pointers, are recorded).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/Objet.h"
#include "core/serialisation/AllocateurParBloc.h"
#include "model/records/BTreeNode.h"
#include "model/records/JournalRollback.h"

namespace qv {

class TAllocNodes : public TAllocateurParBloc {
public:
  using TAllocateurParBloc::TAllocateurParBloc;
  void* ZeroAlloc();
};

class TJournalRollbackTree : public TJournalRollback {
public:
  TJournalRollbackTree() : TJournalRollback(16) {}
};

class BTreeSet : public TObjet {
public:
  explicit BTreeSet(int32_t ADegre = 32, NodeComparer AComparer = {});
  ~BTreeSet() override;

  int32_t Len() const { return root->size; }
  bool Contains(uint32_t AValeur) const { return FindNodeRef(AValeur).found; }
  bool Add(uint32_t AValeur);
  bool Remove(uint32_t AValeur);
  void Clear();
  std::vector<uint32_t> GetItems() const { return qv::GetItems(root); }
  uint32_t FindNThElement(int32_t AN) const { return qv::FindNThElement(root, AN); }
  LeafNodeRef FindNodeRef(uint32_t AValeur) const {
    return FindRef(root, [this, AValeur](uint32_t K) { return FParams.Comparer(K, AValeur); });
  }
  LeafNodeRef FindNThElementNodeRef(int32_t AN) const { return FindNThRef(root, AN); }
  LeafNodeRef FindNThElementNodeRefForInsert(int32_t AN, bool AApresDernier) const {
    return FindNThRefForInsert(root, AN, AApresDernier);
  }
  LeafNodeRef FindLastRefForInsert() const { return qv::FindLastRefForInsert(root); }
  // A search with any comparison of a key with the target.
  template <class S>
  LeafNodeRef Chercher(S&& ASearcher) const {
    return FindRef(root, std::forward<S>(ASearcher));
  }
  template <class S>
  LeafNodeRef ChercherPremier(S&& ASearcher) const {
    return FindFirstRef(root, std::forward<S>(ASearcher));
  }
  void InsererA(uint32_t AValeur, const LeafNodeRef& APosition);
  void RetirerA(uint32_t AValeur, const LeafNodeRef& APosition);

  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  const TJournalRollbackTree* Journal() const { return FJournal.get(); }
  const Node* Racine() const { return root; }

protected:
  // Before every change of the set.
  virtual void NotifierChangement() {}

private:
  void AbaisserRacine();

  TAllocNodes FAllocInner, FAllocLeaf;
  TreeParams FParams;
  Node* root = nullptr;
  std::unique_ptr<TJournalRollbackTree> FJournal;
};

}  // namespace qv
