// The registration of the digital kiosk resources with the base file, from 14.0.0.0 on,
// under the interim stored form until the shared tables give theirs.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "base/stored/ZudTableQV_EnAttente.h"

namespace qv {

class TZudRessourceNumeriqueKiosque : public TZudXiQVEnAttente<TypeArticleEnAttente> {
  QV_CLASSE(TZudRessourceNumeriqueKiosque, TZudXiTrans)
  using TZudXiQVEnAttente<TypeArticleEnAttente>::TZudXiQVEnAttente;
};

class TInstanciateurRessourceNumeriqueKiosque {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
