// TypeEnsemble<T>: the system's set, its elements ascending without duplicates in one
// storage shared between copies until one changes, with the set algebra (union,
// difference, intersection) as linear merges and membership by binary search.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "core/base/Conteneurs.h"
#include "core/base/Liste.h"

namespace qv {

template <class T>
class TypeEnsemble {
  struct TGenre {};
  using TComparateur = TComparateurDeClasse<TGenre, T>;
  using TStockage = std::shared_ptr<std::vector<T>>;

public:
  using TIterateurFwd = typename TypeListe<T>::TIterateurFwd;

  // Below this many elements a set is built by insertion, above by sort and
  // de-duplication; moving managed elements costs more, hence their higher threshold.
  static constexpr int32_t SeuilAffectation = std::is_trivially_copyable_v<T> ? 60 : 3000;

  TypeEnsemble() = default;
  TypeEnsemble(const TypeEnsemble&) = default;
  TypeEnsemble& operator=(const TypeEnsemble&) = default;
  // A set moved from is left empty, without storage.
  TypeEnsemble(TypeEnsemble&& A) noexcept { *this = std::move(A); }
  TypeEnsemble& operator=(TypeEnsemble&& A) noexcept {
    if (this == &A) return *this;
    FCount = std::exchange(A.FCount, 0);
    FItems = std::move(A.FItems);
    return *this;
  }
  TypeEnsemble(std::initializer_list<T> AElements) { Assign(AElements); }
  explicit TypeEnsemble(std::span<const T> AElements) { Assign(AElements); }

  void Assign(std::initializer_list<T> AElements) { Assign(std::span<const T>(AElements.begin(), AElements.size())); }
  void Assign(std::span<const T> AElements) {
    if (static_cast<int64_t>(AElements.size()) < SeuilAffectation)
      AssignByInsertion(AElements);
    else
      AssignBySortAndDedup(AElements);
  }
  void Clear() { FCount = 0; }

  static void ReassignComparator(TComparaison<T> AComparaison) { TComparateur::Reassign(std::move(AComparaison)); }
  static int32_t Comparer(const T& A, const T& B) { return TComparateur::Comparer(A, B); }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  bool IsEmpty() const { return FCount == 0; }
  const T& GetValue(int32_t N) const { return (*FItems)[conteneurs::PositionVerifiee(N, FCount, FCount)]; }
  const T& operator[](int32_t N) const { return GetValue(N); }
  std::vector<T> Items() const { return std::vector<T>(Donnees(), Donnees() + FCount); }
  std::shared_ptr<const std::vector<T>> _ItemsByRef() {
    if (Capacite() != FCount) Remplacer(std::vector<T>(Donnees(), Donnees() + FCount), FCount);
    if (!FItems) FItems = std::make_shared<std::vector<T>>();
    return FItems;
  }
  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  typename TIterateurFwd::TFin end() const { return {}; }

  bool Contains(const T& X) const {
    int32_t P;
    return FindPos(X, P);
  }
  // Position of X, or False with the position where X would be inserted.
  bool FindPos(const T& X, int32_t& APos) const { return Chercher(X, 0, APos); }

  bool Add(const T& X) {
    if (FCount == 0 || Comparer(Donnees()[FCount - 1], X) < 0) {
      InsererA(FCount, X);
      return true;
    }
    int32_t P;
    if (FindPos(X, P)) return false;
    InsererA(P, X);
    return true;
  }
  void Add(std::span<const T> AElements) { Add(TypeEnsemble(AElements)); }
  void Add(std::initializer_list<T> AElements) { Add(TypeEnsemble(AElements)); }
  int32_t Add(const TypeEnsemble& AAutre) {
    const int32_t LAvant = FCount;
    *this = *this + AAutre;
    return FCount - LAvant;
  }
  bool Remove(const T& X) {
    int32_t P;
    if (!FindPos(X, P)) return false;
    Delete(P);
    return true;
  }
  void Remove(std::span<const T> AElements) { Remove(TypeEnsemble(AElements)); }
  void Remove(std::initializer_list<T> AElements) { Remove(TypeEnsemble(AElements)); }
  int32_t Remove(const TypeEnsemble& AAutre) {
    const int32_t LAvant = FCount;
    *this = *this - AAutre;
    return LAvant - FCount;
  }
  void Intersect(const TypeEnsemble& AAutre) { *this = *this * AAutre; }
  void Intersect(std::span<const T> AElements) { Intersect(TypeEnsemble(AElements)); }
  void Intersect(std::initializer_list<T> AElements) { Intersect(TypeEnsemble(AElements)); }
  T Delete(int32_t APos) {
    const int32_t P = conteneurs::PositionVerifiee(APos, FCount, FCount);
    RendrePrive();
    return conteneurs::RetirerA(Donnees(), P, FCount);
  }

  bool Intersects(const TypeEnsemble& AAutre) const {
    const T* A = Donnees();
    const T* B = AAutre.Donnees();
    int32_t I = 0;
    int32_t J = 0;
    while (I < FCount && J < AAutre.FCount) {
      const int32_t C = Comparer(A[I], B[J]);
      if (C == 0) return true;
      C < 0 ? ++I : ++J;
    }
    return false;
  }
  bool Intersects(std::span<const T> AElements) const {
    return std::any_of(AElements.begin(), AElements.end(), [this](const T& X) { return Contains(X); });
  }
  bool Intersects(std::initializer_list<T> AElements) const { return Intersects(std::span<const T>(AElements.begin(), AElements.size())); }
  // Position by position: the array matches only when given in ascending order.
  bool IsEqual(std::span<const T> AElements) const {
    if (static_cast<size_t>(FCount) != AElements.size()) return false;
    for (int32_t I = 0; I < FCount; ++I)
      if (Comparer(Donnees()[I], AElements[I]) != 0) return false;
    return true;
  }
  bool IsEqual(std::initializer_list<T> AElements) const { return IsEqual(std::span<const T>(AElements.begin(), AElements.size())); }

  friend TypeEnsemble operator+(const TypeEnsemble& A, const TypeEnsemble& B) { return Fusion<true, true, true>(A, B); }
  // Difference: the elements of A absent from B.
  friend TypeEnsemble operator-(const TypeEnsemble& A, const TypeEnsemble& B) {
    if (B.FCount / 8 <= A.FCount) return Fusion<true, false, false>(A, B);
    // Much larger right side: search each element from where the previous one was.
    std::vector<T> R(static_cast<size_t>(A.FCount));
    int32_t N = 0;
    int32_t LDebut = 0;
    for (int32_t I = 0; I < A.FCount; ++I)
      if (!B.ChercherDepuis(A.Donnees()[I], LDebut, LDebut)) R[N++] = A.Donnees()[I];
    return TypeEnsemble(std::move(R), N);
  }
  friend TypeEnsemble operator*(const TypeEnsemble& A, const TypeEnsemble& B) { return Fusion<false, true, false>(A, B); }
  friend bool operator==(const TypeEnsemble& A, const TypeEnsemble& B) {
    return A.IsEqual(std::span<const T>(B.Donnees(), static_cast<size_t>(B.FCount)));
  }
  // Inclusion.
  friend bool operator<=(const TypeEnsemble& A, const TypeEnsemble& B) {
    if (A.FCount > B.FCount) return false;
    int32_t LDebut = 0;
    for (int32_t I = 0; I < A.FCount; ++I)
      if (!B.ChercherDepuis(A.Donnees()[I], LDebut, LDebut)) return false;
    return true;
  }

private:
  TypeEnsemble(std::vector<T> AItems, int32_t ACount) { Remplacer(std::move(AItems), ACount); }

  // Merge of two ascending arrays keeping what is only in A, in both (once), only in B.
  template <bool AGauche, bool ACommun, bool ADroite>
  static TypeEnsemble Fusion(const TypeEnsemble& A, const TypeEnsemble& B) {
    const size_t LPlace = AGauche && ADroite ? static_cast<size_t>(A.FCount) + static_cast<size_t>(B.FCount)
                          : AGauche          ? static_cast<size_t>(A.FCount)
                                             : static_cast<size_t>(std::max(A.FCount, B.FCount));
    TypeEnsemble LResultat;
    LResultat.FItems = std::make_shared<std::vector<T>>(LPlace);
    const T* PA = A.Donnees();
    const T* PB = B.Donnees();
    const int32_t NA = A.FCount;
    const int32_t NB = B.FCount;
    T* PR = LResultat.FItems->data();
    int32_t I = 0, J = 0, N = 0;
    while (I < NA && J < NB) {
      const int32_t C = Comparer(PA[I], PB[J]);
      if (C < 0) {
        if constexpr (AGauche) PR[N++] = PA[I];
        ++I;
      } else if (C > 0) {
        if constexpr (ADroite) PR[N++] = PB[J];
        ++J;
      } else {
        if constexpr (ACommun) PR[N++] = PA[I];
        ++I;
        ++J;
      }
    }
    if constexpr (AGauche)
      while (I < NA) PR[N++] = PA[I++];
    if constexpr (ADroite)
      while (J < NB) PR[N++] = PB[J++];
    LResultat.FCount = N;
    return LResultat;
  }

  T* Donnees() { return FItems ? FItems->data() : nullptr; }
  const T* Donnees() const { return FItems ? FItems->data() : nullptr; }
  void Remplacer(std::vector<T> AItems, int32_t ACount) {
    FItems = std::make_shared<std::vector<T>>(std::move(AItems));
    FCount = ACount;
  }
  void RendrePrive() {
    if (FItems && FItems.use_count() > 1) FItems = std::make_shared<std::vector<T>>(*FItems);
  }

  // The same search, its range first found by steps doubling from ADebut: walking a set
  // in order through another costs a merge when their sizes are close, and a logarithm
  // per element when the other is much larger.
  bool ChercherDepuis(const T& X, int32_t ADebut, int32_t& APos) const {
    const T* D = Donnees();
    int32_t LBas = ADebut;
    int32_t LFin = ADebut;
    for (int32_t LPas = 1; LFin < FCount && Comparer(D[LFin], X) < 0; LPas *= 2) {
      LBas = LFin + 1;
      LFin = LPas > FCount - LFin ? FCount : LFin + LPas;
    }
    return Chercher(X, LBas, APos, std::min(LFin, FCount - 1));
  }
  // Binary search from ADebut; the position of X, or where it would be inserted.
  bool Chercher(const T& X, int32_t ADebut, int32_t& APos, int32_t ADernier = -2) const {
    const T* D = Donnees();
    int32_t LBas = ADebut;
    int32_t LHaut = ADernier == -2 ? FCount - 1 : ADernier;
    while (LBas <= LHaut) {
      const int32_t LMilieu = LBas + (LHaut - LBas) / 2;
      const int32_t C = Comparer(D[LMilieu], X);
      if (C < 0)
        LBas = LMilieu + 1;
      else if (C > 0)
        LHaut = LMilieu - 1;
      else {
        APos = LMilieu;
        return true;
      }
    }
    APos = LBas;
    return false;
  }
  void InsererA(int32_t P, const T& X) {
    if (P < 0 || P > FCount) conteneurs::LeverErreurEtendue();
    T LElement = X;  // X may live in the storage about to move
    if (FCount >= Capacite()) {
      std::vector<T> LNouveaux(static_cast<size_t>(conteneurs::CapaciteApresCroissance(FCount)));
      if (FCount) std::copy_n(Donnees(), FCount, LNouveaux.begin());
      FItems = std::make_shared<std::vector<T>>(std::move(LNouveaux));
    } else {
      RendrePrive();
    }
    T* D = Donnees();
    std::move_backward(D + P, D + FCount, D + FCount + 1);
    D[P] = std::move(LElement);
    ++FCount;
  }
  void AssignByInsertion(std::span<const T> AElements) {
    const TypeEnsemble LGarde = *this;  // AElements may view this set's own storage
    Remplacer(std::vector<T>(AElements.size()), 0);
    for (const T& X : AElements) Add(X);
  }
  void AssignBySortAndDedup(std::span<const T> AElements) {
    std::vector<T> LTries(AElements.begin(), AElements.end());
    const int32_t N = static_cast<int32_t>(LTries.size());
    conteneurs::TrierRapide(LTries.data(), 0, N - 1, &Comparer);
    int32_t LDistincts = N == 0 ? 0 : 1;
    for (int32_t I = 1; I < N; ++I)
      if (Comparer(LTries[LDistincts - 1], LTries[I]) != 0) {
        if (LDistincts != I) LTries[LDistincts] = std::move(LTries[I]);
        ++LDistincts;
      }
    Remplacer(std::move(LTries), LDistincts);
  }

  int32_t FCount = 0;
  TStockage FItems;
};

}  // namespace qv
