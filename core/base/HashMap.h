// THashMap<K,V> and THashSet<T>: the system's hash containers, values whose slot array is
// shared between copies until one changes. Open addressing with linear probing in a table
// whose size is a power of two, kept below three quarters full; no removal of one key.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/base/Conteneurs.h"
#include "core/base/Guid.h"

namespace qv {

// The platform's default hash of a key type.
template <class K>
struct THachageDefaut : std::hash<K> {};
template <>
struct THachageDefaut<TGUID> : HachageGuid {};

namespace conteneurs {

// Capacity for room of ACapacite: 0, else the smallest power of two at least 4 and at
// least ACapacite.
int32_t CapaciteHachage(int64_t ACapacite);

// The slot table shared by THashMap and THashSet; TItem has HashCode (−1: free) and Key.
template <class K, class TItem>
class TTableHachage {
public:
  using TStockage = std::shared_ptr<std::vector<TItem>>;

  // The stored hash of a key: never −1, so that −1 can mark a free slot.
  static int32_t Hacher(const K& ACle) {
    const auto H = static_cast<uint32_t>(THachageDefaut<K>{}(ACle));
    return static_cast<int32_t>(((H & 0x7FFFFFFFu) + 1) & 0x7FFFFFFFu);
  }

  explicit TTableHachage(int32_t ACapacite) {
    if (ACapacite < 0) LeverArgumentHorsLimites();
    Rehacher(CapaciteHachage(ACapacite));
  }
  TTableHachage(const TTableHachage&) = default;
  TTableHachage& operator=(const TTableHachage&) = default;
  // A table moved from is left empty, without slots.
  TTableHachage(TTableHachage&& A) noexcept { *this = std::move(A); }
  TTableHachage& operator=(TTableHachage&& A) noexcept {
    if (this == &A) return *this;
    FItems = std::move(A.FItems);
    FCount = std::exchange(A.FCount, 0);
    FGrowThreshold = std::exchange(A.FGrowThreshold, 0);
    return *this;
  }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  int32_t GrowThreshold() const { return FGrowThreshold; }

  // The slot of ACle (≥ 0) or the complement of the free slot where it would go.
  int32_t Chercher(const K& ACle, int32_t AHash) const {
    if (Capacite() == 0) return -1;
    const std::vector<TItem>& S = *FItems;
    const int32_t LMasque = Capacite() - 1;
    for (int32_t I = AHash & LMasque;; I = (I + 1) & LMasque) {
      if (S[I].HashCode == -1) return ~I;
      if (S[I].HashCode == AHash && S[I].Key == ACle) return I;
    }
  }
  // Free slot for a new key, growing first when the table is at its threshold.
  int32_t PlacePourAjout(const K& ACle, int32_t AHash) {
    if (FCount >= FGrowThreshold) Grandir();
    return Chercher(ACle, AHash);
  }
  TItem& Occuper(int32_t ALibre, int32_t AHash) {
    RendrePrive();
    TItem& LItem = (*FItems)[~ALibre];
    LItem.HashCode = AHash;
    ++FCount;
    return LItem;
  }
  TItem& Slot(int32_t I) {
    RendrePrive();
    return (*FItems)[I];
  }
  const TItem& Slot(int32_t I) const { return (*FItems)[I]; }
  void Grandir() { Rehacher(Capacite() == 0 ? 4 : 2 * Capacite()); }
  // The old entries go only once the table is empty, so that their release sees it so.
  void Clear() {
    TStockage LAnciens = std::move(FItems);
    FItems = nullptr;
    FCount = 0;
    FGrowThreshold = 0;
  }
  const TStockage& Stockage() const { return FItems; }

private:
  void RendrePrive() {
    if (FItems.use_count() > 1) FItems = std::make_shared<std::vector<TItem>>(*FItems);
  }
  // Moves every entry by its stored hash, without hashing the keys again.
  void Rehacher(int32_t ACapacite) {
    if (ACapacite == Capacite()) return;
    if (ACapacite < FCount) LeverArgumentHorsLimites();
    auto LNouveaux = std::make_shared<std::vector<TItem>>(static_cast<size_t>(ACapacite));
    if (FItems) {
      const bool LPrive = FItems.use_count() == 1;
      for (TItem& LItem : *FItems) {
        if (LItem.HashCode == -1) continue;
        int32_t I = LItem.HashCode & (ACapacite - 1);
        while ((*LNouveaux)[I].HashCode != -1) I = (I + 1) & (ACapacite - 1);
        (*LNouveaux)[I] = LPrive ? std::move(LItem) : LItem;
      }
    }
    FItems = std::move(LNouveaux);
    FGrowThreshold = ACapacite / 2 + ACapacite / 4;
  }

  TStockage FItems;
  int32_t FCount = 0;
  int32_t FGrowThreshold = 0;
};

// The keys of a table at the time they were asked for, in slot order.
template <class K, class TItem>
class TKeyCollection {
public:
  using TStockage = typename TTableHachage<K, TItem>::TStockage;

  class TKeyEnumerator {
  public:
    explicit TKeyEnumerator(TStockage AItems) : FItems(std::move(AItems)) {}
    bool MoveNext() {
      const int32_t N = FItems ? static_cast<int32_t>(FItems->size()) : 0;
      while (++FIndex < N)
        if ((*FItems)[FIndex].HashCode != -1) return true;
      FIndex = N;
      return false;
    }
    const K& GetCurrent() const { return (*FItems)[FIndex].Key; }

    struct TFin {};
    TKeyEnumerator& begin() { return *this; }
    TFin end() const { return {}; }
    bool operator!=(TFin) { return MoveNext(); }
    const K& operator*() const { return GetCurrent(); }
    void operator++() {}

  private:
    TStockage FItems;
    int32_t FIndex = -1;
  };

  TKeyCollection(TStockage AItems, int32_t ACount) : FItems(std::move(AItems)), FCount(ACount) {}
  int32_t Count() const { return FCount; }
  TKeyEnumerator GetEnumerator() const { return TKeyEnumerator(FItems); }
  TKeyEnumerator begin() const { return GetEnumerator(); }
  typename TKeyEnumerator::TFin end() const { return {}; }
  std::vector<K> ToArray() const {
    std::vector<K> R;
    R.reserve(static_cast<size_t>(FCount));
    for (const K& LCle : *this) R.push_back(LCle);
    return R;
  }

private:
  TStockage FItems;
  int32_t FCount;
};

}  // namespace conteneurs

template <class K, class V>
class THashMap {
public:
  struct TItem {
    int32_t HashCode = -1;
    K Key{};
    V Value{};
  };
  using TKeyCollection = conteneurs::TKeyCollection<K, TItem>;

  explicit THashMap(int32_t ACapacity = 0) : FTable(ACapacity) {}

  int32_t Count() const { return FTable.Count(); }
  int32_t Capacite() const { return FTable.Capacite(); }
  int32_t GrowThreshold() const { return FTable.GrowThreshold(); }

  bool TryAdd(const K& AKey, V AValue) {
    const int32_t H = FTable.Hacher(AKey);
    const int32_t I = FTable.PlacePourAjout(AKey, H);
    if (I >= 0) return false;
    TItem& LItem = FTable.Occuper(I, H);
    LItem.Key = AKey;
    LItem.Value = std::move(AValue);
    return true;
  }
  void Add(const K& AKey, V AValue) {
    if (!TryAdd(AKey, std::move(AValue))) conteneurs::LeverDoublons();
  }
  void AddOrSetValue(const K& AKey, V AValue) {
    const int32_t H = FTable.Hacher(AKey);
    int32_t I = FTable.Chercher(AKey, H);
    if (I >= 0) {
      // The old value lives until the new one is stored.
      [[maybe_unused]] V LAncienne = std::exchange(FTable.Slot(I).Value, std::move(AValue));
      return;
    }
    if (FTable.Count() >= FTable.GrowThreshold()) I = FTable.PlacePourAjout(AKey, H);
    TItem& LItem = FTable.Occuper(I, H);
    LItem.Key = AKey;
    LItem.Value = std::move(AValue);
  }
  bool TryGetValue(const K& AKey, V& AValue) const {
    const int32_t I = FTable.Chercher(AKey, FTable.Hacher(AKey));
    AValue = I >= 0 ? FTable.Slot(I).Value : V{};
    return I >= 0;
  }
  V GetValueOrDefault(const K& AKey) const {
    const int32_t I = FTable.Chercher(AKey, FTable.Hacher(AKey));
    return I >= 0 ? FTable.Slot(I).Value : V{};
  }
  bool ContainsKey(const K& AKey) const { return FTable.Chercher(AKey, FTable.Hacher(AKey)) >= 0; }
  void Clear() { FTable.Clear(); }
  TKeyCollection Keys() const { return TKeyCollection(FTable.Stockage(), FTable.Count()); }

private:
  conteneurs::TTableHachage<K, TItem> FTable;
};

template <class T>
class THashSet {
public:
  struct TItem {
    int32_t HashCode = -1;
    T Key{};
  };

  THashSet() : FTable(0) {}
  THashSet(std::initializer_list<T> AElements) : THashSet(std::span<const T>(AElements.begin(), AElements.size())) {}
  explicit THashSet(std::span<const T> AElements) : FTable(conteneurs::CapaciteHachage(static_cast<int64_t>(AElements.size()) * 3 / 2)) {
    for (const T& X : AElements) Add(X);
  }

  int32_t Count() const { return FTable.Count(); }
  int32_t Capacite() const { return FTable.Capacite(); }
  bool Add(const T& X) {
    const int32_t H = FTable.Hacher(X);
    const int32_t I = FTable.PlacePourAjout(X, H);
    if (I >= 0) return false;
    FTable.Occuper(I, H).Key = X;
    return true;
  }
  bool Contains(const T& X) const { return FTable.Chercher(X, FTable.Hacher(X)) >= 0; }
  void Clear() { FTable.Clear(); }

private:
  conteneurs::TTableHachage<T, TItem> FTable;
};

}  // namespace qv
