#include "core/base/Comparaisons.h"

#include <unicode/uchar.h>

#include <cmath>

#include "core/base/Utf16.h"

namespace qv {
namespace {

TRef<IIntercepteurCompareString>& Intercepteur() {
  static TRef<IIntercepteurCompareString> LIntercepteur;
  return LIntercepteur;
}

int32_t Signe(int A) { return (A > 0) - (A < 0); }

int32_t ComparerCodes(const std::u16string& A, const std::u16string& B) { return Signe(A.compare(B)); }

// Lower case before upper case at the first letter where only the case differs.
int32_t ComparerCasse(const std::u16string& A, const std::u16string& B) {
  for (size_t I = 0; I < A.size() && I < B.size(); ++I) {
    const bool LMajA = u_isupper(A[I]);
    const bool LMajB = u_isupper(B[I]);
    if (LMajA != LMajB) return LMajA ? 1 : -1;
  }
  return ComparerCodes(A, B);
}

int32_t ComparerSansIntercepteur(std::string_view A, std::string_view B, uint32_t AFlags) {
  const std::u16string LPrimaireA = EnUtf16(NormaliserPourComparaison(A, NORM_IGNORECASE | NORM_IGNORENONSPACE, false));
  const std::u16string LPrimaireB = EnUtf16(NormaliserPourComparaison(B, NORM_IGNORECASE | NORM_IGNORENONSPACE, false));
  if (const int32_t R = ComparerCodes(LPrimaireA, LPrimaireB); R != 0 || (AFlags & NORM_IGNORENONSPACE)) return R;
  const std::u16string LSecondaireA = EnUtf16(EnMinuscules(A));
  const std::u16string LSecondaireB = EnUtf16(EnMinuscules(B));
  if (const int32_t R = ComparerCodes(LSecondaireA, LSecondaireB); R != 0 || (AFlags & NORM_IGNORECASE)) return R;
  return ComparerCasse(EnUtf16(A), EnUtf16(B));
}

enum TypeClasseDouble { cdNaNNegatif, cdMoinsInfini, cdFini, cdPlusInfini, cdNaNPositif };

TypeClasseDouble Classe(uint64_t ABits) {
  const double D = BitsEnDouble(ABits);
  const bool LNegatif = ABits >> 63;
  if (std::isnan(D)) return LNegatif ? cdNaNNegatif : cdNaNPositif;
  if (std::isinf(D)) return LNegatif ? cdMoinsInfini : cdPlusInfini;
  return cdFini;
}

}  // namespace

void InstallerIntercepteurCompareString(TRef<IIntercepteurCompareString> AIntercepteur) {
  Intercepteur() = std::move(AIntercepteur);
}

TRef<IIntercepteurCompareString> IntercepteurCompareString() { return Intercepteur(); }

int32_t ComparerSelonLocale(std::string_view A, std::string_view B, uint32_t AFlags) {
  if (const TRef<IIntercepteurCompareString> I = Intercepteur())
    return I->ComparerParLCID(LOCALE_USER_DEFAULT, AFlags, A, B) - 2;
  return ComparerSansIntercepteur(A, B, AFlags);
}

int32_t ComparerSelonLocaleSansIntercepteur(std::string_view A, std::string_view B, uint32_t AFlags) {
  return ComparerSansIntercepteur(A, B, AFlags);
}

bool ComparerChaines(std::string_view A, std::string_view B, int32_t& AResultat) {
  AResultat = ComparerSelonLocale(A, B, 0);
  return AResultat != 0;
}

bool ComparerChainesSansCasse(std::string_view A, std::string_view B, int32_t& AResultat) {
  AResultat = ComparerSelonLocale(A, B, NORM_IGNORECASE);
  return AResultat != 0;
}

int32_t ComparerChainesSansCasseNiAccents(std::string_view A, std::string_view B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

bool ComparerDoubles(double A, double B, int32_t& AResultat) {
  AResultat = std::isnan(A) || std::isnan(B) ? 1 : (A > B) - (A < B);
  return AResultat != 0;
}

int32_t ComparerDoublesOrdreTotal(uint64_t A, uint64_t B) {
  if (A == B) return 0;
  const TypeClasseDouble CA = Classe(A);
  const TypeClasseDouble CB = Classe(B);
  if (CA != CB) return CA < CB ? -1 : 1;
  switch (CA) {
    case cdFini: {
      const double DA = BitsEnDouble(A);
      const double DB = BitsEnDouble(B);
      return (DA > DB) - (DA < DB);
    }
    case cdNaNPositif:
      return A < B ? -1 : 1;
    case cdNaNNegatif:
      return A < B ? 1 : -1;
    default:
      return 0;
  }
}

bool CoefficientEstDefini(TypeCoefficient ACoefficient) { return Classe(DoubleEnBits(ACoefficient)) == cdFini; }

}  // namespace qv
