// The placement engine of a planning base: the one registered in its extensions, or a
// stand-in that reports no conflict, blocks nothing and counts a teacher the course's whole
// length on each of its weeks.
#pragma once

#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

class TBaseXiQV;

TRef<IMoteurPlacementBase> MoteurPlacement(TBaseXiQV& ABaseXiQV);

}  // namespace qv
