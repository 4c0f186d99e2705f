// The placement engine as the planning base's utilities reach it (IMoteurPlacementBase): the
// diagnostic of a course at its own place by the complete evaluator and the direct blockings
// of the overlap evaluator. What the engine does not answer yet (the subject symptoms, the
// links and the teachers' durations) stays with the stand-in the base had before.
#pragma once

#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

class TBaseXiQV;

// Registers the engine in the base's extensions, over the stand-in it replaces.
void EnregistrerMoteurPlacement(TBaseXiQV& ABaseXi);

}  // namespace qv
