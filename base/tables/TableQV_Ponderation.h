// Weightings: ratios Numerateur / Denominateur that courses point to. Two indexes order them
// by value, so that 1/2 and 30/60 are found as one weighting; the reference weighting (60/60)
// may be neither modified nor deleted.
#pragma once

#include <cstdint>
#include <functional>

#include "base/tables/TableQV.h"

namespace qv {

struct TypePonderation {
  uint32_t Ident = 0;
  int32_t Numerateur = 0;
  int32_t Denominateur = 0;
  friend bool operator==(const TypePonderation&, const TypePonderation&) = default;
};
QV_ENREGISTREMENT(TypePonderation, Ident, Numerateur, Denominateur)
QV_TABLE_QV_EXTERNE(qv::TypePonderation)

// The value of a weighting; 0 for a denominator 0, which is never divided by.
double ValeurPonderation(const TypePonderation& APonderation);
// The value in thousandths, rounded to the nearest with halves to even, on 64 bits (a value
// near the Integer bounds has more than 32 bits of thousandths).
int64_t ValeurArrondiePonderation(const TypePonderation& APonderation);

class TXiPonderation_Base : public TXiTableQV<TypePonderation> {
  QV_CLASSE(TXiPonderation_Base, TXiClientServeur_)
  TXiPonderation_Base();
};

class TXiPonderation : public TXiPonderation_Base {
  QV_CLASSE(TXiPonderation, TXiPonderation_Base)
  TXiPonderation();

  // Set by the initial articles once the weighting of value 60/60 exists; 0 while unknown.
  uint32_t NumeroPonderationReference = 0;
  TIndexComparaison<TypePonderation>* IndexParValeur = nullptr;
  TIndexComparaison<TypePonderation>* IndexParValeurArrondie = nullptr;

  void InitialiserArticle(TypePonderation& ARecord) const override;
  void Vider() override;
  uint32_t NumeroParDenominateurEtNumerateur(int32_t ADenominateur, int32_t ANumerateur) const {
    return NumeroPar(1, 0, &TypePonderation::Denominateur, ADenominateur, &TypePonderation::Numerateur, ANumerateur);
  }
  using TAutorisationSuppression = std::function<bool(uint32_t ANumero, TXiPonderation& ATable)>;
  // The reference is refused without asking; any other weighting as the caller answers.
  bool PeutSupprimerPonderation(uint32_t ANumero, const TAutorisationSuppression& AAutorisation);
};

}  // namespace qv
