#include "placement/constraints/SupDefContrainteValeurPlace_.h"

#include "base/planning/BaseXiQV.h"
#include "placement/product/ContexteEvalCours.h"
#include "placement/product/DiagnosticPlaceQV.h"
#include "placement/product/EvalRess.h"

namespace qv {

TListeContraintes TMetaContrainteValeurPlace::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  TContexteEvalCours& X = ContexteEvalCours(AContexte);
  if (!X.EvaluerValeursPlaces()) return L;
  for (TRessourceEvalueeQV* R : X.RessourcesEvaluees()) {
    const TypeGenreRessource G = R->FContenu.Genre;
    if (G == Professeur || G == TypeGenreRessource::Classe || G == TD || G == Option) L.Append(Creer<TContrainteValeurPlace>(AContexte, *R));
  }
  return L;
}

TContrainteValeurPlace::TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee& ARessource)
    : TContrainteCousins(AContexte, ARessource, false) {
  TContexteEvalCours& X = ContexteEvalCours(AContexte);
  TBaseXiQV& B = X.BaseXi();
  const TRessourceEvalueeQV& R = static_cast<const TRessourceEvalueeQV&>(ARessource);
  FEvalRess.reset(Creer<TEvalRess>(*B.FParametresTemps, *B.FParametresDemiPension));
  FEvalRess->Initialiser(R.FContenu.Genre);
  const auto& LDisponibilites = SourcesEnAttente(B).DisponibilitesRessources;
  for (int32_t I : DisponibilitesRessourceSurDomaine(B, R.FNumero, X.DomaineEvalue())) {
    const TypeDisponibiliteRessourceEnAttente& L = LDisponibilites[static_cast<size_t>(I)];
    if (L.Genre != GRDisponibilite) continue;
    const TypeDomaine D = L.DomaineDisponibilite * X.DomaineEvalue();
    if (!D.EstVide()) FEvalRess->AjouterIndisponibilite(L.PlaceDebut, L.PlaceFin, D);
  }
}

TContrainteValeurPlace::~TContrainteValeurPlace() = default;

void TContrainteValeurPlace::ContribuerCousinageFixe(TCousinage& ACousinage) {
  FEvalRess->AjouterCousin(FContexte->ContexteMaster().CoordEnPlace(ACousinage.FCoordCousin), ACousinage.FDureeCousin,
                           ACousinage.FDomaineCousinageTousJours);
}

void TContrainteValeurPlace::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {
  auto* V = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur);
  if (!FEvalRess || !V) return;
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  const int32_t P = X.ContexteMaster().CoordEnPlace(ACoord);
  const TypePonderationsCalculateur& LPonderations = X.ContexteMasterQV().PonderationsCalculateur;
  TypeIntegerParCycle LValeurs = {};
  for (int W : X.DomaineEvalue().ToDynArray())
    LValeurs[W - 1] = FEvalRess->ValeurDeLaPlace(P, W, X.DureeEvaluee(), LPonderations);
  V->AjouterValeurs(LValeurs, GVP_AncienneValeurEvalRess, X.DomaineEvalue());
}

}  // namespace qv
