#include "base/stored/ZudTableQV_ClientsRestOAuth2.h"

#include "base/stored/ReferencesParGenre.h"
#include "base/tables/TableQV_ClientsRestOauth2.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

// Every author genre keeps its owner both ways, so that a token still belongs to its
// person after the base is saved and read again; a client without owner stays without.
void TZudClientsRestOAuth2::UtilisateurDepuisStocke(TRef<IResultat>& AResultat,
                                                    const TypeZudClientsRestOAuth2CP& AStocke,
                                                    TypeClientsRestOAuth2CP& AArticle) {
  AArticle.NumeroUtilisateur =
      NumeroDepuisIdentParGenre(*this, InfoType<TypeGenreIndividuAuteur>(), AStocke._GenreUtilisateur,
                                AStocke.IdentUtilisateur, false, AResultat);
}

void TZudClientsRestOAuth2::UtilisateurVersStocke(TRef<IResultat>& AResultat, const TypeClientsRestOAuth2CP& AArticle,
                                                  TypeZudClientsRestOAuth2CP& AStocke) {
  AStocke.IdentUtilisateur =
      IdentDepuisNumeroParGenre(*this, InfoType<TypeGenreIndividuAuteur>(), AArticle._GenreUtilisateur,
                                AArticle.NumeroUtilisateur, false, AResultat);
}

TZudXi* TInstanciateurClientsRestOAuth2::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                    bool ACacheServeurOptimise) {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudClientsRestOAuth2>(), &TXiClientsRestOauth2::ClasseStatique(),
                                   "CLIENTSRESTOAUTH2", {14, 0, 0, 0}, ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
