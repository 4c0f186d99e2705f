#include "CommunProduits/tables/TableCP_CommunicationDifferee.h"

#include "core/base/Horodatage.h"

namespace qv {

template class TXiClientServeur<TypeCommunicationDiffereeCP>;

using T = TypeCommunicationDiffereeCP;

TXiCommunicationDiffereeCP::TXiCommunicationDiffereeCP()
    : FIndexSource(CreerIndex(false, {"GenreSourceCommunication", "NumeroSourceCommunication"})) {}

std::vector<uint32_t> TXiCommunicationDiffereeCP::ListeADeclencher(int32_t AGenreSource) const {
  T LCle;
  LCle.GenreSourceCommunication = AGenreSource;
  const TDateTime LMaintenant = Maintenant();
  std::vector<uint32_t> L;
  for (uint32_t N : FIndexSource->NumerosDeCle(LCle, 1)) {
    const T& A = ArticleExistant(N);
    if (A.DeclenchementActif && A.EtatTraitement == 0 && A.DateDeclenchement <= LMaintenant) L.push_back(N);
  }
  return L;
}

std::vector<uint32_t> TXiCommunicationDiffereeCP::ListeParSource(uint32_t ANumeroSource, int32_t AGenreSource) const {
  T LCle;
  LCle.GenreSourceCommunication = AGenreSource;
  LCle.NumeroSourceCommunication = ANumeroSource;
  return FIndexSource->NumerosDeCle(LCle, 0);
}

namespace {
template <class A, class B>
void CopierSaufSource(const A& ASource, B& ADestination) {
  ADestination.Ident = ASource.Ident;
  ADestination.GenreSourceCommunication = ASource.GenreSourceCommunication;
  ADestination.GenreCommunication = ASource.GenreCommunication;
  ADestination.Rang = ASource.Rang;
  ADestination.DateDeclenchement = ASource.DateDeclenchement;
  ADestination.NBJoursAvantDateSource = ASource.NBJoursAvantDateSource;
  ADestination.DeclenchementActif = ASource.DeclenchementActif;
  ADestination.EtatTraitement = ASource.EtatTraitement;
}
}  // namespace

void TZudCommunicationDiffereeCP::StockeVersArticle(TRef<IResultat>& AResultat,
                                                    const TypeZudCommunicationDiffereeCP& AStocke, T& AArticle,
                                                    uint8_t) {
  SourceDepuisStocke(AResultat, AStocke, AArticle);
  CopierSaufSource(AStocke, AArticle);
}

void TZudCommunicationDiffereeCP::ArticleVersStocke(TRef<IResultat>& AResultat, const T& AArticle,
                                                    TypeZudCommunicationDiffereeCP& AStocke, uint8_t, uint32_t) {
  SourceVersStocke(AResultat, AArticle, AStocke);
  CopierSaufSource(AArticle, AStocke);
}

}  // namespace qv
