#include "placement/constraints/SupDefContraintePicOccupation_.h"

#include <optional>

#include "placement/product/ContexteEvalCours.h"

namespace qv {

TListeContraintes TMetaContraintePicOccupation::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (R->EstGroupeSalles()) L.Append(Creer<TContraintePicOccupation>(AContexte, *R));
  return L;
}

void TContraintePicOccupation::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille& M = FContexte->GrilleMaster();
  TypeParcoursPlaces P(M.PlageTouchee(ACousinage.FCoordCousin, ACousinage.FDureeCousin, 1));
  while (P.Suivant()) {
    if (!FOccupation) FOccupation = std::make_unique<TCumulParPlace>(M, cAdditiviteInteger);
    FOccupation->AdditionnerCumul(P.Courant(), &ACousinage, ACousinage.FDomaineCousinageMemeJour, 1);
    DeclarerGenantSurPlace(P.Courant(), ACousinage);
  }
}

void TContraintePicOccupation::ContribuerCousinageSynchrone(TCousinage& ACousinage) {
  FOccupationSynchrone.Additionner(ACousinage.FDomaineCousinageMemeJour, 1);
}

void TContraintePicOccupation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  TRessourceEvalueeQV& G = RessourceEvalueeQV(*this);
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  const int32_t S = G.FContenu.NombreSalles;
  const TypeDomaine D0 = ADiagCible.DomaineDiag();
  std::optional<TypeElementDiagnostic> E;
  TypeListe<TypeCardinalDomaine> L;

  auto Emettre = [&]() {
    if (!E) return;
    for (TRessourceEvalueeQV* M : G.SallesReportGroupe()) {
      const TypeDomaine W = X.GetDomaineRessource(M->FDomainePresence - M->FDomaineEtenduPresenceParEcho) * E->Domaine;
      if (W.EstVide()) continue;
      TypeElementDiagnostic C = *E;
      C.Ressource = M;
      C.Domaine = W;
      const int32_t LPosition = ADiagCible.Ajouter(C);
      if (LPosition < 0) continue;
      for (const TypeCardinalDomaine& B : L) ADiagCible.AjouterGenant(LPosition, B.Numero, B.Domaine * W, 1, nullptr);
    }
    E.reset();
  };

  const TypeGrille& M = FContexte->GrilleMaster();
  for (TypeHoraire K = 0; K < FContexte->DureeEvaluee(); ++K) {
    const TypeCoordGrille P{ACoord.Jour, ACoord.Horaire + K};
    FCumulTotalTmp.AssignSaufDetails(FOccupationSynchrone);
    if (P.Horaire > M.FCoordFin.Horaire) break;
    if (FOccupation)
      if (const TCumul* C = FOccupation->GetCumul(P)) FCumulTotalTmp.AdditionnerParCycle(C->CumulParCycle, D0);
    if (FCumulTotalTmp.CumulMax <= S) {
      Emettre();
      L.Clear();
      continue;
    }
    const TypeDomaine W = FCumulTotalTmp.DomaineDepassantSeuil(S, D0);
    if (W.EstVide()) continue;
    if (E && E->Domaine == W) {
      for (const TypeCardinalDomaine& B : GenantsSurDomaine(P, W, true)) L.Append(B);
      continue;
    }
    Emettre();
    if (ADiagCible.AvecInfosDepassement()) {
      TypeIntegerParCycle LDepassements;
      FCumulTotalTmp.DepassementsSeuil(S, D0, LDepassements);
      E = TypeElementDiagnostic::CreatePourRessourceAvecSeuils(_DGroupeSature, &G, W, LDepassements);
    } else {
      E = TypeElementDiagnostic::CreatePourRessource(_DGroupeSature, &G, W);
    }
    L = GenantsSurDomaine(P, W, true);
  }
  Emettre();
}

}  // namespace qv
