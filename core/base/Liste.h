// TypeListe<T>: the system's dynamic list, a value whose storage is shared between copies
// until one of them changes. It remembers whether its elements are known to be ascending,
// so that a search switches to a binary search without the caller knowing.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/base/Conteneurs.h"

namespace qv {

template <class T>
class TypeListe {
  struct TGenre {};
  using TComparateur = TComparateurDeClasse<TGenre, T>;
  using TStockage = std::shared_ptr<std::vector<T>>;

public:
  // Forward iterator over the elements present when it was taken. GetCurrent returns the
  // element and advances; range-for reads each element once per MoveNext.
  class TIterateurFwd {
  public:
    TIterateurFwd(TStockage AItems, int32_t ALimite) : FItems(std::move(AItems)), FLimIndex(ALimite) {}
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    const T& GetCurrent() { return (*FItems)[FIndexCourant++]; }

    struct TFin {};
    TIterateurFwd& begin() { return *this; }
    TFin end() const { return {}; }
    bool operator!=(TFin) const { return MoveNext(); }
    const T& operator*() { return GetCurrent(); }
    void operator++() {}

  private:
    TStockage FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };

  TypeListe() = default;
  TypeListe(const TypeListe&) = default;
  TypeListe& operator=(const TypeListe&) = default;
  // A list moved from is left empty, without storage.
  TypeListe(TypeListe&& A) noexcept { *this = std::move(A); }
  TypeListe& operator=(TypeListe&& A) noexcept {
    if (this == &A) return *this;
    FCount = std::exchange(A.FCount, 0);
    FUnsorted = std::exchange(A.FUnsorted, false);
    FItems = std::move(A.FItems);
    FDonnees = std::exchange(A.FDonnees, nullptr);
    FCapacite = std::exchange(A.FCapacite, 0);
    return *this;
  }
  TypeListe(std::initializer_list<T> AElements) { Append(std::span<const T>(AElements.begin(), AElements.size())); }
  explicit TypeListe(std::span<const T> AElements) { Append(AElements); }
  explicit TypeListe(std::vector<T> AElements) { Assign(std::move(AElements)); }

  void Assign(std::initializer_list<T> AElements) { Assign(std::span<const T>(AElements.begin(), AElements.size())); }
  void Assign(std::span<const T> AElements) {
    Clear();
    Append(AElements);
  }
  // Takes the array as the storage; its order is not examined.
  void Assign(std::vector<T> AElements) {
    FCount = static_cast<int32_t>(AElements.size());
    FItems = std::make_shared<std::vector<T>>(std::move(AElements));
    Rattacher();
    FUnsorted = true;
  }

  // Keeps the storage and its capacity; later additions overwrite the old elements.
  void Clear() {
    FCount = 0;
    FUnsorted = false;
  }
  void Grow(int32_t ALength) {
    if (ALength < 0) conteneurs::LeverArgumentNonValide();
    if (Capacite() < ALength) Redimensionner(ALength);
  }
  void Shrink() {
    if (Capacite() > FCount) Redimensionner(FCount);
  }
  void SetCount(int32_t ALength) {
    if (ALength < 0) conteneurs::LeverArgumentNonValide();
    if (ALength == FCount) return;
    if (Capacite() < ALength)
      Redimensionner(ALength);
    else
      RendrePrive();
    // New positions hold default values, dropped ones are cleared: either way the range
    // between the two counts is reset.
    std::fill(Donnees() + std::min(FCount, ALength), Donnees() + std::max(FCount, ALength), T{});
    FCount = ALength;
    FUnsorted = ALength > 1;
  }

  // Replaces the default comparer of every TypeListe<T>; allowed once per T.
  static void ReassignComparator(TComparaison<T> AComparaison) { TComparateur::Reassign(std::move(AComparaison)); }
  static int32_t Comparer(const T& A, const T& B) { return TComparateur::Comparer(A, B); }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FCapacite; }
  bool IsEmpty() const { return FCount == 0; }
  bool Unsorted() const { return FUnsorted; }

  const T& GetValue(int32_t N) const { return FDonnees[conteneurs::PositionVerifiee(N, FCount, FCount)]; }
  const T& operator[](int32_t N) const { return GetValue(N); }
  std::vector<T> Items() const { return FCount ? std::vector<T>(FItems->begin(), FItems->begin() + FCount) : std::vector<T>{}; }
  // The storage itself, trimmed to the count; a later change of the list copies it first.
  std::shared_ptr<const std::vector<T>> _ItemsByRef() {
    Shrink();
    if (!FItems) {
      FItems = std::make_shared<std::vector<T>>();
      Rattacher();
    }
    return FItems;
  }
  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  typename TIterateurFwd::TFin end() const { return {}; }

  // Position of the first element equal to X, or −(Count+1) when absent.
  int32_t IndexOf(const T& X) const {
    if (FUnsorted || FCount < 8) {
      for (int32_t I = 0; I < FCount; ++I)
        if (Comparer(X, FDonnees[I]) == 0) return I;
      return ~FCount;
    }
    // Bisection to the first element not below X: the lowest equal position when present.
    int32_t LBas = 0;
    for (int32_t LLongueur = FCount; LLongueur > 0;) {
      const int32_t LMoitie = LLongueur / 2;
      if (Comparer(FDonnees[LBas + LMoitie], X) < 0) {
        LBas += LMoitie + 1;
        LLongueur -= LMoitie + 1;
      } else {
        LLongueur = LMoitie;
      }
    }
    if (LBas < FCount && Comparer(FDonnees[LBas], X) == 0) return LBas;
    return ~FCount;
  }
  int32_t LastIndexOf(const T& X) const {
    for (int32_t I = FCount - 1; I >= 0; --I)
      if (Comparer(X, FDonnees[I]) == 0) return I;
    return ~FCount;
  }
  bool Contains(const T& X) const { return IndexOf(X) >= 0; }
  bool Find(const T& X, int32_t& AIndex) const {
    AIndex = IndexOf(X);
    return AIndex >= 0;
  }
  bool IsEqual(std::span<const T> AElements) const {
    if (static_cast<size_t>(FCount) != AElements.size()) return false;
    for (int32_t I = 0; I < FCount; ++I)
      if (Comparer(FDonnees[I], AElements[I]) != 0) return false;
    return true;
  }
  bool IsEqual(std::initializer_list<T> AElements) const { return IsEqual(std::span<const T>(AElements.begin(), AElements.size())); }
  friend bool operator==(const TypeListe& A, const TypeListe& B) {
    return A.IsEqual(std::span<const T>(B.Donnees(), static_cast<size_t>(B.FCount)));
  }

  void SetValue(int32_t N, T X) {
    const int32_t P = conteneurs::PositionVerifiee(N, FCount, FCount);
    RendrePrive();
    Ranger(P, std::move(X));
  }
  void Append(T X) {
    if (FCount < FCapacite && FItems.use_count() == 1) [[likely]] {
      T* D = FDonnees;
      D[FCount] = std::move(X);
      ++FCount;
      if (!FUnsorted && FCount >= 2) FUnsorted = Comparer(D[FCount - 1], D[FCount - 2]) < 0;
      return;
    }
    if (FCount >= Capacite())
      Redimensionner(conteneurs::CapaciteApresCroissance(FCount));
    else
      RendrePrive();
    T* D = Donnees();
    D[FCount] = std::move(X);
    ++FCount;
    if (!FUnsorted && FCount >= 2) FUnsorted = Comparer(D[FCount - 1], D[FCount - 2]) < 0;
  }
  void Append(std::span<const T> AElements) {
    const int32_t N = static_cast<int32_t>(AElements.size());
    if (Capacite() < FCount + N) Redimensionner(conteneurs::CapaciteApresCroissance(FCount + N));
    for (const T& X : AElements) Append(X);
  }
  void Append(std::initializer_list<T> AElements) { Append(std::span<const T>(AElements.begin(), AElements.size())); }
  void Append(const TypeListe& AAutre) {
    const TypeListe LAutre = AAutre;  // keeps its storage alive when it is this list's own
    Append(std::span<const T>(LAutre.Donnees(), static_cast<size_t>(LAutre.FCount)));
  }
  friend TypeListe operator+(const TypeListe& A, const TypeListe& B) {
    TypeListe R;
    R.Grow(A.FCount + B.FCount);
    std::copy_n(A.Donnees(), A.FCount, R.Donnees());
    std::copy_n(B.Donnees(), B.FCount, R.Donnees() + A.FCount);
    R.FCount = A.FCount + B.FCount;
    R.FUnsorted = A.FUnsorted || B.FUnsorted ||
                  (A.FCount > 0 && B.FCount > 0 && Comparer(A.GetValue(-1), B.GetValue(0)) > 0);
    return R;
  }
  void Insert(int32_t APos, T X) {
    const int32_t P = conteneurs::PositionVerifiee(APos, FCount, FCount + 1);
    if (FCount >= Capacite())
      Redimensionner(conteneurs::CapaciteApresCroissance(FCount));
    else
      RendrePrive();
    T* D = Donnees();
    std::move_backward(D + P, D + FCount, D + FCount + 1);
    ++FCount;
    Ranger(P, std::move(X));
  }
  T Delete(int32_t APos) {
    const int32_t P = conteneurs::PositionVerifiee(APos, FCount, FCount);
    RendrePrive();
    return conteneurs::RetirerA(Donnees(), P, FCount);
  }
  T Pop() {
    if (FCount == 0) conteneurs::LeverErreurEtendue();
    return Delete(FCount - 1);
  }
  void MovePos(int32_t APos1, int32_t APos2) {
    if (APos1 == APos2) return;
    const int32_t P1 = conteneurs::PositionVerifiee(APos1, FCount, FCount);
    const int32_t P2 = conteneurs::PositionVerifiee(APos2, FCount, FCount);
    RendrePrive();
    T* D = Donnees();
    if (P1 < P2)
      std::rotate(D + P1, D + P1 + 1, D + P2 + 1);
    else
      std::rotate(D + P2, D + P1, D + P1 + 1);
    FUnsorted = true;
  }
  int32_t RemoveOnce(const T& X, bool AFromEnd = false) {
    const int32_t P = AFromEnd ? LastIndexOf(X) : IndexOf(X);
    if (P >= 0) Delete(P);
    return P;
  }
  int32_t RemoveAll(const T& X) {
    const std::vector<T> LAnciens = Items();
    Clear();
    for (const T& E : LAnciens)
      if (Comparer(E, X) != 0) Append(E);
    return static_cast<int32_t>(LAnciens.size()) - FCount;
  }
  void RemoveEvery(std::span<const T> AElements, bool AFromEnd = false) {
    for (const T& X : AElements) RemoveOnce(X, AFromEnd);
  }
  void RemoveEvery(std::initializer_list<T> AElements, bool AFromEnd = false) {
    RemoveEvery(std::span<const T>(AElements.begin(), AElements.size()), AFromEnd);
  }

  // Without AComparaison sorts by the default comparer (when not known sorted already);
  // with it the order is not the default one, so the list stays marked unsorted.
  void SortInPlace(const TComparaison<T>& AComparaison = nullptr) {
    if (FCount <= 1 || (!AComparaison && !FUnsorted)) return;
    Redimensionner(FCount);
    if (AComparaison)
      conteneurs::TrierRapide(Donnees(), 0, FCount - 1, AComparaison);
    else
      conteneurs::TrierRapide(Donnees(), 0, FCount - 1, &Comparer);
    FUnsorted = static_cast<bool>(AComparaison);
  }

private:
  T* Donnees() { return FDonnees; }
  const T* Donnees() const { return FDonnees; }
  // The storage's address and length, kept beside it for the hot paths; set again each
  // time the storage changes.
  void Rattacher() {
    FDonnees = FItems ? FItems->data() : nullptr;
    FCapacite = FItems ? static_cast<int32_t>(FItems->size()) : 0;
  }

  // Copy on write: the storage becomes this value's own before a change.
  void RendrePrive() {
    if (FItems && FItems.use_count() > 1) {
      FItems = std::make_shared<std::vector<T>>(*FItems);
      Rattacher();
    }
  }
  void Redimensionner(int32_t ACapacite) {
    if (FItems && FItems.use_count() == 1) {
      FItems->reserve(static_cast<size_t>(ACapacite));
      FItems->resize(static_cast<size_t>(ACapacite));
      Rattacher();
      return;
    }
    auto LNouveaux = std::make_shared<std::vector<T>>(static_cast<size_t>(ACapacite));
    if (FItems) std::copy_n(FItems->begin(), std::min(FCount, ACapacite), LNouveaux->begin());
    FItems = std::move(LNouveaux);
    Rattacher();
  }
  // Stores X at P (storage private) and keeps the order flag true to the neighbours.
  void Ranger(int32_t P, T X) {
    T* D = Donnees();
    D[P] = std::move(X);
    if (!FUnsorted)
      FUnsorted = (P > 0 && Comparer(D[P], D[P - 1]) < 0) || (P + 1 < FCount && Comparer(D[P], D[P + 1]) > 0);
  }

  int32_t FCount = 0;
  bool FUnsorted = false;
  TStockage FItems;
  T* FDonnees = nullptr;
  int32_t FCapacite = 0;
};

}  // namespace qv
