#include "CommunProduits/tables/TableCP_ClientsRestOAuth2.h"

#include "model/records/ZudDonnee.h"

namespace qv {

template class TXiClientServeur<TypeClientsRestOAuth2CP>;

using T = TypeClientsRestOAuth2CP;
using TZud = TypeZudClientsRestOAuth2CP;

TXiClientsRestOAuth2CP::TXiClientsRestOAuth2CP() { CreerIndex(false, {"_GenreUtilisateur", "NumeroUtilisateur"}); }

namespace {
bool ClientRestSupporte(TypeClientRest AClient) {
  return AClient != crSupprime01 && AClient != crSupprime02 && AClient <= crClientNextCloud;
}

template <class A, class B>
void CopierSaufUtilisateur(const A& ASource, B& ADestination) {
  ADestination.Ident = ASource.Ident;
  ADestination._GenreUtilisateur = ASource._GenreUtilisateur;
  ADestination.TypeClientRest = ASource.TypeClientRest;
  ADestination.AccessToken = ASource.AccessToken;
  ADestination.FinValiditeAccessToken = ASource.FinValiditeAccessToken;
  ADestination.RefreshToken = ASource.RefreshToken;
}
}  // namespace

void TZudClientsRestOAuth2CP::StockeVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle, uint8_t) {
  if (!ClientRestSupporte(AStocke.TypeClientRest)) {
    TRef<IResultat> LAbandon(static_cast<IAbandonLectureArticle*>(Creer<TErreurAbandonLectureArticle>()));
    LAbandon->AjouterResultat(NouvelleErreur("Cloud plus supporté"));
    AResultat = LAbandon;
    return;
  }
  UtilisateurDepuisStocke(AResultat, AStocke, AArticle);
  CopierSaufUtilisateur(AStocke, AArticle);
}

void TZudClientsRestOAuth2CP::ArticleVersStocke(TRef<IResultat>& AResultat, const T& AArticle, TZud& AStocke, uint8_t,
                                                uint32_t) {
  AStocke = TZud{};
  UtilisateurVersStocke(AResultat, AArticle, AStocke);
  CopierSaufUtilisateur(AArticle, AStocke);
}

}  // namespace qv
