#include "placement/core/Evaluateur.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "placement/core/PerfEvaluation.h"
#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using test::TMasterEssai;

// What happened to the constraints of a test, in order, and how many are alive.
std::vector<std::string> GJournal;
int GVivantes = 0;
// The behaviour of the next constraints made.
bool GAppliquerFaux = false;
int GLeverAppliquerDe = 0;   // the kind N whose Appliquer raises
int GLeverGenerationDe = 0;  // the kind N whose generation raises

template <int N>
class TRegle : public TContrainte {
  QV_CLASSE(TRegle, TContrainte)
  explicit TRegle(TContexteEval& AContexte) : TContrainte(AContexte), FFaux(GAppliquerFaux), FLever(GLeverAppliquerDe == N) {
    ++GVivantes;
  }
  ~TRegle() override { --GVivantes; }
  static TListeContraintes GenererContraintes(TContexteEval& AContexte) {
    if (GLeverGenerationDe == N) throw std::runtime_error("generation");
    TListeContraintes L;
    L.Append(Creer<TRegle>(AContexte));
    return L;
  }
  bool Appliquer() override {
    GJournal.push_back("applique " + std::to_string(N));
    if (FLever) throw std::runtime_error("appliquer");
    return !FFaux;
  }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override { GJournal.push_back("diag " + std::to_string(N)); }

private:
  bool FFaux, FLever;
};

// Diagnoses over the direct blockings: applied before the others. Without a cousin it
// cannot hinder and is dropped.
class TRegleSurdiagnostic : public TContrainteCousins {
  QV_CLASSE(TRegleSurdiagnostic, TContrainteCousins)
  TRegleSurdiagnostic(TContexteEval& AContexte, TRessourceEvaluee& ARessource) : TContrainteCousins(AContexte, ARessource, false) {
    ++GVivantes;
  }
  ~TRegleSurdiagnostic() override { --GVivantes; }
  static TListeContraintes GenererContraintes(TContexteEval& AContexte) {
    TListeContraintes L;
    L.Append(Creer<TRegleSurdiagnostic>(AContexte, static_cast<test::TContexteEvalEssai&>(AContexte).NouvelleRessource()));
    return L;
  }
  bool Appliquer() override {
    GJournal.push_back("applique surdiag");
    return TContrainteCousins::Appliquer();
  }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override { GJournal.push_back("diag surdiag"); }
  void ContribuerCousinageFixe(TCousinage&) override {}
  TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
  TypeOptionsContrainteCousins OptionsCousins() const override {
    return {cContrainteAvecSurdiagnostic, cContrainteNonViolableSiAucunCousin};
  }
};

class TEvaluateurEssai : public TEvaluateur {
  QV_CLASSE(TEvaluateurEssai, TEvaluateur)
  using TEvaluateur::TEvaluateur;
  TContexteEval* CreerContexte(const TArgumentsContexteEval& AArgs) override {
    return Creer<test::TContexteEvalEssai>(*FContexteMaster, AArgs);
  }
  TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte) override { return Creer<TEvaluation>(AContexte); }
  void ChercherCousinages(TContexteEval&) override {
    GJournal.push_back("cousins");
    if (LeverCousins) throw std::runtime_error("cousins");
  }
  bool LeverCousins = false;
};

struct Toy {
  explicit Toy(std::vector<TMetaContrainteClass> AMetas) : Evaluateur(Creer<TEvaluateurEssai>(*M.Master, std::move(AMetas))) {
    GJournal.clear();
    GVivantes = 0;
    GAppliquerFaux = false;
    GLeverAppliquerDe = GLeverGenerationDe = 0;
  }
  TEvaluation* Evaluer(TypeHoraire ADuree = 1) {
    return Evaluateur->Evaluer(TArgumentsContexteEval(7, ADuree, TypeDomaine::De({1, 2}), TypeGrille::CreateVide(), ""));
  }
  TMasterEssai M;
  std::unique_ptr<TEvaluateurEssai, TLibererObjet> Evaluateur;
};

using TEval = std::unique_ptr<TEvaluation, TLibererObjet>;

TEST(Evaluateur, SansContrainte) {
  Toy T({});
  TEval E(T.Evaluer());
  EXPECT_EQ(E->ContraintesAppliquees().Count(), 0);
  TypeDomaine LImpossible;
  TypeCategoriesSymptomes LCategories;
  // No week-domain evaluator: every evaluated week is taken.
  EXPECT_EQ(E->MeilleurDomaine({0, 0}, TypeDomaine::De({2, 3}), false, LImpossible, LCategories), TypeDomaine::De({2}));
  EXPECT_EQ(GJournal, std::vector<std::string>{"cousins"});
}

TEST(Evaluateur, OrdreDApplicationEtRegleEcartee) {
  Toy T({MetaContrainte<TRegle<1>>(), MetaContrainte<TRegle<2>>(), MetaContrainte<TRegleSurdiagnostic>()});
  TEval E(T.Evaluer());
  EXPECT_EQ(GJournal, (std::vector<std::string>{"cousins", "applique surdiag", "applique 1", "applique 2"}));
  EXPECT_EQ(E->ContraintesAppliquees().Count(), 2);  // the cousins rule met no cousin: dropped
  EXPECT_EQ(GVivantes, 2);

  GAppliquerFaux = true;
  GJournal.clear();
  TEval F(T.Evaluer());
  EXPECT_EQ(F->ContraintesAppliquees().Count(), 0);
  EXPECT_EQ(GVivantes, 2);  // those of the first evaluation only
  test::TDiagnosticEchelleEssai D(TypeDomaine::De({1, 2}));
  F->GetDiagnosticPlace({1, 1}, D);
  EXPECT_EQ(GJournal.back(), "applique 2");  // never diagnosed
  E.reset();
  EXPECT_EQ(GVivantes, 0);
}

TEST(Evaluateur, UnEchecLibereToutEtParvientAuCaller) {
  struct Cas {
    const char* Nom;
    bool Generation, Appliquer, Cousins, Duree;
  } LCas[] = {
      {"generation", true, false, false, false},
      {"appliquer", false, true, false, false},
      {"cousins", false, false, true, false},
      {"grille trop courte", false, false, false, true},
  };
  for (const Cas& X : LCas) {
    Toy T({MetaContrainte<TRegle<1>>(), MetaContrainte<TRegleSurdiagnostic>(), MetaContrainte<TRegle<2>>()});
    T.Evaluateur->LeverCousins = X.Cousins;
    // The first kinds are made or kept when the third fails.
    if (X.Appliquer) GLeverAppliquerDe = 2;
    if (X.Generation) GLeverGenerationDe = 2;
    if (X.Duree)
      EXPECT_THROW(TEval(T.Evaluer(10)), EArgumentException) << X.Nom;
    else
      EXPECT_THROW(TEval(T.Evaluer()), std::runtime_error) << X.Nom;
    EXPECT_EQ(GVivantes, 0) << X.Nom;
    EXPECT_EQ(T.M.Master->RefCount(), 2) << X.Nom;  // the test's and the evaluator's
  }
}

TEST(Evaluateur, StatistiquesParClasse) {
  Toy T({MetaContrainte<TRegle<1>>(), MetaContrainte<TRegle<2>>(), MetaContrainte<TRegleSurdiagnostic>()});
  TPerfEvaluation P;
  T.Evaluateur->SetPerf(&P);
  TEval E(T.Evaluer());
  EXPECT_EQ(E->Perf(), &P);
  EXPECT_EQ(P.PerfChercherCousinages().Nombre, 1);
  EXPECT_EQ(P.PerfsAppliquerContrainteOk().Count(), 2);
  EXPECT_EQ(P.PerfsAppliquerContrainteNok().Perf(typeid(TRegleSurdiagnostic)).Nombre, 1);
  test::TDiagnosticEchelleEssai D(TypeDomaine::De({1}));
  E->GetDiagnosticPlace({1, 1}, D);
  E->GetDiagnosticPlace({1, 2}, D);
  EXPECT_EQ(P.PerfsGetDiagPlace().Perf(typeid(TRegle<1>)).Nombre, 2);
  EXPECT_EQ(P.PerfsGetDiagPlace().Perf(typeid(TRegle<2>)).Nombre, 2);
}

}  // namespace
}  // namespace qv
