// The stored form of the planning's REST OAuth2 clients, which keeps each client's owner
// by its ident in the table of its author genre, and its instancier.
#pragma once

#include "CommunProduits/tables/TableCP_ClientsRestOAuth2.h"

namespace qv {

class TZurUriz;

class TZudClientsRestOAuth2 : public TZudClientsRestOAuth2CP {
  QV_CLASSE(TZudClientsRestOAuth2, TZudClientsRestOAuth2CP)
  using TZudClientsRestOAuth2CP::TZudClientsRestOAuth2CP;

protected:
  void UtilisateurDepuisStocke(TRef<IResultat>& AResultat, const TypeZudClientsRestOAuth2CP& AStocke,
                               TypeClientsRestOAuth2CP& AArticle) override;
  void UtilisateurVersStocke(TRef<IResultat>& AResultat, const TypeClientsRestOAuth2CP& AArticle,
                             TypeZudClientsRestOAuth2CP& AStocke) override;
};

class TInstanciateurClientsRestOAuth2 {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
