// The product's course evaluator: it turns a course, a set of weeks and a part of the grid
// into a course evaluation in which every rule of the catalogue has been applied to every
// candidate start place. The complete evaluator registers the whole catalogue (less the
// kinds its caller ignores); the overlap evaluator only overlaps and room-group peaks, to
// find the courses that block a course at a place.
#pragma once

#include <cstdint>
#include <vector>

#include "model/domains/CardinalDomaine.h"
#include "placement/core/Evaluateur.h"
#include "placement/moteur/MoteurPlacementBase.h"
#include "placement/product/ContexteEvalCours.h"
#include "placement/product/EvaluationCours.h"

namespace qv {

using TypeOptionsContrainteQV = TypeOptionsEvaluation;

TypeOptionsContrainteQV OptionsContrainte(bool AAvecValeursPlaces, bool APourPlacementManuel, bool AProtegerFilsVerrouilles);

class TEvaluateurCours : public TEvaluateur {
  QV_CLASSE(TEvaluateurCours, TEvaluateur)
  // Use the four Create functions below; the evaluator takes a reference on AContexteMaster.
  TEvaluateurCours(TBaseXiQV& ABase, TContexteMasterQV& AContexteMaster, std::vector<TMetaContrainteClass> AMetas,
                   TypeOptionsContrainteQV AOptions)
      : TEvaluateur(AContexteMaster, std::move(AMetas)), FBaseXi(&ABase), FOptions(AOptions) {}

  static TEvaluateurCours* CreateComplet(TBaseXiQV& ABase, const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                         TypeOptionsContrainteQV AOptions);
  static TEvaluateurCours* CreateCompletAvecPond(TBaseXiQV& ABase, const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                                 TypeOptionsContrainteQV AOptions,
                                                 const TypePonderationsCalculateur& APonderationsCalculateur);
  static TEvaluateurCours* CreateSuperposition(TBaseXiQV& ABase, TypeOptionsContrainteQV AOptions);
  static TEvaluateurCours* CreateSuperpositionAvecPond(TBaseXiQV& ABase, TypeOptionsContrainteQV AOptions,
                                                       const TypePonderationsCalculateur& APonderationsCalculateur);

  // Raises EArgumentException "Cours et contexte incompatibles: le cours dépasse la grille"
  // when the course does not fit the grid.
  TContexteEval* CreerContexte(const TArgumentsContexteEval& AArgs) override;
  TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte) override;
  void ChercherCousinages(TContexteEval& AContexte) override;

  // A duration of 0: the course's own; an empty user grid: the whole master grid. The caller
  // owns the evaluation.
  TEvaluationCours* CreerEvaluation(uint32_t ACours, TypeHoraire ADuree, const TypeDomaine& ADomaineEvaluation,
                                    const TypeDomaine& ADomaineModeleRessources, const TypeDomaine& ADomaineSelfGenantFixe,
                                    const TypeGrille& AGrilleUser);
  // The courses that directly block the course at APlace, ascending, each with its weeks.
  static std::vector<TypeCardinalDomaine> GetGenantsDirects(TBaseXiQV& ABaseXi, uint32_t ACours, const TypeDomaine& ADomaine,
                                                            int32_t APlace, const TypeDomaine& ADomaineSelfGenantFixe,
                                                            TypeOptionsContrainteQV AOptions);

  TContexteMasterQV& ContexteMasterQV() const { return static_cast<TContexteMasterQV&>(ContexteMaster()); }
  TBaseXiQV& BaseXi() const { return *FBaseXi; }
  const TypeOptionsContrainteQV& Options() const { return FOptions; }

private:
  void ChercherCousinagesRessource(TContexteEvalCours& C, TRessourceEvalueeQV& E, const TypeDomaine& ADext,
                                   const TypeDomaine& ADhors);

  TBaseXiQV* FBaseXi;
  TypeOptionsContrainteQV FOptions;
};

// The evaluation of a course as if the courses of ACoursADeposer were removed on ADomaine
// (less the self-blocking weeks for the course it is a superposable copy of).
TEvaluationCours* EvaluationCoursAvecDepots(TBaseXiQV& ABaseXi, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                                            const std::vector<TMetaContrainteClass>& AContraintesIgnorees,
                                            const std::vector<uint32_t>& ACoursADeposer,
                                            const TypeDomaine& ADomaineModeleRessources,
                                            const TypeDomaine& ADomaineSelfGenantFixe,
                                            const TypePonderationsCalculateur& APonderationsCalculateur,
                                            bool APourPlacementManuel, bool AProtegerFilsVerrouilles);

}  // namespace qv
