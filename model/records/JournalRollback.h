// Undo journal of the in-memory structures that follow transactions: each change made
// inside a level records the operation that undoes it; rollback replays them newest first,
// commit hands them to the enclosing level. Records come from the journal's own blocks.
#pragma once

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <new>
#include <type_traits>

#include "core/serialisation/AllocateurParBloc.h"

namespace qv {

enum TypeGenreRollback : uint8_t { opInsert, opDel, opMove, opRestore, opSet };

// How a journal releases saved data that is more than one memory block.
using TMemFree = std::function<void(void*)>;

struct TypeOpRollback;
using TOpRollback = TypeOpRollback*;

// One journal operation; its auxiliary data follows the header (16 bytes).
//   insert, delete, set: int32 position at 0, the item at 8;
//   move: destination at 0, source at 4;
//   restore: int32 count at 0, int32 capacity at 4, saved data pointer at 8
//   (count -1 and nil once released).
struct TypeOpRollback {
  TOpRollback Next;
  TypeGenreRollback Genre;

  void* PData() { return reinterpret_cast<char*>(this) + 16; }
  int32_t& Position(int AIndice = 0) { return static_cast<int32_t*>(PData())[AIndice]; }
  void*& DonneesSauvees() { return *reinterpret_cast<void**>(static_cast<char*>(PData()) + 8); }
  template <class T>
  T Item() {
    T LItem;
    std::memcpy(&LItem, static_cast<char*>(PData()) + 8, sizeof(T));
    return LItem;
  }
  template <class T>
  void SetItem(const T& AItem) {
    std::memcpy(static_cast<char*>(PData()) + 8, &AItem, sizeof(T));
  }
  bool ReleaseBackup(const TMemFree& AMemFree);
};
static_assert(sizeof(TypeOpRollback) <= 16);

struct TTransaction {
  TTransaction* Next = nullptr;
  TOpRollback PrevOp = nullptr;
  TOpRollback FullBackup = nullptr;
};

class TJournalRollback : public TAllocateurParBloc {
public:
  explicit TJournalRollback(int32_t ATailleMaxAuxData);
  ~TJournalRollback() override;

  void InitNewTrans();
  void TerminerTrans();
  template <class T>
  void AddOp(TypeGenreRollback AGenre, int32_t APos, const T& AItem) {
    static_assert(sizeof(T) <= 8 && std::is_trivially_copyable_v<T>);
    TOpRollback LOp = NouvelleOp(AGenre);
    if (!LOp) return;
    LOp->Position() = APos;
    LOp->SetItem(AItem);
  }
  // The undo record of an element inserted or removed at APosition (a place or a rank):
  // the position and the value where AddOp puts an item, so the replay reads it as one.
  // Nothing once the level holds a full backup, which restores everything by itself.
  void AddOperation(TypeGenreRollback AGenre, int32_t APosition, int32_t AValeur) { AddOp(AGenre, APosition, AValeur); }
  // An element moved from ASource to ADestination: the move back.
  void AddDeplacement(int32_t ADestination, int32_t ASource);
  void AbandonnerApresBackup();
  void ReleaseOp(TOpRollback AOp) { Liberer(AOp); }
  // Rolls the innermost level back: AAppliquer replays each of its operations, newest first
  // (after those newer than its backup are dropped), and each record goes back to the
  // allocator. False when it was the outermost level (the journal can then go).
  template <class F>
  bool RejouerNiveau(F&& AAppliquer) {
    AbandonnerApresBackup();
    TTransaction* LNiveau = FTransactionCourante;
    for (TOpRollback LOp = FOp; LOp != LNiveau->PrevOp;) {
      TOpRollback LNext = LOp->Next;
      AAppliquer(*LOp);
      ReleaseOp(LOp);
      LOp = LNext;
    }
    FOp = LNiveau->PrevOp;
    if (FNbTrans == 1) return false;
    TerminerTrans();
    return true;
  }

  TOpRollback Op() const { return FOp; }
  void SetOp(TOpRollback AOp) { FOp = AOp; }
  TTransaction* TransactionCourante() const { return FTransactionCourante; }
  int32_t NbTrans() const { return FNbTrans; }
  int32_t NbBackups() const { return FNbBackups; }
  void SetBackupMemFree(TMemFree AMemFree) { FBackupMemFree = std::move(AMemFree); }
  const TMemFree& BackupMemFree() const { return FBackupMemFree; }

  // Closes the innermost level keeping its operations for the enclosing one; the full
  // backup goes up when the enclosing level has none, else is released.
  void CommitNiveauInterne();
  // Records a restore operation for the current level, which then owns the saved data;
  // nil when the level already has a full backup.
  TOpRollback AjouterBackup(int32_t ACount, int32_t ACapacity, void* AData);
  // After replaying a restore operation: its data was adopted.
  void BackupAdopte(TOpRollback AOp);

protected:
  TOpRollback NouvelleOp(TypeGenreRollback AGenre);

  int32_t FNbBackups = 0;
  TOpRollback FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
  TMemFree FBackupMemFree;
};

class TJournalRollbackCollection : public TJournalRollback {
public:
  using TJournalRollback::TJournalRollback;

  // ATailleItem 0: the array itself becomes the backup (or is released when the level
  // already has one) and the collection is left empty with no array.
  template <class T>
  void AddRestore(int32_t& ACount, int32_t& ACapacity, T*& AData, int32_t ATailleItem) {
    if (!FTransactionCourante->FullBackup) {
      void* LSauve = AData;
      if (ATailleItem > 0) {
        LSauve = std::malloc(static_cast<size_t>(ACount) * static_cast<size_t>(ATailleItem) + 1);
        if (!LSauve) throw std::bad_alloc();
        if (ACount > 0) std::memcpy(LSauve, AData, static_cast<size_t>(ACount) * static_cast<size_t>(ATailleItem));
      }
      AjouterBackup(ACount, ATailleItem > 0 ? ACount : ACapacity, LSauve);
    } else if (ATailleItem == 0) {
      std::free(AData);
    }
    if (ATailleItem == 0) {
      ACount = 0;
      ACapacity = 0;
      AData = nullptr;
    }
  }
};

}  // namespace qv
