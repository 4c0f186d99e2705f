#include "placement/core/RessourceEvaluee.h"

namespace qv {

TypeDomaine TCousinage::GetDomaineCousinage(TypeJour AJour) const {
  if (!FAvecDomaineParJour) return FDomaineCousinageTousJours;
  return AJour >= 0 && AJour < KNbJoursMaxGrille ? FDomaineCousinageParJour[AJour] : TypeDomaine();
}

void TCousinage::SetDomaineCousinageParJour(TypeJour AJour, const TypeDomaine& ADomaine) {
  if (AJour < 0 || AJour >= KNbJoursMaxGrille) return;
  FAvecDomaineParJour = true;
  FDomaineCousinageParJour[AJour] = ADomaine;
}

bool TRessourceEvaluee::DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  if (!ACousinage || !FDependencesCousinage.Contient(ADependance)) return false;
  if (!KDependancesHorsDomaine.Contient(ADependance) && ACousinage->FDomaineCousinageMemeJour.EstVide() &&
      !ACousinage->FAvecDomaineParJour)
    return false;
  FCousinages[ADependance].Append(ACousinage);
  return true;
}

TRessourceEvaluee::TListeCousinages TRessourceEvaluee::GetCousinages(TypeDependanceCousinage ADependance) const {
  if (static_cast<int>(ADependance) >= KNbDependancesCousinage) return {};
  return FCousinages[ADependance];
}

void TRessourceEvaluee::ClearCousinages() {
  for (TListeCousinages& L : FCousinages) L.Clear();
}

bool TRessourceEvaluee::DejaAvecCousinages() const {
  for (const TListeCousinages& L : FCousinages)
    if (!L.IsEmpty()) return true;
  return false;
}

void TRessourceEvaluee::TransfererCousinagesVers(TRessourceEvaluee& AVers) {
  if (&AVers == this) return;
  for (int K = 0; K < KNbDependancesCousinage; ++K) {
    AVers.FCousinages[K] = std::move(FCousinages[K]);
    FCousinages[K].Clear();
    for (TCousinage* C : AVers.FCousinages[K]) C->FRessourceEvaluee = &AVers;
  }
}

}  // namespace qv
