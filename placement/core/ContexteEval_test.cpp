#include "placement/core/ContexteEval.h"

#include <gtest/gtest.h>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using C = TypeCoordGrille;
using test::TContexteEvalEssai;
using test::TToyContexte;

TEST(ContexteMaster, CoordEnPlaceEtRetour) {
  std::unique_ptr<TContexteMaster, TLibererObjet> M(Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8)));
  EXPECT_EQ(M->CoordEnPlace({-1, -1}), 40);
  EXPECT_EQ(M->CoordEnPlace({2, 3}), 19);
  EXPECT_EQ(M->PlaceEnCoord(19), (C{2, 3}));
  EXPECT_TRUE(M->PlaceEnCoord(40).EstInvalide());
  EXPECT_TRUE(M->PlaceEnCoord(-1).EstInvalide());
  const TypeGrille U = M->GrillePlaceUnique(19);
  EXPECT_EQ(U.NbCases(), 1);
  EXPECT_EQ(U.FCoordDebut, (C{2, 3}));
  for (const C X : {C{-1, 0}, C{0, -1}, C{5, 0}, C{0, 8}}) {
    try {
      M->CoordEnPlace(X);
      ADD_FAILURE() << X.Jour << "," << X.Horaire;
    } catch (const EArgumentException& E) {
      EXPECT_EQ(E.Message(), "Coordonnée inexistante dans la grille");
    }
  }
}

TEST(ContexteMaster, GrilleEvaluationSelonLaDuree) {
  std::unique_ptr<TContexteMaster, TLibererObjet> M(Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8)));
  const TypeGrille G = M->GrilleMaster();
  struct Cas {
    TypeHoraire Duree;
    int32_t NbCases;
    bool Leve;
  } LCas[] = {{1, 40, false}, {3, 30, false}, {8, 5, false} /* one start per day */, {9, 0, false}, {10, 0, true}};
  for (const Cas& X : LCas) {
    if (X.Leve) {
      try {
        M->GrilleEvaluation(G, X.Duree);
        ADD_FAILURE() << X.Duree;
      } catch (const EArgumentException& E) {
        EXPECT_EQ(E.Message(), "Evaluation pour cette durée impossible, grille trop courte");
      }
      continue;
    }
    const TypeGrille R = M->GrilleEvaluation(G, X.Duree);
    EXPECT_EQ(R.NbCases(), X.NbCases) << X.Duree;
    EXPECT_EQ(R.EstVide(), X.NbCases == 0) << X.Duree;
    EXPECT_EQ(R.FCoordDebut, G.FCoordDebut);
  }
  // A user grid ending early keeps its own end.
  const TypeGrille R = M->GrilleEvaluation(TypeGrille::Create({1, 2}, {3, 4}), 2);
  EXPECT_EQ(R.FCoordFin, (C{3, 4}));
}

TEST(ContexteEval, LeMasterVitJusquAuDernierContexte) {
  TContexteMaster* M = Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8));
  M->AddRefMaster(1);  // the evaluator's reference
  const TArgumentsContexteEval A(1, 2, TypeDomaine::De({1}), TypeGrille::CreateVide(), "");
  TContexteEvalEssai* E1 = Creer<TContexteEvalEssai>(*M, A);
  TContexteEvalEssai* E2 = Creer<TContexteEvalEssai>(*M, A);
  EXPECT_EQ(M->RefCount(), 3);
  M->AddRefMaster(-1);  // the evaluator goes first
  TObjet::Liberer(E1);
  EXPECT_EQ(M->RefCount(), 1);
  EXPECT_EQ(E2->GrilleMaster().NbCases(), 40);  // still readable (ASan watches)
  TObjet::Liberer(E2);      // frees the master too
}

TEST(ContexteEval, UnContexteQuiNePeutNaitreRendSaReference) {
  TContexteMaster* M = Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8));
  M->AddRefMaster(1);
  const TArgumentsContexteEval A(1, 10, TypeDomaine::De({1}), TypeGrille::CreateVide(), "");
  EXPECT_THROW(Creer<TContexteEvalEssai>(*M, A), EArgumentException);
  EXPECT_EQ(M->RefCount(), 1);
  M->AddRefMaster(-1);
}

TEST(ContexteEval, ReinitialiseNeGardeAucunGenantDirect) {
  TToyContexte T;
  T.Eval->AjouterGenantDirect({1, 1}, 7, TypeDomaine::De({1, 2}));
  T.Eval->AjouterGenantDirect({1, 1}, 3, TypeDomaine::De({4}));
  T.Eval->AjouterGenantDirect({1, 1}, 7, TypeDomaine::De({5}));
  const auto L = T.Eval->GetGenantsDirects({1, 1});
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0], (TypeCardinalDomaine{3, TypeDomaine::De({4})}));
  EXPECT_EQ(L[1], (TypeCardinalDomaine{7, TypeDomaine::De({1, 2, 5})}));
  EXPECT_EQ(T.Eval->GetDomaineOuGenantDirect({1, 1}, 7), TypeDomaine::De({1, 2, 5}));
  EXPECT_TRUE(T.Eval->GetDomaineOuGenantDirect({1, 2}, 7).EstVide());

  T.Eval->DeterminerRessourcesEvaluees();
  EXPECT_TRUE(T.Eval->RessourcesEvalueesSontConnues());
  // The same user grid (the whole master) for another course.
  T.Eval->Rebrancher(TArgumentsContexteEval(43, 3, TypeDomaine::De({7}), TypeGrille::CreateVide(), "x"), nullptr);
  EXPECT_TRUE(T.Eval->GetGenantsDirects({1, 1}).empty());
  EXPECT_FALSE(T.Eval->RessourcesEvalueesSontConnues());
  EXPECT_EQ(T.Eval->CoursEvalue(), 43u);
  EXPECT_EQ(T.Eval->GrilleEval().NbCases(), 5 * 6);
  EXPECT_EQ(T.Eval->PrefixeTraces(), "x");
  // Another user grid.
  T.Eval->AjouterGenantDirect({2, 2}, 9, TypeDomaine::De({7}));
  T.Eval->Rebrancher(TArgumentsContexteEval(44, 1, TypeDomaine::De({7}), TypeGrille::Create({2, 0}, {3, 7}), ""), nullptr);
  EXPECT_TRUE(T.Eval->GetGenantsDirects({2, 2}).empty());
  T.Eval->AjouterGenantDirect({0, 0}, 9, TypeDomaine::De({7}));  // outside the user grid
  EXPECT_TRUE(T.Eval->GetGenantsDirects({0, 0}).empty());
}

// The base class leaves re-targeting to the product's context.
class TContexteSansRebranchement : public TContexteEval {
public:
  using TContexteEval::TContexteEval;
  void DeterminerRessourcesEvaluees() override {}
};

TEST(ContexteEval, RebrancherDeLaClasseDeBaseLeve) {
  TContexteMaster* M = Creer<TContexteMaster>(TypeGrille::CreateMaster(5, 8));
  const TArgumentsContexteEval A(1, 1, TypeDomaine::De({1}), TypeGrille::CreateVide(), "");
  std::unique_ptr<TContexteSansRebranchement, TLibererObjet> E(Creer<TContexteSansRebranchement>(*M, A));
  try {
    E->Rebrancher(A, nullptr);
    ADD_FAILURE();
  } catch (const ENotImplemented& X) {
    EXPECT_EQ(X.Message(), "Pour exploiter cette fonctionnalité il faut l'implémenter.");
  }
}

}  // namespace
}  // namespace qv
