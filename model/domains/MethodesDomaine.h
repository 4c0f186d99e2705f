// Operations on week domains that the placement engine and the calendars share: cutting a
// range of cycles out of a domain, keeping its first cycles, and the cycles whose per-cycle
// counter exceeds a threshold.
#pragma once

#include <cstdint>

#include "model/domains/Domaine.h"

namespace qv {

class TMethodesDomaine {
public:
  TMethodesDomaine() = delete;
  // Nothing when AFin < ADebut.
  static void SupprimerLesCycles(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
  // The first ANombreCycles cycles in ascending order (all of them when there are fewer;
  // empty when ANombreCycles <= 0).
  static TypeDomaine PremiersCycles(const TypeDomaine& ADomaine, int32_t ANombreCycles);
};

class TMethodesIntegerParCycle {
public:
  TMethodesIntegerParCycle() = delete;
  // The cycles of ADomaine (among 1..62) whose value is strictly greater than ASeuil.
  static TypeDomaine DomaineDepassantSeuil(const TypeIntegerParCycle& AValeurs, int32_t ASeuil, const TypeDomaine& ADomaine);
};

}  // namespace qv
