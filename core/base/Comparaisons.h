// The comparison routines of one shape (A, B, out AResultat): True when A and B differ,
// AResultat −1, 0 or 1, so that field comparers can chain them. Also the total order of
// doubles, and the process-wide hook through which every locale-aware string comparison
// passes once a collation library installs it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/Chaines.h"
#include "core/base/Interface.h"

namespace qv {

inline constexpr uint32_t LOCALE_USER_DEFAULT = 0x400;

// The hook follows the system comparison's conventions: the result is 1 (less), 2 (equal)
// or 3 (greater); AFlags take NORM_IGNORECASE and NORM_IGNORENONSPACE.
struct IIntercepteurCompareString : IInterface {
  QV_INTERFACE("{3C8E2A71-5B0D-4F16-9E47-A2D6C81F0B53}");
  virtual int32_t ComparerParLCID(uint32_t ALcid, uint32_t AFlags, std::string_view A, std::string_view B) = 0;
  virtual int32_t ComparerParNomLocale(std::string_view ALocale, uint32_t AFlags, std::string_view A, std::string_view B) = 0;
};

// Installs the hook (nil uninstalls it).
void InstallerIntercepteurCompareString(TRef<IIntercepteurCompareString> AIntercepteur);
TRef<IIntercepteurCompareString> IntercepteurCompareString();

// The user's locale comparison with AFlags: −1, 0 or 1. Without the hook, letters compare
// without accents and case first, then by accents, then lower case before upper case.
int32_t ComparerSelonLocale(std::string_view A, std::string_view B, uint32_t AFlags);
// The same comparison as if no hook were installed (the hook's own tie-break uses it).
int32_t ComparerSelonLocaleSansIntercepteur(std::string_view A, std::string_view B, uint32_t AFlags);

template <class T>
inline bool ComparerNumeriques(T A, T B, int32_t& AResultat) {
  AResultat = (A > B) - (A < B);
  return AResultat != 0;
}
inline bool ComparerEntiers(int32_t A, int32_t B, int32_t& AResultat) { return ComparerNumeriques(A, B, AResultat); }
inline bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& AResultat) { return ComparerNumeriques(A, B, AResultat); }
inline bool ComparerEntiers64(int64_t A, int64_t B, int32_t& AResultat) { return ComparerNumeriques(A, B, AResultat); }
inline bool ComparerValeursEntieres64(int64_t A, int64_t B, int32_t& AResultat) { return ComparerNumeriques(A, B, AResultat); }
inline bool ComparerBooleens(bool A, bool B, int32_t& AResultat) { return ComparerNumeriques(A, B, AResultat); }
// AResultat is the difference A − B.
inline bool ComparerOctets(uint8_t A, uint8_t B, int32_t& AResultat) {
  AResultat = static_cast<int32_t>(A) - static_cast<int32_t>(B);
  return AResultat != 0;
}
inline bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int32_t& AResultat) {
  const int R = ALongueur ? std::memcmp(A, B, ALongueur) : 0;
  AResultat = (R > 0) - (R < 0);
  return AResultat != 0;
}
bool ComparerChaines(std::string_view A, std::string_view B, int32_t& AResultat);
bool ComparerChainesSansCasse(std::string_view A, std::string_view B, int32_t& AResultat);
int32_t ComparerChainesSansCasseNiAccents(std::string_view A, std::string_view B);
// A pair in which one value is NaN gives 1.
bool ComparerDoubles(double A, double B, int32_t& AResultat);

inline uint64_t DoubleEnBits(double A) { return std::bit_cast<uint64_t>(A); }
inline double BitsEnDouble(uint64_t A) { return std::bit_cast<double>(A); }
// Negative NaN < −∞ < finite values (+0 = −0) < +∞ < positive NaN; NaNs by their bits.
int32_t ComparerDoublesOrdreTotal(uint64_t A, uint64_t B);
inline bool DoublesEgaux(double A, double B) { return ComparerDoublesOrdreTotal(DoubleEnBits(A), DoubleEnBits(B)) == 0; }
inline bool DoublesDifferents(double A, double B) { return !DoublesEgaux(A, B); }
inline bool ComparerDoublesTotal(double A, double B, int32_t& AResultat) {
  AResultat = ComparerDoublesOrdreTotal(DoubleEnBits(A), DoubleEnBits(B));
  return AResultat != 0;
}

using TypeCoefficient = double;
bool CoefficientEstDefini(TypeCoefficient ACoefficient);
inline bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B) { return DoublesEgaux(A, B); }

}  // namespace qv
