// The registration of the useful links with the base file: the layout before 2022 for older
// bases, the current one from 2022 on; the table is stored from 2020.0.0.0. Both layouts are
// the interim stored form until the shared tables give theirs.
#pragma once

#include "CommunProduits/tables/TableEnAttente.h"
#include "base/stored/ZudTableQV_EnAttente.h"

namespace qv {

class TZudLienUtileCP : public TZudXiQVEnAttente<TypeArticleEnAttente> {
  QV_CLASSE(TZudLienUtileCP, TZudXiTrans)
  using TZudXiQVEnAttente<TypeArticleEnAttente>::TZudXiQVEnAttente;
};

class TZudLienUtileCPAvantAAM : public TZudLienUtileCP {
  QV_CLASSE(TZudLienUtileCPAvantAAM, TZudLienUtileCP)
  using TZudLienUtileCP::TZudLienUtileCP;
};

class TInstanciateurLienUtile {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
