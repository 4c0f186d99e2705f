// What is asked about a calendar as a whole: how many periods it has, which, and whether two
// calendars are cut into the same weeks.
#pragma once

#include <cstdint>
#include <vector>

#include "base/parametres/RequetesXiQV.h"

namespace qv {

class TXiCalendrier;
class TXiPeriode;

class TRequetesCalendrier : public TRequetesXiQV {
  QV_CLASSE(TRequetesCalendrier, TRequetesXiQV)
  TRequetesCalendrier(TXiCalendrier* ATableCalendrier, TXiPeriode* ATablePeriode)
      : FTableCalendrier(ATableCalendrier), FTablePeriode(ATablePeriode) {}

  // The calendar's periods; without AToutes, only those that cover at least one week.
  uint32_t NombrePeriodes(uint32_t ANumeroCalendrier, bool AToutes) const;
  // Ascending numbers.
  std::vector<uint32_t> PeriodesDuCalendrier(uint32_t ANumeroCalendrier) const;
  // True when both calendars have as many periods and each period of the first has, at
  // its order in the second, a period of the same weeks. Labels, colours, typologies and
  // days are not compared.
  bool MemesPeriodes(uint32_t ANumeroCalendrier1, uint32_t ANumeroCalendrier2) const;

  TXiCalendrier* TableCalendrier() const { return FTableCalendrier; }
  TXiPeriode* TablePeriode() const { return FTablePeriode; }

private:
  TXiCalendrier* FTableCalendrier;  // not owned
  TXiPeriode* FTablePeriode;        // not owned
};

}  // namespace qv
