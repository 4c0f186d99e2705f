#include "placement/core/ContrainteSeuilStd.h"

namespace qv {

TContrainteSeuilStd::TContrainteSeuilStd(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                         bool AContrainteMemeJour, TypeAdditiviteContrib AAdditivite)
    : TContrainteCousins(AContexte, ARessource, AContrainteMemeJour),
      FCumulParPlace(std::make_unique<TCumulParPlace>(AContexte.GrilleEval(), AAdditivite)) {}

void TContrainteSeuilStd::AfterConstruction() {
  TContrainteCousins::AfterConstruction();
  FSeuil = Seuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !GrilleContribution(ACousinage).EstVide();
}

TypeGrille TContrainteSeuilStd::GrilleContribution(const TCousinage& ACousinage) const {
  const TypeGrille& G = FContexte->GrilleEval();
  const TypeJour J = ACousinage.FCoordCousin.Jour;
  if (!G.ContientJour(J)) return TypeGrille::CreateVide();
  return TypeGrille::Create({J, G.FCoordDebut.Horaire}, {J, G.FCoordFin.Horaire});
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage& ACousinage) {
  TypeParcoursPlaces P(GrilleContribution(ACousinage));
  while (P.Suivant()) {
    const TypeDomaine D = DeclarerGenantSurPlace(P.Courant(), ACousinage);
    if (!D.EstVide()) CumulerContribution(P.Courant(), D, ACousinage);
  }
}

void TContrainteSeuilStd::CumulerContribution(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                              TCousinage& ACousinage) {
  FCumulParPlace->AdditionnerCumul(ACoord, &ACousinage, ADomaine, Contribution(ACousinage));
}

void TContrainteSeuilStd::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* LCumul = FCumulParPlace->GetCumul(ACoord);
  if (!LCumul) return;
  const TypeDomaine D = ADiagCible.DomaineDiag() * LCumul->Domaine;
  if (D.EstVide()) return;
  const TypeDomaine E = LCumul->DomaineDepassantSeuil(FSeuil, D);
  if (E.EstVide()) return;
  int32_t R;
  if (ADiagCible.AvecInfosDepassement()) {
    TypeIntegerParCycle LDepassements;
    LCumul->DepassementsSeuil(FSeuil, E, LDepassements);
    R = ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourRessourceAvecSeuils(Symptome(), FRessource, E, LDepassements));
  } else {
    R = ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourRessource(Symptome(), FRessource, E));
  }
  // Every contributor is named, also those of weeks under the threshold.
  for (const TDetailCumul* X = LCumul->RefPremierDetail; X; X = X->FDetailSuivant)
    ADiagCible.AjouterGenant(R, X->Cousinage->FNumeroCousin, X->Domaine, X->Contrib, X->Cousinage->FRessourceCousine);
}

}  // namespace qv
