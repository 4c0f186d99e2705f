#include "base/tables/TableQV_Ponderation.h"

#include <cmath>

#include "core/base/Comparaisons.h"

QV_TABLE_QV_INSTANCE(qv::TypePonderation)

namespace qv {

using T = TypePonderation;

double ValeurPonderation(const T& APonderation) {
  if (APonderation.Denominateur == 0) return 0.0;
  return static_cast<double>(APonderation.Numerateur) / static_cast<double>(APonderation.Denominateur);
}

// The default rounding mode of the floating-point unit rounds halves to even.
int64_t ValeurArrondiePonderation(const T& APonderation) {
  return static_cast<int64_t>(std::nearbyint(ValeurPonderation(APonderation) * 1000.0));
}

TXiPonderation_Base::TXiPonderation_Base() { DeclarerIndex({IndexUnique<T>({"Denominateur", "Numerateur"})}); }

TXiPonderation::TXiPonderation() {
  DeclarerIndex({IndexParComparaison<T>(false,
                                        [](const T& A, const T& B) {
                                          return ComparerDoublesOrdreTotal(DoubleEnBits(ValeurPonderation(A)),
                                                                           DoubleEnBits(ValeurPonderation(B)));
                                        }),
                 IndexParComparaison<T>(false, [](const T& A, const T& B) {
                   const int64_t LA = ValeurArrondiePonderation(A), LB = ValeurArrondiePonderation(B);
                   return (LA > LB) - (LA < LB);
                 })});
  IndexParValeur = &Index(2);
  IndexParValeurArrondie = &Index(3);
  DeclarerRegles(TRegleArticle::ArticleProtege([this] { return NumeroPonderationReference; }),
                 TRegleArticle::ArticleProtege([this] { return NumeroPonderationReference; }));
}

void TXiPonderation::InitialiserArticle(T& ARecord) const {
  TXiPonderation_Base::InitialiserArticle(ARecord);
  ARecord.Numerateur = 1;
  ARecord.Denominateur = 1;
}

void TXiPonderation::Vider() {
  TXiPonderation_Base::Vider();
  NumeroPonderationReference = 0;
}

bool TXiPonderation::PeutSupprimerPonderation(uint32_t ANumero, const TAutorisationSuppression& AAutorisation) {
  if (NumeroPonderationReference != 0 && ANumero == NumeroPonderationReference) return false;
  return AAutorisation ? AAutorisation(ANumero, *this) : true;
}

}  // namespace qv
