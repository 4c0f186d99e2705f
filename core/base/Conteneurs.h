// What the system's generic containers (lists, sorted sets, hash maps, mappings) share:
// their exceptions and messages, the growth rule of their storage, positions counted
// from the end, and the comparer each element type has at class level.
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/base/Exceptions.h"

namespace qv {

QV_DECLARER_EXCEPTION(EListError, Exception);
QV_DECLARER_EXCEPTION(EArgumentException, Exception);
QV_DECLARER_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);
QV_DECLARER_EXCEPTION(ENotSupportedException, Exception);

// A comparison giving a negative, zero or positive number.
template <class T>
using TComparaison = std::function<int32_t(const T&, const T&)>;

namespace conteneurs {

[[noreturn]] void LeverErreurEtendue();
[[noreturn]] void LeverArgumentNonValide();
[[noreturn]] void LeverArgumentHorsLimites();
[[noreturn]] void LeverReaffectationDouble();
[[noreturn]] void LeverDoublons();

// Capacity after growing a full storage holding ACount elements.
constexpr int32_t CapaciteApresCroissance(int32_t ACount) { return ACount <= 7 ? 8 : ACount + ACount / 2; }

// APos, negative from the end, as a position from the start (not checked).
constexpr int32_t PositionDepuisDebut(int32_t APos, int32_t ACount) { return APos < 0 ? APos + ACount : APos; }

// APos from the end or the start, checked against 0..ALimite−1.
inline int32_t PositionVerifiee(int32_t APos, int32_t ACount, int32_t ALimite) {
  const int32_t P = PositionDepuisDebut(APos, ACount);
  if (P < 0 || P >= ALimite) LeverErreurEtendue();
  return P;
}

template <class T>
constexpr int32_t Signe(const T& A, const T& B) {
  return (B < A) - (A < B);
}

// Takes the element at P out of the ACount first of AElements: the following ones move
// down and the freed last position is cleared.
template <class T>
T RetirerA(T* AElements, int32_t P, int32_t& ACount) {
  T LElement = std::move(AElements[P]);
  std::move(AElements + P + 1, AElements + ACount, AElements + P);
  --ACount;
  AElements[ACount] = T{};
  return LElement;
}

// Order of two lists: the shorter first, then element by element.
template <class L, class C>
int32_t ComparerSuites(const L& A, const L& B, const C& AComparerElements) {
  if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
  for (int32_t I = 0; I < A.Count(); ++I)
    if (const int32_t R = AComparerElements(A.GetValue(I), B.GetValue(I)); R != 0) return R;
  return 0;
}

// Locale-aware order of strings (the user's locale), as lists and sets of strings use it.
int32_t ComparerChainesLocale(const std::string& A, const std::string& B);

// In-place quicksort with the middle element as pivot (not stable). The scans are bounded
// so that an inconsistent comparison cannot walk outside the range.
template <class T, class C>
void TrierRapide(T* AElements, int32_t AGauche, int32_t ADroite, const C& AComparer) {
  while (AGauche < ADroite) {
    int32_t I = AGauche;
    int32_t J = ADroite;
    const T LPivot = AElements[AGauche + (ADroite - AGauche) / 2];
    while (I <= J) {
      while (I < ADroite && AComparer(AElements[I], LPivot) < 0) ++I;
      while (J > AGauche && AComparer(AElements[J], LPivot) > 0) --J;
      if (I > J) break;
      if (I != J) std::swap(AElements[I], AElements[J]);
      ++I;
      --J;
    }
    // Recursing into the smaller side bounds the depth.
    if (J - AGauche < ADroite - I) {
      if (AGauche < J) TrierRapide(AElements, AGauche, J, AComparer);
      AGauche = I;
    } else {
      if (I < ADroite) TrierRapide(AElements, I, ADroite, AComparer);
      ADroite = J;
    }
  }
}

}  // namespace conteneurs

// The platform's default order of T: object references by address, numbers by value,
// other types by their own operator<, lists by length then elements, plain records by
// their bytes.
template <class T>
int32_t ComparaisonParDefaut(const T& A, const T& B) {
  if constexpr (std::is_pointer_v<T>) {
    return conteneurs::Signe(reinterpret_cast<uintptr_t>(A), reinterpret_cast<uintptr_t>(B));
  } else if constexpr (requires { A < B; }) {
    return conteneurs::Signe(A, B);
  } else if constexpr (requires { A.Count(); A.GetValue(0); }) {
    return conteneurs::ComparerSuites(A, B, [](const auto& X, const auto& Y) { return ComparaisonParDefaut(X, Y); });
  } else {
    static_assert(std::is_trivially_copyable_v<T>, "type sans ordre par défaut : fournir un comparateur");
    const int R = std::memcmp(&A, &B, sizeof(T));
    return (R > 0) - (R < 0);
  }
}

template <class T>
struct TComparerObjetsParRefs {
  static TComparaison<T> Default() { return &ComparaisonParDefaut<T>; }
};

// The comparer of one container kind (AGenre) for T: the default order until
// Reassign replaces it, once. Strings default to the locale order.
template <class AGenre, class T>
class TComparateurDeClasse {
public:
  static int32_t Comparer(const T& A, const T& B) {
    if (FRemplacant) [[unlikely]]
      return (*FRemplacant)(A, B);
    if constexpr (std::is_same_v<T, std::string>)
      return conteneurs::ComparerChainesLocale(A, B);
    else
      return ComparaisonParDefaut(A, B);
  }
  static void Reassign(TComparaison<T> AComparaison) {
    if (FReaffecte) conteneurs::LeverReaffectationDouble();
    FReaffecte = true;
    // Kept for the life of the process, like the class it belongs to.
    FRemplacant = new TComparaison<T>(std::move(AComparaison));
  }

private:
  // Constant-initialised, so that a replacement made by another unit's start-up code is
  // never reset by a later initialisation.
  inline static TComparaison<T>* FRemplacant = nullptr;
  inline static bool FReaffecte = false;
};

}  // namespace qv
