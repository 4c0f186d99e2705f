// A toy product for the engine's tests: evaluated resources, a context that owns the
// cousinages in its block allocators, a diagnostic whose category counts the symptoms that
// are not wishes, and a threshold rule on the fixed cousins of one resource.
#pragma once

#include <memory>

#include "core/serialisation/AllocateurParBloc.h"
#include "placement/core/ContexteEval.h"
#include "placement/core/ContrainteSeuilStd.h"
#include "placement/core/DiagnosticPlace.h"
#include "placement/core/RessourceEvaluee.h"

namespace qv::test {

class TRessourceEvalueeEssai : public TRessourceEvaluee {
  QV_CLASSE(TRessourceEvalueeEssai, TRessourceEvaluee)
  TypeCategorieCousinage GetCategorie() const override { return cParSuperposition; }
  bool CouvertePar(const TRessourceCousine* ACousine) const override { return ACousine == Cousine; }
  TRessourceCousine* Cousine = nullptr;
};

class TContexteEvalEssai : public TContexteEval {
  QV_CLASSE(TContexteEvalEssai, TContexteEval)
  using TContexteEval::TContexteEval;

  void DeterminerRessourcesEvaluees() override { FRessourcesEvalueesSontConnues = true; }
  void Rebrancher(const TArgumentsContexteEval& AArgs, const TypeFiltreRessource&) override { Initialiser(AArgs); }

  TRessourceEvalueeEssai& NouvelleRessource() {
    TRessourceEvalueeEssai* R = FRessources.AllouerObjet();
    R->Cousine = FCousines.AllouerObjet();
    return *R;
  }
  // A placed cousin counting on ADomaine, every day and on its own day.
  TCousinage& NouveauCousinage(TRessourceEvaluee& ARessource, uint32_t ANumero, TypeCoordGrille ACoord,
                               TypeHoraire ADuree, const TypeDomaine& ADomaine) {
    TCousinage* C = FCousinages.AllouerObjet();
    C->FRessourceEvaluee = &ARessource;
    C->FRessourceCousine = static_cast<TRessourceEvalueeEssai&>(ARessource).Cousine;
    C->FNumeroCousin = ANumero;
    C->FCoordCousin = ACoord;
    C->FDureeCousin = ADuree;
    C->FDomaineCousinageTousJours = ADomaine;
    C->FDomaineCousinageMemeJour = ADomaine;
    return *C;
  }
  // Files the cousinage, or gives it back to its allocator when refused.
  bool Declarer(TRessourceEvaluee& ARessource, TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
    if (ARessource.DeclarerCousinage(&ACousinage, ADependance)) return true;
    FCousinages.DetruireObjet(&ACousinage);
    return false;
  }
  int32_t NbCousinages() const { return FCousinages.NbElemsAlloues(); }

private:
  TAllocateurRawObjects<TCousinage> FCousinages{20, true};
  TAllocateurRawObjects<TRessourceEvalueeEssai> FRessources{10, true};
  TAllocateurRawObjects<TRessourceCousine> FCousines{10, true};
};

class TDiagnosticPlaceEssai : public TDiagnosticPlace {
  QV_CLASSE(TDiagnosticPlaceEssai, TDiagnosticPlace)
  using TDiagnosticPlace::TDiagnosticPlace;
  TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const override {
    int N = 0;
    for (int S = _DAucune; S <= _DBloqueParCoursApres; ++S)
      N += ASymptomes.Contient(static_cast<TypeSymptome>(S)) && !KSymptomesPlacePossible.Contient(static_cast<TypeSymptome>(S));
    return static_cast<TypeCategorieSymptome>(N);
  }
  TypeCategorieSymptome CategorieNonForcable() const override { return 1; }
};

// Maximum of hours of a resource per day, over its fixed cousins.
class TContrainteSeuilEssai : public TContrainteSeuilStd {
  QV_CLASSE(TContrainteSeuilEssai, TContrainteSeuilStd)
  TContrainteSeuilEssai(TContexteEval& AContexte, TRessourceEvaluee& ARessource, int32_t ASeuil)
      : TContrainteSeuilStd(AContexte, ARessource, true, cAdditiviteInteger), FSeuilVoulu(ASeuil) {}
  int32_t Seuil() const override { return FSeuilVoulu; }
  TypeSymptome Symptome() const override { return _DMaxHeureJourRessource; }
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }

private:
  int32_t FSeuilVoulu;
};

// Owns a master context and one evaluation context over it: 5 days of 8 slots, weeks 1-10.
struct TToyContexte {
  explicit TToyContexte(TypeHoraire ADuree = 1, TypeDomaine ADomaine = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                        TypeGrille AGrilleUser = TypeGrille::CreateVide())
      : Master(Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8))) {
    Master->AddRefMaster(1);
    Eval.reset(Creer<TContexteEvalEssai>(*Master, TArgumentsContexteEval(42, ADuree, ADomaine, AGrilleUser, "")));
  }
  ~TToyContexte() {
    Eval.reset();
    Master->AddRefMaster(-1);
  }
  TContexteMaster* Master;
  std::unique_ptr<TContexteEvalEssai, TLibererObjet> Eval;
};

}  // namespace qv::test

namespace qv::test {

// Category 4 (not forcable) for a locked occupation, 2 for an occupation, 0 otherwise.
class TDiagnosticEchelleEssai : public TDiagnosticPlace {
  QV_CLASSE(TDiagnosticEchelleEssai, TDiagnosticPlace)
  explicit TDiagnosticEchelleEssai(const TypeDomaine& ADomaine = {}) : TDiagnosticPlace(ADomaine, false) {}
  TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& S) const override {
    return S.Contient(_DOccupeVerrouille) ? 4 : S.Contient(_DOccupe) ? 2 : 0;
  }
  TypeCategorieSymptome CategorieNonForcable() const override { return 4; }
};

// A master context of 5 days of 8 slots held for the test, and evaluation contexts over
// it for evaluations to take over.
struct TMasterEssai {
  TMasterEssai() : Master(Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8))) { Master->AddRefMaster(1); }
  ~TMasterEssai() { Master->AddRefMaster(-1); }
  TContexteEvalEssai* Contexte(const TypeDomaine& ADomaine, TypeHoraire ADuree = 1,
                               const TypeGrille& AGrilleUser = TypeGrille::CreateVide()) const {
    return Creer<TContexteEvalEssai>(*Master, TArgumentsContexteEval(42, ADuree, ADomaine, AGrilleUser, ""));
  }
  TContexteMaster* Master;
};

}  // namespace qv::test
