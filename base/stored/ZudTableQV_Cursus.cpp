#include "base/stored/ZudTableQV_Cursus.h"

#include "base/tables/TableQV_CopieUtilisateur.h"

namespace qv {

namespace {
using F = TFabriqueReglesZudQV<TypeZudCursus, TypeCursus>;
const auto KRegles = F::Liste(F::Copie(&TypeZudCursus::Ident, &TypeCursus::Ident),
                              F::Copie(&TypeZudCursus::Libelle, &TypeCursus::Libelle),
                              F::Copie(&TypeZudCursus::Code, &TypeCursus::Code),
                              F::Reference<TXiCopieUtilisateur>(&TypeZudCursus::IdentProprietaire,
                                                                &TypeCursus::Proprietaire, F::Charge::Tolerante,
                                                                F::Sauve::Optionnelle));
}  // namespace

void TZudCursus::ZudVersArticle(TRef<IResultat>& AResultat, const TypeZudCursus& AStocke, TypeCursus& AArticle) {
  Charger(KRegles, AResultat, AStocke, AArticle);
}

void TZudCursus::ArticleVersZud(TRef<IResultat>& AResultat, const TypeCursus& AArticle, TypeZudCursus& AStocke) {
  Sauver(KRegles, AResultat, AArticle, AStocke);
}

const TypeDescriptionZudQV& TInstanciateurCursus::Description() {
  static const TypeDescriptionZudQV L =
      DescriptionZudQV("CURSUS", &TXiCursus::ClasseStatique(), {}, ClasseZudXi<TZudCursus>());
  return L;
}

}  // namespace qv
