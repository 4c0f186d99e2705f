// The stored form of the planning's deferred communications, which keeps the source
// article by its ident in the table of its source genre, and its instancier.
#pragma once

#include "CommunProduits/tables/TableCP_CommunicationDifferee.h"

namespace qv {

class TZurUriz;

class TZudCommunicationDifferee : public TZudCommunicationDiffereeCP {
  QV_CLASSE(TZudCommunicationDifferee, TZudCommunicationDiffereeCP)
  using TZudCommunicationDiffereeCP::TZudCommunicationDiffereeCP;

protected:
  void SourceDepuisStocke(TRef<IResultat>& AResultat, const TypeZudCommunicationDiffereeCP& AStocke,
                          TypeCommunicationDiffereeCP& AArticle) override;
  void SourceVersStocke(TRef<IResultat>& AResultat, const TypeCommunicationDiffereeCP& AArticle,
                        TypeZudCommunicationDiffereeCP& AStocke) override;
};

class TInstanciateurCommunicationDifferee {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
