// The evaluation of one course: its context and the constraints that survived Appliquer.
// For a start place it gives the diagnostic, the value, and the best set of weeks on
// which the course can go there. The weeks are chosen by week-domain evaluators: each
// rates every cycle, then accepts or refuses it; the evaluation's own come first, then
// those the constraints supply.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/Liste.h"
#include "model/domains/CardinalDomaine.h"
#include "placement/core/Contrainte.h"
#include "placement/core/ContexteEval.h"
#include "placement/core/DiagnosticPlace.h"

namespace qv {

class TPerfEvaluation;

// The rating of a cycle: a score (higher is better) and a category (0: nothing hinders).
struct TypeValeurCycle {
  int32_t ValReduite = 0;
  TypeCategorieSymptome Categorie = 0;

  static TypeValeurCycle Create(TypeCategorieSymptome ACat, int32_t AVal) { return {AVal, ACat}; }
  bool EstCategorieImpossible() const { return Categorie != 0; }
};

QV_ENUMERATION(TypeAcceptationCycle, cCycleAccepte, cCycleRefuseSouple, cCycleRefuseDur, cCycleRefuseSaturation);

class TEvaluateurDomaine : public TObjet {
  QV_CLASSE(TEvaluateurDomaine, TObjet)
  // Before and after the cycles of one place are rated.
  virtual void Initialiser(const TypeCoordGrille&, const TypeDomaine&) {}
  virtual void Finaliser() {}
  virtual void ContribuerCycle(int32_t ACycle, TypeValeurCycle& AValeur) = 0;
  // ADomaineSupp: the cycles already accepted.
  virtual TypeAcceptationCycle AccepterCycle(int32_t ACycle, bool AAvecDomaineResidu, const TypeDomaine& ADomaineSupp) = 0;
  // Every cycle was refused and a residue was asked for.
  virtual void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine&) {}
};

class TEvaluation;

// Rates the cycles by the category of the place's diagnostic; the accepted weeks of a
// place all share the category of the first one accepted.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurDomainePossibilite, TEvaluateurDomaine)
  // Takes ADiag over.
  TEvaluateurDomainePossibilite(TEvaluation& AEval, TDiagnosticPlace* ADiag);
  ~TEvaluateurDomainePossibilite() override;

  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  void Finaliser() override;
  void ContribuerCycle(int32_t ACycle, TypeValeurCycle& AValeur) override;
  TypeAcceptationCycle AccepterCycle(int32_t ACycle, bool AAvecDomaineResidu, const TypeDomaine& ADomaineSupp) override;

  TDiagnosticPlace& Diagnostic() const { return *FDiag; }

protected:
  TypeCategorieSymptome CategorieCycle(int32_t ACycle);

  TEvaluation* FEval;  // not owned
  TDiagnosticPlace* FDiag;
  TypeCategorieSymptome FMeilleure = KCategorieNonCalculee;
  TypeCategorieSymptome FEvalCycle[KDernierCycle + 2];  // subscript c for cycle c
  TypeCategorieSymptome FCategorieNonForcable;
};

class TEvaluation : public TObjet {
  QV_CLASSE(TEvaluation, TObjet)
  // Takes the context over.
  explicit TEvaluation(TContexteEval* AContexte) : FContexte(AContexte) {}
  ~TEvaluation() override;
  // Runs Nettoyer while the descendant still exists.
  void BeforeDestruction() override;

  virtual std::vector<TEvaluateurDomaine*> CreerEvaluateursDomaines() { return {}; }
  // Frees the constraints and the evaluators.
  virtual void Nettoyer();
  // True when the place lies in the evaluation grid.
  virtual bool CumulerDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag);
  virtual void GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler);

  TContexteEval& Contexte() const { return *FContexte; }
  // The evaluation owns the constraint from now on.
  void AjouterContrainte(TContrainte* AContrainteAppliquee) { FContraintesAppliquees.Append(AContrainteAppliquee); }
  void Finaliser() { FContraintesAppliquees.Shrink(); }
  const TypeListe<TContrainte*>& ContraintesAppliquees() const { return FContraintesAppliquees; }
  void SetPerf(TPerfEvaluation* APerf) { FPerf = APerf; }
  TPerfEvaluation* Perf() const { return FPerf; }

  bool GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
    ADiag.Clear();
    return CumulerDiagnosticPlace(ACoord, ADiag);
  }
  std::vector<TypeCardinalDomaine> GetGenantsDirects(const TypeCoordGrille& ACoord) const {
    return FContexte->GetGenantsDirects(ACoord);
  }
  // Built on first call, kept until Nettoyer.
  const std::vector<TEvaluateurDomaine*>& GetEvaluateursDomaines();

  // The best weeks of ADomaine for a course starting at ACoord. AImpossible: the weeks
  // rated in a category other than 0; ACategories: the categories of the accepted weeks.
  TypeDomaine MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AAvecDomaineResidu,
                              TypeDomaine& AImpossible, TypeCategoriesSymptomes& ACategories);

protected:
  TContexteEval* FContexte;
  TypeListe<TContrainte*> FContraintesAppliquees;
  std::vector<TEvaluateurDomaine*> FEvaluateursDomaines;
  bool FEvaluateursDomainesEnCache = false;
  TPerfEvaluation* FPerf = nullptr;  // not owned

private:
  void ChoisirCycles(const TypeDomaine& ADomaine, bool AAvecDomaineResidu, TypeDomaine& AImpossible,
                     TypeCategoriesSymptomes& ACategories, TypeDomaine& AResultat);

  // The rated cycles of one call, kept from call to call so that no place allocates.
  std::vector<uint64_t> FClesCycles;
};

}  // namespace qv
