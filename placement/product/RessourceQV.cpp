#include "placement/product/RessourceQV.h"

#include <algorithm>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_RelationCours.h"
#include "placement/product/SourcesEnAttente.h"

namespace qv {

void TRessourceEvalueeQV::Initialiser(const TRessourceQV& ARessource, std::vector<uint32_t> ARelations,
                                      const TypeDomaine& ADomainePresence, const TypeDomaine& ADomainePresenceParEcho) {
  FNumero = ARessource.FNumero;
  FContenu = ARessource.FContenu;
  FDomainePresence = ADomainePresence;
  FDomaineEtenduPresenceParEcho = ADomainePresenceParEcho;
  FRelationsAssociees = std::move(ARelations);
  FSallesReportGroupe.clear();
}

bool TRessourceEvalueeQV::CouvertePar(const TRessourceCousine* ACousine) const {
  const auto* C = dynamic_cast<const TRessourceQV*>(ACousine);
  if (!C) return false;
  if (C->FNumero == FNumero) return true;
  return (FContenu.Genre == TD || FContenu.Genre == Option) && C->FContenu.Genre == TypeGenreRessource::Classe;
}

void TRessourceEvalueeQV::FreeAvecCousinages(TAllocateurRawObjects<TRessourceEvalueeQV>& AAllocateurRessources,
                                             TAllocateurRawObjects<TCousinageQV>& AAllocateurCousinages) {
  for (int K = 0; K < KNbDependancesCousinage; ++K)
    for (TCousinage* C : GetCousinages(static_cast<TypeDependanceCousinage>(K)))
      AAllocateurCousinages.DetruireObjet(static_cast<TCousinageQV*>(C));
  ClearCousinages();
  AAllocateurRessources.DetruireObjet(this);
}

bool TRessourceEvalueeQV::TransfererCousinagesSiJumelles(TBaseXiQV& ABase, uint32_t ACoursOld, uint32_t ACoursNew,
                                                         TRessourceEvalueeQV& AVers) {
  if (FNumero != AVers.FNumero || !(FDomainePresence == AVers.FDomainePresence) ||
      !(FDomaineEtenduPresenceParEcho == AVers.FDomaineEtenduPresenceParEcho) ||
      FRelationsAssociees.size() != AVers.FRelationsAssociees.size() || AVers.DejaAvecCousinages())
    return false;
  const TXiRelationCours& LRelations = *ABase.Table<TXiRelationCours>();
  // The relations of the course itself count as one same relation 0 on both sides.
  auto Ensemble = [&](const std::vector<uint32_t>& ARelations, uint32_t ACours) {
    std::vector<uint32_t> R;
    for (uint32_t N : ARelations) {
      const TypeRelationCours* L = LRelations.ArticleDeNumero(N, mlNil);
      R.push_back(L && L->NumeroCours == ACours ? 0 : N);
    }
    std::sort(R.begin(), R.end());
    R.erase(std::unique(R.begin(), R.end()), R.end());
    return R;
  };
  if (Ensemble(FRelationsAssociees, ACoursOld) != Ensemble(AVers.FRelationsAssociees, ACoursNew)) return false;
  TransfererCousinagesVers(AVers);
  return true;
}

void TCousinageQV::Initialiser(TBaseXiQV& ABaseXi, TRessourceEvalueeQV* ARessourceEvaluee, TRessourceQV* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                               const TypeDomaine& ADomaineCousinageTousJours, const TypeDomaine& ADomaineCousinageMemeJour,
                               const std::vector<TypeDomaine>* ADomaineCousinageParJour, const TypeCours& AContenuCours) {
  FRessourceEvaluee = ARessourceEvaluee;
  FRessourceCousine = ARessourceCousine;
  FDureeCousin = AContenuCours.Duree;
  FNumeroCousin = ANumeroCours;
  FDomaineCousinageTousJours = ADomaineCousinageTousJours;
  FDomaineCousinageMemeJour = ADomaineCousinageMemeJour;
  FAvecDomaineParJour = false;
  if (ADomaineCousinageParJour)
    for (size_t J = 0; J < ADomaineCousinageParJour->size(); ++J)
      SetDomaineCousinageParJour(static_cast<TypeJour>(J), (*ADomaineCousinageParJour)[J]);
  FCoordCousin = ACoordCousin;
  FContenuCours = AContenuCours;
  FNumeroRelation = ANumeroRelation;
  if (ANumeroCours == 0) {
    const TypeRelationCours* R = ABaseXi.Table<TXiRelationCours>()->ArticleDeNumero(ANumeroRelation, mlNil);
    uint32_t LMatiere = 0;
    if (R && MatiereRattachee(ABaseXi, R->NumeroCours, LMatiere)) FContenuCours.NumeroMatiere = LMatiere;
  }
  FCousinProtege = FContenuCours.Protection != TypeProtectionAcces::AccesLibre &&
                   CoursHorsDroitsUtilisateurConnecte(ABaseXi, ANumeroCours);
}

bool MatiereRattachee(TBaseXiQV& ABaseXi, uint32_t ACours, uint32_t& AMatiere) {
  AMatiere = MatiereCoursRattache(ABaseXi, ACours);
  return AMatiere != 0 && AMatiere != ABaseXi.Table<TXiCours>()->MatiereDuCours(ACours);
}

bool BaseAvecApplicationDeGenreUn(TBaseXi& ABase) {
  return static_cast<uint8_t>(ABase.Extensions().Get<IInformationApplication>()->GetPaysDistribution()) == 1;
}

}  // namespace qv
