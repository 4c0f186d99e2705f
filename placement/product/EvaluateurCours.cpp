#include "placement/product/EvaluateurCours.h"

#include <algorithm>
#include <memory>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_RelationCours.h"
#include "placement/constraints/CatalogueContraintes.h"

namespace qv {

namespace {

constexpr int32_t KFlagsRessourcesConcernees = KLiensDansDiplome | KLiensHorsDiplome | KSallesAssocieesMultiple;

TEvaluateurCours* CreerEvaluateur(TBaseXiQV& ABase, std::vector<TMetaContrainteClass> AMetas, TypeOptionsContrainteQV AOptions,
                                  const TypePonderationsCalculateur& APonderations) {
  auto* M = Creer<TContexteMasterQV>(ABase, APonderations);
  M->AddRefMaster(1);
  // The evaluator holds its own reference from here on.
  struct LRelacher {
    TContexteMasterQV* M;
    ~LRelacher() { M->AddRefMaster(-1); }
  } LRelache{M};
  return Creer<TEvaluateurCours>(ABase, *M, std::move(AMetas), AOptions);
}

}  // namespace

TypeOptionsContrainteQV OptionsContrainte(bool AAvecValeursPlaces, bool APourPlacementManuel, bool AProtegerFilsVerrouilles) {
  TypeOptionsContrainteQV R;
  if (AAvecValeursPlaces) R.Inclure(oeAvecValeursPlaces);
  if (APourPlacementManuel) R.Inclure(oePourPlacementManuel);
  if (AProtegerFilsVerrouilles) R.Inclure(oeProtegerFilsVerrouilles);
  return R;
}

TEvaluateurCours* TEvaluateurCours::CreateComplet(TBaseXiQV& ABase, const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                                  TypeOptionsContrainteQV AOptions) {
  return CreateCompletAvecPond(ABase, AContraintesIgnorees, AOptions, KPonderationsCalculateurParDefaut);
}

TEvaluateurCours* TEvaluateurCours::CreateCompletAvecPond(TBaseXiQV& ABase,
                                                          const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                                          TypeOptionsContrainteQV AOptions,
                                                          const TypePonderationsCalculateur& APonderationsCalculateur) {
  return CreerEvaluateur(ABase, MetaContraintesCompletes(AContraintesIgnorees), AOptions, APonderationsCalculateur);
}

TEvaluateurCours* TEvaluateurCours::CreateSuperposition(TBaseXiQV& ABase, TypeOptionsContrainteQV AOptions) {
  return CreateSuperpositionAvecPond(ABase, AOptions, KPonderationsCalculateurParDefaut);
}

TEvaluateurCours* TEvaluateurCours::CreateSuperpositionAvecPond(TBaseXiQV& ABase, TypeOptionsContrainteQV AOptions,
                                                                const TypePonderationsCalculateur& APonderationsCalculateur) {
  return CreerEvaluateur(ABase, MetaContraintesSuperposition(), AOptions, APonderationsCalculateur);
}

TContexteEval* TEvaluateurCours::CreerContexte(const TArgumentsContexteEval& AArgs) {
  const auto* A = dynamic_cast<const TArgsEvalCoursQV*>(&AArgs);
  TArgsEvalCoursQV LArgs(AArgs.CoursEvalue, AArgs.DureeEvaluee, AArgs.DomaineEvalue, A ? A->DomaineModeleRessources : TypeDomaine(),
                         A ? A->DomaineSelfGenantFixe : TypeDomaine(), AArgs.GrilleUser);
  if (LArgs.DureeEvaluee == 0) LArgs.DureeEvaluee = FBaseXi->Table<TXiCours>()->DureeDuCours(LArgs.CoursEvalue);
  static constexpr const char* KDepasse = "Cours et contexte incompatibles: le cours dépasse la grille";
  TContexteEvalCours* C = nullptr;
  try {
    C = Creer<TContexteEvalCours>(ContexteMasterQV(), LArgs, FOptions.Contient(oeAvecValeursPlaces));
  } catch (const EArgumentException&) {
    throw EArgumentException(KDepasse);
  }
  if (C->GrilleEval().FNbHoraires <= 0 || LArgs.DureeEvaluee <= 0) {
    TObjet::Liberer(C);
    throw EArgumentException(KDepasse);
  }
  return C;
}

TEvaluation* TEvaluateurCours::CreerEvaluationContexte(TContexteEval* AContexte) {
  return Creer<TEvaluationCours>(AContexte, FOptions.Contient(oePourPlacementManuel));
}

void TEvaluateurCours::ChercherCousinages(TContexteEval& AContexte) {
  TContexteEvalCours& C = ContexteEvalCours(AContexte);
  const TypeDomaine LDext = C.DomaineEvalue() - C.DomainePotentielRessourcesCoursEvalue();
  const TypeDomaine LDhors = FBaseXi->FParametresTemps->DomaineAnnee() - C.DomaineEvalue();
  for (TRessourceEvalueeQV* E : C.RessourcesEvaluees()) {
    if (E->DejaAvecCousinages() && C.EstRebranche()) continue;
    E->ClearCousinages();
    if (GroupeAvecMembres(*FBaseXi, E->FNumero)) continue;
    ChercherCousinagesRessource(C, *E, LDext, LDhors);
  }
}

void TEvaluateurCours::ChercherCousinagesRessource(TContexteEvalCours& C, TRessourceEvalueeQV& E, const TypeDomaine& ADext,
                                                   const TypeDomaine& ADhors) {
  const TypeDependancesCousinages& LGerees = E.DependencesCousinage();
  const bool LHorsDomaine = LGerees.Contient(cHorsDomaine) || LGerees.Contient(cHorsDomaineSelf);
  const TypeDomaine LModele = C.GetDomaineModeleRessource();
  TypeDomaine D = E.FDomainePresence * C.DomaineEvalue();
  if (!ADext.EstVide() && !E.FDomainePresence.EstDisjoint(LModele)) D = D + ADext;
  if (LHorsDomaine) D = D + ADhors;
  if (D.EstVide()) return;

  const TXiRelationCours& LRelations = *FBaseXi->Table<TXiRelationCours>();
  const TXiCours& LCours = *FBaseXi->Table<TXiCours>();
  TParametresTemps& T = *FBaseXi->FParametresTemps;
  const TypeCours& LEvalue = C.ContenuCoursEvalue();
  const bool LEvaluePere = LEvalue.ParenteCours == TypeParenteCours::CoursPere;
  const int32_t LNonPlace = C.GrilleMaster().NbCases();

  for (const TypeRessourceConcernee& R : C.ContexteMasterQV().Liens().RessourcesConcernees(E.FNumero, KFlagsRessourcesConcernees)) {
    const TypeDomaine W = T.IntervallesDeDatesEnDomaine(R.Intervalles);
    for (uint32_t N : LRelations.RelationsDeLaRessourceSurDomaine(R.Numero, D)) {
      const TypeRelationCours* L = LRelations.ArticleDeNumero(N, mlNil);
      if (!L) continue;
      const uint32_t K = L->NumeroCours;
      const TypeCours* LLu = LCours.ArticleDeNumero(K, mlNil);
      if (!LLu || LLu->ParenteCours == TypeParenteCours::CoursPere) continue;
      if (LEvaluePere && LLu->ParenteCours == TypeParenteCours::CoursFils && NumeroCoursPere(*FBaseXi, K) == C.CoursEvalue()) {
        const bool LVerrouille = LLu->Etat == TypeEtatCours::Impose || LLu->Etat == TypeEtatCours::TjsPose;
        if (!(FOptions.Contient(oeProtegerFilsVerrouilles) && LVerrouille)) continue;
      }
      TypeDomaine Dc = L->DomaineRelation * D * W;
      const TypeDomaine Dm =
          !ADext.EstVide() && !L->DomaineRelation.EstDisjoint(LModele) ? ADext * D * W : TypeDomaine();
      const TypeDomaine Dh = LHorsDomaine ? L->DomaineRelation * D : TypeDomaine();
      if (Dc.EstVide() && Dh.EstVide()) continue;
      TRessourceQV* LCousine = C.GetRessourceQV(L->NumeroRessource);
      TypeCours K2 = *LLu;

      if (K == C.CoursEvalue() && !Dc.EstVide()) {
        if (TXiCours::EtatEstPlace(K2.Etat))
          C.CreerCousinage(E, LCousine, N, K, ((Dc * K2.DomaineCours) - ADhors) * C.DomaineSelfGenantFixe(), R.Intervalles, K2,
                           cFixe);
        C.CreerCousinage(E, LCousine, N, K, (Dc + Dm) - ADhors, R.Intervalles, K2, cSynchroneSelf);
        C.CreerCousinage(E, LCousine, N, K, Dc * K2.DomaineCours * ADhors, R.Intervalles, K2, cHorsDomaineSelf);
        continue;
      }

      Dc = Dc + Dh;
      TypeDomaine U;
      for (const TypeNumeroEtDomaineCycle& P : C.ContexteMasterQV().GetPlacements(K, Dc, U)) {
        K2.Place = static_cast<TypePlace>(P.Numero);
        K2.DomaineCours = P.Domaine;
        if (!TXiCours::EtatEstPlace(K2.Etat)) K2.Etat = TypeEtatCours::Pose;
        C.CreerCousinage(E, LCousine, N, K, Dc * P.Domaine * C.DomaineEvalue(), R.Intervalles, K2, cFixe);
        if (LGerees.Contient(cHorsDomaine))
          C.CreerCousinage(E, LCousine, N, K, Dc * P.Domaine * ADhors, R.Intervalles, K2, cHorsDomaine);
      }
      if (K2.CoursMobile) K2.DomaineCours.Vider();
      K2.Etat = TypeEtatCours::APoser;
      K2.Place = LNonPlace;
      U = U * C.DomaineEvalue();
      if (!U.EstVide() && LGerees.Contient(cNonPlace)) C.CreerCousinage(E, LCousine, N, K, U, R.Intervalles, K2, cNonPlace);
    }
  }
}

TEvaluationCours* TEvaluateurCours::CreerEvaluation(uint32_t ACours, TypeHoraire ADuree, const TypeDomaine& ADomaineEvaluation,
                                                    const TypeDomaine& ADomaineModeleRessources,
                                                    const TypeDomaine& ADomaineSelfGenantFixe, const TypeGrille& AGrilleUser) {
  const TArgsEvalCoursQV LArgs(ACours, ADuree, ADomaineEvaluation, ADomaineModeleRessources, ADomaineSelfGenantFixe, AGrilleUser);
  return static_cast<TEvaluationCours*>(Evaluer(LArgs));
}

std::vector<TypeCardinalDomaine> TEvaluateurCours::GetGenantsDirects(TBaseXiQV& ABaseXi, uint32_t ACours,
                                                                     const TypeDomaine& ADomaine, int32_t APlace,
                                                                     const TypeDomaine& ADomaineSelfGenantFixe,
                                                                     TypeOptionsContrainteQV AOptions) {
  std::unique_ptr<TEvaluateurCours, TLibererObjet> LEvaluateur(CreateSuperposition(ABaseXi, AOptions));
  const TContexteMasterQV& M = LEvaluateur->ContexteMasterQV();
  const TypeCoordGrille LCoord = M.PlaceEnCoord(APlace);
  if (LCoord.EstInvalide()) return {};
  std::unique_ptr<TEvaluationCours, TLibererObjet> LEvaluation(
      LEvaluateur->CreerEvaluation(ACours, 0, ADomaine, {}, ADomaineSelfGenantFixe, M.GrillePlaceUnique(APlace)));
  std::vector<TypeCardinalDomaine> R = LEvaluation->GetGenantsDirects(LCoord);
  std::erase_if(R, [](const TypeCardinalDomaine& X) { return X.Domaine.EstVide(); });
  std::sort(R.begin(), R.end(), [](const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) { return A.Numero < B.Numero; });
  return R;
}

TEvaluationCours* EvaluationCoursAvecDepots(TBaseXiQV& ABaseXi, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                                            const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                            const std::vector<uint32_t>& ACoursADeposer,
                                            const TypeDomaine& ADomaineModeleRessources,
                                            const TypeDomaine& ADomaineSelfGenantFixe,
                                            const TypePonderationsCalculateur& APonderationsCalculateur,
                                            bool APourPlacementManuel, bool AProtegerFilsVerrouilles) {
  std::unique_ptr<TEvaluateurCours, TLibererObjet> LEvaluateur(TEvaluateurCours::CreateCompletAvecPond(
      ABaseXi, AContraintesIgnorees, OptionsContrainte(true, APourPlacementManuel, AProtegerFilsVerrouilles),
      APonderationsCalculateur));
  const TXiCours& LCours = *ABaseXi.Table<TXiCours>();
  const TypeCours* LEvalue = LCours.ArticleDeNumero(ACours, mlNil);
  for (uint32_t C : ACoursADeposer) {
    if (!LCours.Existe(C)) continue;
    TypeDomaine W = ADomaine;
    if (LEvalue && LEvalue->Fractionnement == TypeGenreFractionnement::Superposable && LEvalue->NumeroCoursCopie == C)
      W = W - ADomaineSelfGenantFixe;
    LEvaluateur->ContexteMasterQV().Deposer({C}, W);
  }
  return LEvaluateur->CreerEvaluation(ACours, ADuree, ADomaine, ADomaineModeleRessources, ADomaineSelfGenantFixe,
                                      TypeGrille::CreateVide());
}

}  // namespace qv
