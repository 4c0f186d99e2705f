#include "base/stored/ZudTableQV_RessourceNumeriqueKiosque.h"

#include "CommunProduits/tables/TableCP_RessourceNumeriqueKiosque.h"

namespace qv {

TZudXi* TInstanciateurRessourceNumeriqueKiosque::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                           bool ACacheServeurOptimise) {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudRessourceNumeriqueKiosque>(),
                                   &TXiRessourceNumeriqueKiosque::ClasseStatique(), "RESSOURCENUMERIQUEKIOSQUE",
                                   {14, 0, 0, 0}, ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
