#include "placement/product/ZudParametresBaseQV.h"

#include "base/planning/BaseXiQV.h"
#include "core/serialisation/Tableau.h"

namespace qv {

TZudParametresBaseQV::TZudParametresBaseQV(TZurUrizTrans* ABase, std::string ANom, TParametresBase* AParametres)
    : TZudParametresBase(ABase, std::move(ANom), AParametres) {
  TBaseXi* LBaseXi = ABase ? ABase->BaseXi() : nullptr;
  if (!LBaseXi) return;
  FBaseXiQV = dynamic_cast<TBaseXiQV*>(LBaseXi);
  if (!FBaseXiQV) throw EInvalidCast("Transtypage de classe incorrect");
}

}  // namespace qv
