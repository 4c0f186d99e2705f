// The roll calls taken for a course, at most one per week.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiCours;

struct TypeAppel {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t Semaine = 0;
  friend bool operator==(const TypeAppel&, const TypeAppel&) = default;
};
QV_ENREGISTREMENT(TypeAppel, Ident, NumeroCours, Semaine)
QV_TABLE_QV_EXTERNE(qv::TypeAppel)

class TXiAppel_Base : public TXiTableQV<TypeAppel> {
  QV_CLASSE(TXiAppel_Base, TXiClientServeur_)
  explicit TXiAppel_Base(TXiCours* ACours);
  // 0 for a week without roll call.
  uint32_t AppelDuCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine) const {
    return NumeroPar(1, 0, &TypeAppel::NumeroCours, ANumeroCours, &TypeAppel::Semaine, ASemaine);
  }
  std::vector<uint32_t> AppelsDuCours(uint32_t ANumeroCours) const { return ListePar(1, 1, &TypeAppel::NumeroCours, ANumeroCours); }
};

class TXiAppel : public TXiAppel_Base {
  QV_CLASSE(TXiAppel, TXiAppel_Base)
  using TXiAppel_Base::TXiAppel_Base;
};

}  // namespace qv
