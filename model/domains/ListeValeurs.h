// Small list and sorted-set records of plain values, with the growth rule, the position
// checks and the messages of the program's generic containers: lists of intervals, of
// extended marks, sets of sessions and of administered items are built on them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

inline constexpr const char* KMessageErreurEtendue = "Erreur de vérification d'étendue";

template <class T>
class TListeValeurs {
public:
  using TypeMethodeComparaisonListe = std::function<int(const T&, const T&)>;

  TListeValeurs() = default;
  explicit TListeValeurs(std::span<const T> AListe) { Assign(AListe); }

  void Assign(std::span<const T> AListe) {
    FCount = 0;
    FItems.clear();
    Append(AListe);
  }
  void Append(const T& X) {
    if (FCount == static_cast<int32_t>(FItems.size())) FItems.resize(FCount < 8 ? 8 : FCount + FCount / 2);
    FItems[FCount++] = X;
  }
  void Append(std::span<const T> AListe) {
    for (const T& X : AListe) Append(X);
  }
  void Clear() { FCount = 0; }
  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return static_cast<int32_t>(FItems.size()); }
  std::vector<T> Items() const { return std::vector<T>(FItems.begin(), FItems.begin() + FCount); }
  std::span<const T> Vue() const { return std::span<const T>(FItems.data(), FCount); }
  const T& operator[](int32_t APosition) const { return FItems[Position(APosition)]; }
  T& operator[](int32_t APosition) { return FItems[Position(APosition)]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.begin() + FCount; }
  // Sorts with AComp, or with operator< when it is empty.
  void SortInPlace(const TypeMethodeComparaisonListe& AComp = {}) {
    if (FCount < 2) return;
    if constexpr (requires(const T& A) { A < A; }) {
      if (!AComp) {
        std::sort(FItems.begin(), FItems.begin() + FCount);
        return;
      }
    }
    if (AComp) std::sort(FItems.begin(), FItems.begin() + FCount, [&AComp](const T& A, const T& B) { return AComp(A, B) < 0; });
  }

private:
  size_t Position(int32_t APosition) const {
    if (APosition < 0) APosition += FCount;
    if (APosition < 0 || APosition >= FCount) throw ERangeError(KMessageErreurEtendue);
    return static_cast<size_t>(APosition);
  }

  int32_t FCount = 0;
  std::vector<T> FItems;
};

// Values kept in ascending order (operator<) without duplicates.
template <class T>
class TEnsembleTrie {
public:
  TEnsembleTrie() = default;
  explicit TEnsembleTrie(std::span<const T> AElements) { Assign(AElements); }

  void Assign(std::span<const T> AElements) {
    FItems.clear();
    FItems.reserve(AElements.size());
    for (const T& X : AElements) Add(X);
  }
  void Clear() { FItems.clear(); }
  bool Add(const T& X) {
    if (FItems.empty() || FItems.back() < X) {
      FItems.push_back(X);
      return true;
    }
    int32_t LPosition;
    if (Dichotomy(X, LPosition, 0)) return false;
    FItems.insert(FItems.begin() + LPosition, X);
    return true;
  }
  bool Remove(const T& X) {
    int32_t LPosition;
    if (!Dichotomy(X, LPosition, 0)) return false;
    FItems.erase(FItems.begin() + LPosition);
    return true;
  }
  bool Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
    int32_t LBas = ABorneInf, LHaut = Count() - 1;
    while (LBas <= LHaut) {
      const int32_t LMilieu = (LBas + LHaut) / 2;
      if (FItems[LMilieu] < X) {
        LBas = LMilieu + 1;
      } else if (FItems[LMilieu] == X) {
        AOuInserer = LMilieu;
        return true;
      } else {
        LHaut = LMilieu - 1;
      }
    }
    AOuInserer = LBas;
    return false;
  }
  bool Contains(const T& X) const {
    int32_t LPosition;
    return Dichotomy(X, LPosition, 0);
  }
  bool IsEqual(std::span<const T> AListe) const { return std::equal(FItems.begin(), FItems.end(), AListe.begin(), AListe.end()); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const std::vector<T>& Items() const { return FItems; }
  const T& operator[](int32_t APosition) const {
    if (APosition < 0) APosition += Count();
    if (APosition < 0 || APosition >= Count()) throw ERangeError(KMessageErreurEtendue);
    return FItems[static_cast<size_t>(APosition)];
  }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<T> FItems;
};

}  // namespace qv
