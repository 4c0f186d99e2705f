#include "base/stored/ZudTableQV_Logo.h"

#include "CommunProduits/tables/ZudTableCP_Logo.h"
#include "base/tables/TableQV_Logo.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

TZudXi* TInstanciateurLogo::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudLogoCP>(), &TXiLogo::ClasseStatique(), "LOGO", {2020, 0},
                                   ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
