#include "base/stored/ZudTableQV_CommunicationDifferee.h"

#include "base/stored/ReferencesParGenre.h"
#include "base/tables/TableQV_CommunicationDifferee.h"
#include "core/base/vocabulary/Messagerie.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

// A communication always has a source: 0 is reported like a missing article.
void TZudCommunicationDifferee::SourceDepuisStocke(TRef<IResultat>& AResultat,
                                                   const TypeZudCommunicationDiffereeCP& AStocke,
                                                   TypeCommunicationDiffereeCP& AArticle) {
  AArticle.NumeroSourceCommunication =
      NumeroDepuisIdentParGenre(*this, InfoType<TypeGenreSourceCommDifferee>(), AStocke.GenreSourceCommunication,
                                AStocke.IdentSourceCommunication, true, AResultat);
}

void TZudCommunicationDifferee::SourceVersStocke(TRef<IResultat>& AResultat,
                                                 const TypeCommunicationDiffereeCP& AArticle,
                                                 TypeZudCommunicationDiffereeCP& AStocke) {
  AStocke.IdentSourceCommunication =
      IdentDepuisNumeroParGenre(*this, InfoType<TypeGenreSourceCommDifferee>(), AArticle.GenreSourceCommunication,
                                AArticle.NumeroSourceCommunication, true, AResultat);
}

TZudXi* TInstanciateurCommunicationDifferee::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                        bool ACacheServeurOptimise) {
  return AZurUriz.EnregistrerTable(ClasseZudXi<TZudCommunicationDifferee>(),
                                   &TXiCommunicationDifferee::ClasseStatique(), "COMMUNICATIONDIFFEREE", {23, 0, 0, 0},
                                   ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
