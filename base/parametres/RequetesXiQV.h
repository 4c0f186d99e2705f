// The parent of the planning base's query objects: it holds the tables and parameter sets
// handed to its constructor, which its subclasses read.
#pragma once

#include "model/records/RequetesXi.h"

namespace qv {

class TParametresLibelleHeure;
class TParametresTemps;

class TRequetesXiQV : public TRequetesXi {
  QV_CLASSE(TRequetesXiQV, TRequetesXi)
};

// What the display queries read of the grid's texts.
class TRequetesVisuLibelleHeure : public TRequetesXiQV {
  QV_CLASSE(TRequetesVisuLibelleHeure, TRequetesXiQV)
  TRequetesVisuLibelleHeure(TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametresLibelleHeure)
      : FParametresTemps(AParametresTemps), FParametresLibelleHeure(AParametresLibelleHeure) {}

  TParametresTemps* ParametresTemps() const { return FParametresTemps; }
  TParametresLibelleHeure* ParametresLibelleHeure() const { return FParametresLibelleHeure; }

private:
  TParametresTemps* FParametresTemps;                // not owned
  TParametresLibelleHeure* FParametresLibelleHeure;  // not owned
};

}  // namespace qv
