// The common parent of the stored forms of the planning base's parameter sets: a stored
// parameter set that also knows the planning base of its loaded base.
#pragma once

#include <string>

#include "model/basefiles/ZudParametresBase.h"

namespace qv {

class TBaseXiQV;

class TZudParametresBaseQV : public TZudParametresBase {
  QV_CLASSE(TZudParametresBaseQV, TZudParametresBase)
  // Raises EInvalidCast when the loaded base's tables are not a planning base; ABase may be
  // nil (no planning base then).
  TZudParametresBaseQV(TZurUrizTrans* ABase, std::string ANom, TParametresBase* AParametres);

  TBaseXiQV* BaseXiQV() const { return FBaseXiQV; }

private:
  TBaseXiQV* FBaseXiQV = nullptr;
};

}  // namespace qv
