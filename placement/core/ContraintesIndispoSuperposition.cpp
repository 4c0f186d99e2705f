#include "placement/core/ContraintesIndispoSuperposition.h"

namespace qv {

bool TContrainteIndispo::Appliquer() {
  FIndisposParPlace = std::make_unique<TPlusieursParPlace<int32_t>>(FContexte->GrilleEval());
  FIndispos.clear();
  DeclarerIndispos();
  return !FIndispos.empty();
}

void TContrainteIndispo::AjouterIndispo(const TypeIndispo& AIndispo) {
  const TypeGrille& G = FContexte->GrilleEval();
  TypeCoordGrille LPremiere, LDerniere;
  if (!G.BornesChronologiques(AIndispo.CoordDebut, AIndispo.CoordFin, FContexte->DureeEvaluee(), LPremiere, LDerniere))
    return;
  const auto N = static_cast<int32_t>(FIndispos.size());
  FIndispos.push_back(AIndispo);
  TypeCoordGrille P = LPremiere;
  do {
    FIndisposParPlace->AjouterValeurSurDomaine(P, N, AIndispo.Diag.Domaine);
  } while (G.AvancerCoord(P) && P <= LDerniere);
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TypeDomaine& LDiag = ADiagCible.DomaineDiag();
  if (LDiag.EstVide() || !FIndisposParPlace) return;
  if (FCumul)
    FCumul->Clear();
  else
    FCumul = std::make_unique<TDomaineParSymptomeEtRessource>();
  for (const auto* C = FIndisposParPlace->GetPremiereInfo(ACoord); C; C = C->FInfoSuivante)
    if (C->Concerne(LDiag)) FCumul->AddEltDiag(FIndispos[static_cast<size_t>(C->Valeur)].Diag);
  if (FCumul->Count() == 0) return;
  for (const TDomaineParSymptomeEtRessource::TypeCouple& K : FCumul->Couples()) ADiagCible.Ajouter(FCumul->CoupleToEltDiag(K));
}

void TContrainteSuperposition::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille R =
      FContexte->GrilleEval().PlageTouchee(ACousinage.FCoordCousin, ACousinage.FDureeCousin, FContexte->DureeEvaluee());
  TypeParcoursPlaces P(R);
  while (P.Suivant()) {
    if (DeclarerGenantsDirects())
      FContexte->AjouterGenantDirect(P.Courant(), ACousinage.FNumeroCousin, ACousinage.FDomaineCousinageMemeJour);
    DeclarerGenantSurPlace(P.Courant(), ACousinage);
  }
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TypeDomaine& LDiag = ADiagCible.DomaineDiag();
  if (LDiag.EstVide() || !FGenantsParPlace) return;
  for (const auto* C = FGenantsParPlace->GetPremiereInfo(ACoord); C; C = C->FInfoSuivante) {
    const TCousinage& X = *C->Valeur;
    if (!C->Concerne(LDiag) || X.FDomaineCousinageMemeJour.EstVide()) continue;
    const TypeSymptomes S = SymptomesCousinage(X);
    for (int I = _DAucune; I <= _DBloqueParCoursApres; ++I)
      if (S.Contient(static_cast<TypeSymptome>(I))) ADiagCible.AjouterCousinageMemeJour(static_cast<TypeSymptome>(I), X, 1);
  }
}

}  // namespace qv
