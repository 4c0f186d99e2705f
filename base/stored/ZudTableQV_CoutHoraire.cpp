#include "base/stored/ZudTableQV_CoutHoraire.h"

namespace qv {

namespace {
using F = TFabriqueReglesZudQV<TypeZudCoutHoraire, TypeCoutHoraire>;
const auto KRegles = F::Liste(F::Copie(&TypeZudCoutHoraire::Ident, &TypeCoutHoraire::Ident),
                              F::Copie(&TypeZudCoutHoraire::Genre, &TypeCoutHoraire::Genre),
                              F::Copie(&TypeZudCoutHoraire::Libelle, &TypeCoutHoraire::Libelle),
                              F::Copie(&TypeZudCoutHoraire::Valeur, &TypeCoutHoraire::Valeur));
}  // namespace

void TZudCoutHoraire::ZudVersArticle(TRef<IResultat>& AResultat, const TypeZudCoutHoraire& AStocke,
                                     TypeCoutHoraire& AArticle) {
  Charger(KRegles, AResultat, AStocke, AArticle);
}

void TZudCoutHoraire::ArticleVersZud(TRef<IResultat>& AResultat, const TypeCoutHoraire& AArticle,
                                     TypeZudCoutHoraire& AStocke) {
  Sauver(KRegles, AResultat, AArticle, AStocke);
}

const TypeDescriptionZudQV& TInstanciateurCoutHoraire::Description() {
  static const TypeDescriptionZudQV L = DescriptionZudQV("COUTHORAIRE", &TXiCoutHoraire::ClasseStatique(),
                                                         {10, 0, 0, 0}, ClasseZudXi<TZudCoutHoraire>());
  return L;
}

}  // namespace qv
