#include "placement/constraints/SupDefContrainteSuperposition_.h"

#include "placement/product/ContexteEvalCours.h"

namespace qv {

TListeContraintes TMetaContrainteSuperposition::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (!R->EstGroupeSalles()) L.Append(Creer<TContrainteSuperpositionCours>(AContexte, *R));
  return L;
}

TypeSymptomes TContrainteSuperpositionCours::SymptomesCousinage(const TCousinage& ACousinage) const {
  const auto& C = static_cast<const TCousinageQV&>(ACousinage);
  TypeSymptomes S;
  switch (C.FContenuCours.Etat) {
    case TypeEtatCours::Impose:
      S = {_DOccupeVerrouille};
      break;
    case TypeEtatCours::TjsPose:
      S = {_DOccupeVerrouilleSouple};
      break;
    default:
      S = {_DOccupe};
  }
  if (C.FCousinProtege) S = S + TypeSymptomes{_DOccupeProtege};
  return S;
}

}  // namespace qv
