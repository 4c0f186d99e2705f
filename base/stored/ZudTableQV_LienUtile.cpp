#include "base/stored/ZudTableQV_LienUtile.h"

#include "CommunProduits/tables/TableCP_LienUtile.h"

namespace qv {

TZudXi* TInstanciateurLienUtile::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  const TClasseZudXi LClasse = AZurUriz.VersionBase() < TypeVersion::Create({2022}) ? ClasseZudXi<TZudLienUtileCPAvantAAM>()
                                                                                     : ClasseZudXi<TZudLienUtileCP>();
  return AZurUriz.EnregistrerTable(LClasse, &TXiLienUtile::ClasseStatique(), "LIENUTILE", {2020, 0, 0, 0}, ATailleMoyenne,
                                   ACacheServeurOptimise, false);
}

}  // namespace qv
