#include "placement/core/Evaluation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using C = TypeCoordGrille;
using test::TDiagnosticEchelleEssai;
using test::TMasterEssai;

// Reports, at every place, the symptoms it was given on their weeks.
class TContrainteSymptomes : public TContrainte {
  QV_CLASSE(TContrainteSymptomes, TContrainte)
  using TContrainte::TContrainte;
  bool Appliquer() override { return true; }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiag) override {
    ++NbAppels;
    for (const auto& [S, D] : Symptomes) ADiag.Ajouter(TypeElementDiagnostic::CreatePourCours(S, D));
  }
  TEvaluateurDomaine* GetEvaluateurDomaine() override { return std::exchange(Evaluateur, nullptr); }
  std::map<TypeSymptome, TypeDomaine> Symptomes;
  TEvaluateurDomaine* Evaluateur = nullptr;
  int NbAppels = 0;
};

// Answers as told, cycle by cycle, and notes what it is asked.
class TEvaluateurEspion : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurEspion, TEvaluateurDomaine)
  void Initialiser(const TypeCoordGrille&, const TypeDomaine& D) override {
    Journal.push_back("init " + std::to_string(D.Valeur));
    if (LeverA == 0) throw std::runtime_error("init");
  }
  void Finaliser() override { Journal.push_back("fin"); }
  void ContribuerCycle(int32_t ACycle, TypeValeurCycle& V) override {
    Notes.AjouterCycle(static_cast<uint8_t>(ACycle));
    if (LeverA == ACycle) throw std::runtime_error("cycle");
    V.ValReduite += Score[ACycle];
  }
  TypeAcceptationCycle AccepterCycle(int32_t ACycle, bool, const TypeDomaine&) override {
    return Reponses.count(ACycle) ? Reponses[ACycle] : cCycleAccepte;
  }
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& D) override { Residu.push_back(D); }

  std::map<int32_t, TypeAcceptationCycle> Reponses;
  int32_t Score[64] = {};
  int32_t LeverA = -1;
  TypeDomaine Notes;
  std::vector<TypeDomaine> Residu;
  std::vector<std::string> Journal;
};

class TEvaluationEssai : public TEvaluation {
  QV_CLASSE(TEvaluationEssai, TEvaluation)
  using TEvaluation::TEvaluation;
  std::vector<TEvaluateurDomaine*> CreerEvaluateursDomaines() override {
    std::vector<TEvaluateurDomaine*> L;
    if (AvecPossibilite) L.push_back(Creer<TEvaluateurDomainePossibilite>(*this, Creer<TDiagnosticEchelleEssai>()));
    if (Espion) L.push_back(Espion);
    return L;
  }
  bool AvecPossibilite = true;
  TEvaluateurEspion* Espion = nullptr;
};

struct Toy {
  explicit Toy(TypeDomaine AEvalue = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8}))
      : E(Creer<TEvaluationEssai>(M.Contexte(AEvalue))), Regle(Creer<TContrainteSymptomes>(E->Contexte())) {
    E->AjouterContrainte(Regle);
  }
  TypeDomaine Meilleur(const TypeDomaine& D, bool AResidu = false) {
    return E->MeilleurDomaine({1, 2}, D, AResidu, Impossible, Categories);
  }
  TMasterEssai M;
  std::unique_ptr<TEvaluationEssai, TLibererObjet> E;
  TContrainteSymptomes* Regle;
  TypeDomaine Impossible;
  TypeCategoriesSymptomes Categories;
};

const TypeDomaine KTout = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8});

TEST(MeilleurDomaine, CategoriesDeLaPossibilite) {
  struct Cas {
    const char* Nom;
    TypeDomaine Occupe, Verrouille;
    TypeDomaine Resultat, Impossible;
    TypeCategoriesSymptomes Categories;
  } LCas[] = {
      {"categories 0 et 2", TypeDomaine::De({2, 5}), {}, TypeDomaine::De({1, 3, 4, 6, 7, 8}), TypeDomaine::De({2, 5}), {0}},
      {"tout en 2, forcable", KTout, {}, KTout, KTout, {2}},
      {"tout non forcable", {}, KTout, {}, KTout, {}},
      // The first accepted week fixes category 0: the others of category 2 saturate.
      {"0, 2 et 4", TypeDomaine::De({3}), TypeDomaine::De({1}), TypeDomaine::De({2, 4, 5, 6, 7, 8}), TypeDomaine::De({1, 3}), {0}},
  };
  for (const Cas& X : LCas) {
    Toy T;
    if (!X.Occupe.EstVide()) T.Regle->Symptomes[_DOccupe] = X.Occupe;
    if (!X.Verrouille.EstVide()) T.Regle->Symptomes[_DOccupeVerrouille] = X.Verrouille;
    EXPECT_EQ(T.Meilleur(KTout), X.Resultat) << X.Nom;
    EXPECT_EQ(T.Impossible, X.Impossible) << X.Nom;
    EXPECT_EQ(T.Categories, X.Categories) << X.Nom;
  }
}

TEST(MeilleurDomaine, ToutRefuseAvecEtSansResidu) {
  Toy T;
  T.E->Espion = Creer<TEvaluateurEspion>();
  T.Regle->Symptomes[_DOccupeVerrouille] = TypeDomaine::De({1, 2, 3});
  T.Regle->Symptomes[_DVoeuCours] = KTout;
  const TypeDomaine D = TypeDomaine::De({1, 2, 3, 40});  // 40 is not evaluated
  EXPECT_TRUE(T.Meilleur(D).EstVide());
  EXPECT_TRUE(T.E->Espion->Residu.empty());
  EXPECT_TRUE(T.Meilleur(D, true).EstVide());
  ASSERT_EQ(T.E->Espion->Residu.size(), 1u);
  EXPECT_EQ(T.E->Espion->Residu[0], TypeDomaine::De({40}));  // the asked weeks less the impossible ones
  EXPECT_EQ(T.E->Espion->Notes, TypeDomaine::De({1, 2, 3}));   // never rated outside the evaluated weeks
}

TEST(MeilleurDomaine, RefusSouplesEtDurs) {
  struct Cas {
    const char* Nom;
    std::map<int32_t, TypeAcceptationCycle> Reponses;
    TypeDomaine Resultat;
    TypeCategoriesSymptomes Categories;  // of the weeks accepted in the choice itself
  } LCas[] = {
      // Refused softly while something else is accepted: left out.
      {"souple avec acceptes", {{2, cCycleRefuseSouple}}, TypeDomaine::De({1, 3}), {0}},
      // Everything refused: the soft refusals come back unless also refused hard.
      {"tout refuse", {{1, cCycleRefuseSouple}, {2, cCycleRefuseSouple}, {3, cCycleRefuseDur}}, TypeDomaine::De({1, 2}), {}},
      {"tout dur", {{1, cCycleRefuseDur}, {2, cCycleRefuseDur}, {3, cCycleRefuseDur}}, TypeDomaine(), {}},
      // Saturation ends the choice: nothing after it, in the order of the scores.
      {"saturation", {{1, cCycleRefuseSaturation}}, TypeDomaine::De({3}), {0}},
  };
  for (const Cas& X : LCas) {
    Toy T;
    T.E->AvecPossibilite = false;
    T.E->Espion = Creer<TEvaluateurEspion>();
    T.E->Espion->Reponses = X.Reponses;
    T.E->Espion->Score[3] = 5;  // best score first: 3, then 1 and 2
    EXPECT_EQ(T.Meilleur(TypeDomaine::De({1, 2, 3})), X.Resultat) << X.Nom;
    EXPECT_EQ(T.Categories, X.Categories) << X.Nom;
  }
}

TEST(MeilleurDomaine, FinaliserMemeQuandUnEvaluateurLeve) {
  for (const int32_t LLever : {0, 2}) {
    Toy T;
    T.E->AvecPossibilite = false;
    auto* A = Creer<TEvaluateurEspion>();
    auto* B = Creer<TEvaluateurEspion>();
    T.E->Espion = A;
    T.Regle->Evaluateur = B;  // a constraint's evaluator comes after the evaluation's own
    B->LeverA = LLever;
    EXPECT_THROW(T.Meilleur(KTout), std::runtime_error);
    EXPECT_EQ(A->Journal.back(), "fin") << LLever;
    EXPECT_EQ(B->Journal.back(), "fin") << LLever;
    ASSERT_EQ(T.E->GetEvaluateursDomaines().size(), 2u);
    EXPECT_EQ(T.E->GetEvaluateursDomaines()[0], A);
  }
}

TEST(Evaluation, DiagnosticHorsGrilleEtValeur) {
  TMasterEssai M;
  // Evaluation grid: days 1 and 2, slots 0..6 for a course of 2 slots.
  std::unique_ptr<TEvaluationEssai, TLibererObjet> E(
      Creer<TEvaluationEssai>(M.Contexte(TypeDomaine::De({1, 2}), 2, TypeGrille::Create({1, 0}, {2, 7}))));
  auto* R = Creer<TContrainteSymptomes>(E->Contexte());
  R->Symptomes[_DOccupe] = TypeDomaine::De({2, 9});
  E->AjouterContrainte(R);
  E->Finaliser();
  TDiagnosticEchelleEssai D(TypeDomaine::De({1, 2, 3}));
  EXPECT_FALSE(E->GetDiagnosticPlace({0, 0}, D));
  EXPECT_FALSE(E->GetDiagnosticPlace({1, 7}, D));
  ASSERT_EQ(D.NbElements(), 1);
  EXPECT_EQ(D.Element(0).Symptome, _DHorsGrille);
  EXPECT_EQ(D.Element(0).Domaine, TypeDomaine::De({1, 2}));
  EXPECT_EQ(R->NbAppels, 0);
  EXPECT_TRUE(E->GetDiagnosticPlace({2, 6}, D));
  ASSERT_EQ(D.NbElements(), 1);
  EXPECT_EQ(D.Element(0).Symptome, _DOccupe);
  // A complete diagnostic asks no constraint.
  TDiagnosticEchelleEssai LVide;
  EXPECT_TRUE(E->GetDiagnosticPlace({2, 6}, LVide));
  EXPECT_EQ(R->NbAppels, 1);
}

}  // namespace
}  // namespace qv
