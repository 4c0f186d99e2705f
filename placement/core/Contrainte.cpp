#include "placement/core/Contrainte.h"

namespace qv {

void TContrainteCousins::AfterConstruction() {
  TContrainteRessource::AfterConstruction();
  FOptions = OptionsCousins();
  // Before the cousin search, so that it collects the kinds this rule reads.
  FRessource->AjouterDependancesCousinages(DependancesGerees());
}

bool TContrainteCousins::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const {
  if (KDependancesHorsDomaine.Contient(ADependance)) return !FContrainteMemeJour || CousinSurJourEvalue(ACousinage);
  const TypeDomaine& LEvalue = FContexte->DomaineEvalue();
  if (!FContrainteMemeJour || KDependancesSynchrones.Contient(ADependance))
    return !ACousinage.FDomaineCousinageTousJours.EstDisjoint(LEvalue);
  if (ACousinage.FDomaineCousinageMemeJour.EstDisjoint(LEvalue)) return false;
  // A cousin not placed has no day to compare.
  return ADependance == cNonPlace || CousinSurJourEvalue(ACousinage);
}

bool TContrainteCousins::Appliquer() {
  FGenantsParPlace = std::make_unique<TCousinagesParPlace>(FContexte->GrilleMaster());
  const TypeDependancesCousinages D = DependancesGerees();
  bool LCousinFixeVu = false;
  for (int K = 0; K < KNbDependancesCousinage; ++K) {
    const auto LDependance = static_cast<TypeDependanceCousinage>(K);
    if (!D.Contient(LDependance)) continue;
    for (TCousinage* X : FRessource->GetCousinages(LDependance)) {
      if (!AccepterCousinage(*X, LDependance)) continue;
      switch (LDependance) {
        case cFixe:
        case cFixeStructureClasse:
          ContribuerCousinageFixe(*X);
          break;
        case cSynchrone:
        case cSynchroneSelf:
        case cSynchroneStructureClasse:
        case cSynchroneSelfStructureClasse:
          ContribuerCousinageSynchrone(*X);
          break;
        case cHorsDomaine:
          ContribuerCousinageHorsDomaine(*X, false);
          break;
        case cHorsDomaineSelf:
          ContribuerCousinageHorsDomaine(*X, true);
          break;
        case cFixeDomaineLie:
          ContribuerCousinageDomaineLie(*X, false);
          break;
        case cSynchroneDomaineLie:
          ContribuerCousinageDomaineLie(*X, true);
          break;
        case cNonPlace:
          ContribuerCousinageNonPlace(*X);
          break;
      }
      if (!KDependancesSynchrones.Contient(LDependance)) LCousinFixeVu = true;
    }
  }
  if (LCousinFixeVu || !FOptions.Contient(cContrainteNonViolableSiAucunCousin)) return Finaliser();
  return false;
}

TypeDomaine TContrainteCousins::DeclarerGenantSurPlace(const TypeCoordGrille& ACoord, TCousinage& ACousinage) {
  TypeDomaine D = ACousinage.GetDomaineCousinage(ACoord.Jour);
  if (!FOptions.Contient(cContrainteAvecSurdiagnostic)) D = D - DomaineGenantDirect(ACoord, ACousinage);
  if (!D.EstVide()) AjouterGenantParPlace(ACoord, ACousinage, D);
  return D;
}

TypeListe<TypeCardinalDomaine> TContrainteCousins::GenantsSurDomaine(const TypeCoordGrille& ACoord,
                                                                     const TypeDomaine& ADomaine, bool AMemeJour) const {
  TypeListe<TypeCardinalDomaine> R;
  if (!FGenantsParPlace) return R;
  for (const auto* C = FGenantsParPlace->GetPremiereInfo(ACoord); C; C = C->FInfoSuivante) {
    if (!C->Concerne(ADomaine)) continue;
    const TCousinage& X = *C->Valeur;
    const TypeDomaine D = ADomaine * (AMemeJour ? X.FDomaineCousinageMemeJour : X.FDomaineCousinageTousJours);
    if (!D.EstVide()) R.Append({X.FNumeroCousin, D});
  }
  return R;
}

}  // namespace qv
