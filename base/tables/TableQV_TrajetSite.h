// Travel times between two sites, one article per ordered pair; a negative time means that
// none is set.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Site.h"

namespace qv {

struct TypeTrajetSite {
  uint32_t Ident = 0;
  uint32_t NumeroSiteA = 0;
  uint32_t NumeroSiteB = 0;
  int32_t DureeTrajet = 0;
  friend bool operator==(const TypeTrajetSite&, const TypeTrajetSite&) = default;
};
QV_ENREGISTREMENT(TypeTrajetSite, Ident, NumeroSiteA, NumeroSiteB, DureeTrajet)
QV_TABLE_QV_EXTERNE(qv::TypeTrajetSite)

class TXiTrajetSite_Base : public TXiTableQV<TypeTrajetSite> {
  QV_CLASSE(TXiTrajetSite_Base, TXiClientServeur_)
  explicit TXiTrajetSite_Base(TXiSite* ASites);

  TXiSite* Sites() const { return FSites; }
  uint32_t TrajetDe(uint32_t ASiteA, uint32_t ASiteB) const {
    return NumeroPar(1, 0, &TypeTrajetSite::NumeroSiteA, ASiteA, &TypeTrajetSite::NumeroSiteB, ASiteB);
  }
  // The travel times from or to the site, in ascending number.
  std::vector<uint32_t> TrajetsDuSite(uint32_t ASite) const;
  static bool EstDureeDefinie(int32_t ADuree) { return ADuree >= 0; }

private:
  TXiSite* FSites;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
  QV_CLASSE(TXiTrajetSite, TXiTrajetSite_Base)
  explicit TXiTrajetSite(TXiSite* ASites) : TXiTrajetSite_Base(ASites) {}
};

}  // namespace qv
