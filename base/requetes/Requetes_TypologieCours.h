// The course typologies with the time parameters, for the queries that need both.
#pragma once

#include "base/parametres/RequetesXiQV.h"

namespace qv {

class TXiTypologieCours;

class TRequetesTypologieCours : public TRequetesXiQV {
  QV_CLASSE(TRequetesTypologieCours, TRequetesXiQV)
  TRequetesTypologieCours(TXiTypologieCours* ATableTypologieCours, TParametresTemps* AParametresTemps)
      : FTableTypologieCours(ATableTypologieCours), FParametresTemps(AParametresTemps) {}
  TXiTypologieCours* TableTypologieCours() const { return FTableTypologieCours; }
  TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
  TXiTypologieCours* FTableTypologieCours;  // not owned
  TParametresTemps* FParametresTemps;       // not owned
};

}  // namespace qv
