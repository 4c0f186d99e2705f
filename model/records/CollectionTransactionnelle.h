// Contiguous arrays that follow nested transactions through an undo journal instead of
// copying themselves, and the ascending set of Cardinals built on them (the free numbers of
// a table). Outside transactions they record nothing.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "core/base/Objet.h"
#include "model/records/JournalRollback.h"

namespace qv {

template <class T>
class TCollection_Transactionnelle : public TObjet {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8);

public:
  TCollection_Transactionnelle() = default;
  ~TCollection_Transactionnelle() override { std::free(FItems); }
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  const T* Items() const { return FItems; }
  T operator[](int32_t APos) const { return FItems[APos]; }
  const TJournalRollbackCollection* Journal() const { return FJournal.get(); }

  void InitTrans() {
    if (!FJournal) FJournal = std::make_unique<TJournalRollbackCollection>(16);
    FJournal->InitNewTrans();
  }

  void Commit() {
    if (FJournal->NbTrans() == 1) {
      FJournal.reset();
      return;
    }
    FJournal->CommitNiveauInterne();
  }

  void Rollback() {
    std::unique_ptr<TJournalRollbackCollection> LJournal = std::move(FJournal);
    const bool LReste = LJournal->RejouerNiveau([this, &LJournal](TypeOpRollback& AOp) {
      if (AOp.Genre == opRestore)
        AdopterBackup(*LJournal, &AOp);
      else
        AppliquerOp(AOp.Genre, AOp);
    });
    if (LReste) FJournal = std::move(LJournal);
  }

  void Inserer(int32_t APos, T AItem) {
    if (!FItems) {
      FItems = static_cast<T*>(std::malloc(20 * sizeof(T)));
      if (!FItems) throw std::bad_alloc();
      FCapacity = 20;
    } else if (FCount == FCapacity) {
      Redimensionner(FCount + FCount / 2 + 1);
    }
    if (APos < FCount) std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * static_cast<size_t>(FCount - APos));
    FItems[APos] = AItem;
    ++FCount;
    if (FJournal) Journaliser(opDel, APos, AItem);
  }

  void Ajouter(T AItem) { Inserer(FCount, AItem); }

  void Deplacer(int32_t ASource, int32_t ADestination) {
    if (ASource == ADestination) return;
    const T LItem = FItems[ASource];
    if (ASource < ADestination)
      std::memmove(FItems + ASource, FItems + ASource + 1, sizeof(T) * static_cast<size_t>(ADestination - ASource));
    else
      std::memmove(FItems + ADestination + 1, FItems + ADestination, sizeof(T) * static_cast<size_t>(ASource - ADestination));
    FItems[ADestination] = LItem;
    if (FJournal) FJournal->AddDeplacement(ADestination, ASource);
  }

  T Delete(int32_t APos) {
    const T LItem = FItems[APos];
    --FCount;
    if (APos < FCount) std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * static_cast<size_t>(FCount - APos));
    FItems[FCount] = T{};
    if (FJournal) Journaliser(opInsert, APos, LItem);
    return LItem;
  }

  T Remplacer(int32_t APos, T AItem) {
    const T LAncien = FItems[APos];
    FItems[APos] = AItem;
    if (FJournal) FJournal->AddOp(opSet, APos, LAncien);
    return LAncien;
  }

  void Clear() {
    if (FJournal)
      FJournal->AddRestore(FCount, FCapacity, FItems, 0);
    else
      FCount = 0;
  }

protected:
  // Replays one recorded operation (never a restore).
  virtual void AppliquerOp(TypeGenreRollback AGenre, TypeOpRollback& AOp) = 0;

  void AppliquerOpElementaire(TypeGenreRollback AGenre, TypeOpRollback& AOp) {
    switch (AGenre) {
      case opInsert: Inserer(AOp.Position(), AOp.template Item<T>()); break;
      case opDel: Delete(AOp.Position()); break;
      case opMove: Deplacer(AOp.Position(0), AOp.Position(1)); break;
      case opSet: FItems[AOp.Position()] = AOp.template Item<T>(); break;
      case opRestore: break;
    }
  }

private:
  void Journaliser(TypeGenreRollback AGenre, int32_t APos, T AItem) {
    if constexpr (std::is_integral_v<T> && sizeof(T) == 4)
      FJournal->AddOperation(AGenre, APos, static_cast<int32_t>(AItem));
    else
      FJournal->AddOp(AGenre, APos, AItem);
  }

  void Redimensionner(int32_t ACapacite) {
    T* LItems = static_cast<T*>(std::realloc(FItems, sizeof(T) * static_cast<size_t>(ACapacite)));
    if (!LItems) throw std::bad_alloc();
    FItems = LItems;
    FCapacity = ACapacite;
  }

  void AdopterBackup(TJournalRollback& AJournal, TOpRollback AOp) {
    std::free(FItems);
    FCount = AOp->Position(0);
    FCapacity = AOp->Position(1);
    FItems = static_cast<T*>(AOp->DonneesSauvees());
    AJournal.BackupAdopte(AOp);
  }

  int32_t FCount = 0;
  int32_t FCapacity = 0;
  T* FItems = nullptr;
  std::unique_ptr<TJournalRollbackCollection> FJournal;
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
public:
  virtual bool RetirerValeur(uint32_t AValeur) = 0;

protected:
  void AppliquerOp(TypeGenreRollback AGenre, TypeOpRollback& AOp) override { AppliquerOpElementaire(AGenre, AOp); }
};

// Strictly ascending Cardinals without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
public:
  // The position of AValeur, or where it would be inserted.
  bool Find(uint32_t AValeur, int32_t& APos) const;
  bool Add(uint32_t AValeur);
  bool Remove(uint32_t AValeur);
  uint32_t GetVal(int32_t AN) const { return (*this)[AN]; }
  bool RetirerValeur(uint32_t AValeur) override { return Remove(AValeur); }
  std::vector<uint32_t> Valeurs() const { return {Items(), Items() + Count()}; }
};

}  // namespace qv
