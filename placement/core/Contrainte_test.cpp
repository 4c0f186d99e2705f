#include "placement/core/Contrainte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

using C = TypeCoordGrille;
using test::TToyContexte;

// Notes which contribution each accepted cousin reached, and whether Finaliser ran.
class TContrainteEspion : public TContrainteCousins {
  QV_CLASSE(TContrainteEspion, TContrainteCousins)
  TContrainteEspion(TContexteEval& AContexte, TRessourceEvaluee& ARessource, bool AMemeJour,
                    TypeDependancesCousinages ADependances, TypeOptionsContrainteCousins AOptions)
      : TContrainteCousins(AContexte, ARessource, AMemeJour), FDependances(ADependances), FOptionsVoulues(AOptions) {}

  static TListeContraintes GenererContraintes(TContexteEval& AContexte) {
    TListeContraintes L;
    auto& R = static_cast<test::TContexteEvalEssai&>(AContexte).NouvelleRessource();
    L.Append(Creer<TContrainteEspion>(AContexte, R, false, TypeDependancesCousinages{cFixe}, TypeOptionsContrainteCousins{}));
    return L;
  }

  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  bool Finaliser() override {
    FFinaliseur = true;
    return FReponseFinaliser;
  }
  void ContribuerCousinageFixe(TCousinage& X) override {
    Noter("fixe", X);
    DeclarerGenantSurPlace(X.FCoordCousin, X);
  }
  void ContribuerCousinageSynchrone(TCousinage& X) override { Noter("synchrone", X); }
  void ContribuerCousinageNonPlace(TCousinage& X) override { Noter("nonplace", X); }
  void ContribuerCousinageHorsDomaine(TCousinage& X, bool AEstSelf) override { Noter(AEstSelf ? "horsdomaineself" : "horsdomaine", X); }
  void ContribuerCousinageDomaineLie(TCousinage& X, bool ASynchrone) override { Noter(ASynchrone ? "liesynchrone" : "liefixe", X); }
  TypeDependancesCousinages DependancesGerees() const override { return FDependances; }
  TypeOptionsContrainteCousins OptionsCousins() const override { return FOptionsVoulues; }

  using TContrainteCousins::AccepterCousinage;
  using TContrainteCousins::DeclarerGenantSurPlace;
  using TContrainteCousins::GenantsSurDomaine;

  std::vector<std::string> Appels;
  bool FFinaliseur = false;
  bool FReponseFinaliser = true;

private:
  void Noter(const char* AGenre, const TCousinage& X) { Appels.push_back(std::string(AGenre) + ":" + std::to_string(X.FNumeroCousin)); }
  TypeDependancesCousinages FDependances;
  TypeOptionsContrainteCousins FOptionsVoulues;
};
using TEspion = std::unique_ptr<TContrainteEspion, TLibererObjet>;

struct Toy : TToyContexte {
  // Evaluation grid: days 1-3, weeks 1-10.
  Toy() : TToyContexte(1, TypeDomaine::De({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), TypeGrille::Create({1, 0}, {3, 7})) {}
  TEspion Espion(bool AMemeJour, TypeDependancesCousinages ADependances, TypeOptionsContrainteCousins AOptions = {}) {
    return TEspion(Creer<TContrainteEspion>(*Eval, Ressource, AMemeJour, ADependances, AOptions));
  }
  test::TRessourceEvalueeEssai& Ressource = Eval->NouvelleRessource();
};

TEST(ContrainteCousins, AccepterCousinage) {
  struct Cas {
    const char* Nom;
    bool MemeJour;
    TypeDependanceCousinage Genre;
    C Coord;
    TypeDomaine TousJours, MemeJourDom;
    bool Accepte;
  } LCas[] = {
      {"hors domaine, toute la semaine", false, cHorsDomaine, {0, 0}, {}, {}, true},
      {"hors domaine, meme jour hors grille", true, cHorsDomaine, {0, 0}, {}, {}, false},
      {"hors domaine self, meme jour dans la grille", true, cHorsDomaineSelf, {2, 0}, {}, {}, true},
      {"fixe, semaines evaluees", false, cFixe, {0, 0}, TypeDomaine::De({3}), {}, true},
      {"fixe, autres semaines", false, cFixe, {2, 0}, TypeDomaine::De({30}), TypeDomaine::De({3}), false},
      {"synchrone meme jour: domaine tous jours", true, cSynchrone, {0, 0}, TypeDomaine::De({3}), {}, true},
      {"meme jour, domaine du jour hors semaines", true, cFixe, {2, 0}, TypeDomaine::De({3}), TypeDomaine::De({30}), false},
      {"meme jour, jour hors grille", true, cFixe, {0, 0}, TypeDomaine::De({3}), TypeDomaine::De({3}), false},
      {"meme jour, jour dans la grille", true, cFixe, {3, 5}, TypeDomaine::De({3}), TypeDomaine::De({3}), true},
      {"non place hors grille, meme jour", true, cNonPlace, {-1, -1}, TypeDomaine::De({3}), TypeDomaine::De({3}), true},
  };
  for (const Cas& X : LCas) {
    Toy T;
    TEspion E = T.Espion(X.MemeJour, {X.Genre});
    TCousinage& K = T.Eval->NouveauCousinage(T.Ressource, 5, X.Coord, 1, X.TousJours);
    K.FDomaineCousinageMemeJour = X.MemeJourDom;
    EXPECT_EQ(E->AccepterCousinage(K, X.Genre), X.Accepte) << X.Nom;
  }
}

TEST(ContrainteCousins, AppliquerRepartitParGenreEtDecideSelonLesOptions) {
  struct Cas {
    const char* Nom;
    TypeOptionsContrainteCousins Options;
    bool AvecFixe;
    bool Resultat, Finalise;
  } LCas[] = {
      {"seulement des synchrones, non violable", {cContrainteNonViolableSiAucunCousin}, false, false, false},
      {"seulement des synchrones, sans option", {}, false, true, true},
      {"un fixe, non violable", {cContrainteNonViolableSiAucunCousin}, true, true, true},
  };
  for (const Cas& X : LCas) {
    Toy T;
    const TypeDependancesCousinages LTous = TypeDependancesCousinages::Tout();
    TEspion E = T.Espion(false, LTous, X.Options);
    EXPECT_EQ(T.Ressource.DependencesCousinage(), LTous);  // declared at construction
    const TypeDomaine W = TypeDomaine::De({2});
    for (TypeDependanceCousinage G : {cSynchrone, cSynchroneSelf, cSynchroneDomaineLie, cSynchroneStructureClasse,
                                      cSynchroneSelfStructureClasse})
      ASSERT_TRUE(T.Ressource.DeclarerCousinage(&T.Eval->NouveauCousinage(T.Ressource, 10 + G, {1, 1}, 1, W), G));
    // A refused cousin (weeks outside) neither contributes nor counts as fixed.
    ASSERT_TRUE(T.Ressource.DeclarerCousinage(&T.Eval->NouveauCousinage(T.Ressource, 99, {1, 1}, 1, TypeDomaine::De({40})), cFixe));
    if (X.AvecFixe) {
      ASSERT_TRUE(T.Ressource.DeclarerCousinage(&T.Eval->NouveauCousinage(T.Ressource, 1, {1, 1}, 1, W), cFixeStructureClasse));
    }
    EXPECT_EQ(E->Appliquer(), X.Resultat) << X.Nom;
    EXPECT_EQ(E->FFinaliseur, X.Finalise) << X.Nom;
    std::vector<std::string> LAttendus = {"synchrone:11", "synchrone:12", "liesynchrone:16"};
    if (X.AvecFixe) LAttendus.push_back("fixe:1");
    LAttendus.insert(LAttendus.end(), {"synchrone:19", "synchrone:20"});
    EXPECT_EQ(E->Appels, LAttendus) << X.Nom;
  }
}

TEST(ContrainteCousins, ChaqueGenreVaASaContribution) {
  Toy T;
  TEspion E = T.Espion(false, {cHorsDomaine, cHorsDomaineSelf, cFixeDomaineLie, cNonPlace});
  const TypeDomaine W = TypeDomaine::De({2});
  for (TypeDependanceCousinage G : {cNonPlace, cFixeDomaineLie, cHorsDomaineSelf, cHorsDomaine})
    ASSERT_TRUE(T.Ressource.DeclarerCousinage(&T.Eval->NouveauCousinage(T.Ressource, G, {1, 1}, 1, W), G));
  EXPECT_TRUE(E->Appliquer());
  EXPECT_EQ(E->Appels, (std::vector<std::string>{"horsdomaine:3", "horsdomaineself:4", "liefixe:5", "nonplace:7"}));
}

TEST(ContrainteCousins, DeclarerGenantSurPlaceOteLesGenantsDirects) {
  for (const bool LSurdiagnostic : {false, true}) {
    Toy T;
    TypeOptionsContrainteCousins O;
    if (LSurdiagnostic) O.Inclure(cContrainteAvecSurdiagnostic);
    TEspion E = T.Espion(false, {cFixe}, O);
    ASSERT_TRUE(E->Appliquer());  // makes the per-place list
    TCousinage& K = T.Eval->NouveauCousinage(T.Ressource, 8, {2, 3}, 1, TypeDomaine::De({1, 2}));
    T.Eval->AjouterGenantDirect({2, 3}, 8, TypeDomaine::De({1, 2}));
    T.Eval->AjouterGenantDirect({2, 4}, 8, TypeDomaine::De({1}));
    const TypeDomaine D1 = E->DeclarerGenantSurPlace({2, 3}, K);
    const TypeDomaine D2 = E->DeclarerGenantSurPlace({2, 4}, K);
    if (LSurdiagnostic) {
      EXPECT_EQ(D1, TypeDomaine::De({1, 2}));
      EXPECT_EQ(D2, TypeDomaine::De({1, 2}));
      EXPECT_NE(E->GenantsParPlace()->GetPremiereInfo({2, 3}), nullptr);
    } else {
      EXPECT_TRUE(D1.EstVide());
      EXPECT_EQ(E->GenantsParPlace()->GetPremiereInfo({2, 3}), nullptr);  // nothing recorded
      EXPECT_EQ(D2, TypeDomaine::De({2}));
    }
    const auto L = E->GenantsSurDomaine({2, 4}, TypeDomaine::De({2, 9}), true);
    ASSERT_EQ(L.Count(), 1);
    EXPECT_EQ(L[0], (TypeCardinalDomaine{8, TypeDomaine::De({2})}));
    EXPECT_EQ(E->GenantsSurDomaine({2, 4}, TypeDomaine::De({9}), true).Count(), 0);
  }
}

TEST(MetaContrainte, GenererContraintesParLaClasse) {
  Toy T;
  const TMetaContrainteClass M = MetaContrainte<TContrainteEspion>();
  EXPECT_EQ(M, MetaContrainte<TContrainteEspion>());
  EXPECT_EQ(M->Nom(), "TContrainteEspion");
  TListeContraintes L = M->GenererContraintes(*T.Eval);
  ASSERT_EQ(L.Count(), 1);
  EXPECT_EQ(&L[0]->Contexte(), T.Eval.get());
  for (TContrainte* X : L) TObjet::Liberer(X);
}

}  // namespace
}  // namespace qv
