#include "base/stored/ZudXiQV.h"

#include "base/planning/BaseXiQV.h"

namespace qv {

TBaseXiQV* BaseXiQVDe(const TZudXi& AZud) { return dynamic_cast<TBaseXiQV*>(AZud.BaseXi); }

}  // namespace qv
