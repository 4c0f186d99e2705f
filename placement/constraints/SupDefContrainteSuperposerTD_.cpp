#include "placement/constraints/SupDefContrainteSuperposerTD_.h"

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "placement/product/ContexteEvalCours.h"
#include "placement/product/DiagnosticPlaceQV.h"

namespace qv {

TListeContraintes TMetaContrainteSuperposerTD::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  TContexteEvalCours& X = ContexteEvalCours(AContexte);
  if (!X.EvaluerValeursPlaces()) return L;
  for (TRessourceEvalueeQV* R : X.RessourcesEvaluees())
    if (R->FContenu.Genre == TD) L.Append(Creer<TContrainteSuperposerTD>(AContexte, *R));
  return L;
}

TContrainteSuperposerTD::TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeQV& ARessource)
    : TContrainte(AContexte), FRessource(&ARessource),
      FNumeroRelation(ARessource.FRelationsAssociees.empty() ? 0 : ARessource.FRelationsAssociees.front()),
      FCumulCousinsAttracteurs(std::make_unique<TIntegerParCycleParPlace>(AContexte.GrilleEval())) {}

bool TContrainteSuperposerTD::Appliquer() {
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  TBaseXiQV& B = X.BaseXi();
  const TXiRelationRessourcePartition& LPartitions = *B.Table<TXiRelationRessourcePartition>();
  const uint32_t K = LPartitions.PartitionDeLaRessource(FRessource->FNumero);
  if (K == 0) return false;
  const TXiRelationCours& LRelations = *B.Table<TXiRelationCours>();
  bool LAttire = false;
  for (uint32_t N : LPartitions.RessourcesDeLaPartition(K)) {
    if (N == FRessource->FNumero) continue;
    for (uint32_t LRelation : LRelations.RelationsDeLaRessourceSurDomaine(N, X.DomaineEvalue()))
      if (LRelation != FNumeroRelation && AttirerVersPlacements(LRelation)) LAttire = true;
  }
  return LAttire;
}

bool TContrainteSuperposerTD::AttirerVersPlacements(uint32_t ARelation) {
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  TBaseXiQV& B = X.BaseXi();
  const TypeRelationCours* R = B.Table<TXiRelationCours>()->ArticleDeNumero(ARelation, mlNil);
  if (!R || R->NumeroCours == X.CoursEvalue()) return false;
  const TypeCours* C = B.Table<TXiCours>()->ArticleDeNumero(R->NumeroCours, mlNil);
  if (!C || C->ParenteCours == TypeParenteCours::CoursPere || C->Duree != X.DureeEvaluee()) return false;
  const TypeDomaine D = R->DomaineRelation * FRessource->FDomainePresence * X.DomaineEvalue();
  TypeDomaine LNonPlace;
  const std::vector<TypeNumeroEtDomaineCycle> LPlacements = X.ContexteMasterQV().GetPlacements(R->NumeroCours, D, LNonPlace);
  for (const TypeNumeroEtDomaineCycle& P : LPlacements) {
    const TypeCoordGrille Q = X.ContexteMaster().PlaceEnCoord(static_cast<int32_t>(P.Numero));
    if (FContexte->GrilleEval().Contient(Q)) FCumulCousinsAttracteurs->Add(Q, P.Domaine, 1);
  }
  return !LPlacements.empty();
}

void TContrainteSuperposerTD::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {
  if (auto* V = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur))
    V->AjouterValeurs(FCumulCousinsAttracteurs->GetVals(ACoord), GVP_NbTDMemeDuree, FContexte->DomaineEvalue());
}

}  // namespace qv
