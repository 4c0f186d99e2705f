#include "base/stored/ZudTableQV_Entete.h"

#include "base/tables/TableQV_Entete.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

TZudXi* TInstanciateurEntete::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudEntete>(), &TXiEntete::ClasseStatique(), "ENTETE", {10, 0, 0, 0},
                                   ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
