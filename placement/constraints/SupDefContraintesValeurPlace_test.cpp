// The two rules that only score places: the resource's value of a place and the attraction
// of a TD group's course towards the places of its sister groups' courses.
#include <gtest/gtest.h>

#include "placement/constraints/ContraintesEssai_test.h"
#include "placement/constraints/SupDefContrainteSuperposerTD_.h"
#include "placement/constraints/SupDefContrainteValeurPlace_.h"
#include "placement/product/EvalRess.h"

namespace qv {
namespace {

using essai_contraintes::json;
using essai_contraintes::Semaines;
using essai_contraintes::TBaseFixture;
using essai_contraintes::TEssai;

// Class C and its partition of three TD groups T1 to T3; K0 of AK0Duree slots for T1 with
// teacher P; the sister groups T2 and T3 each have a 2-slot course at Monday slot 3 on weeks
// 1 to 10, and T2 a 1-slot course on Tuesday slot 3.
json Fixture(int AK0Duree, bool AValeurs = true) {
  return {{"grille", {{"placesParJour", 8}, {"semaines", 12}}},
          {"ressources", json::array({{{"nom", "P"}, {"genre", 0}},
                                      {{"nom", "C"}, {"genre", 2}},
                                      {{"nom", "T1"}, {"genre", 3}},
                                      {{"nom", "T2"}, {"genre", 3}},
                                      {{"nom", "T3"}, {"genre", 3}}})},
          {"partitions", json::array({{{"classe", "C"}, {"parties", {"T1", "T2", "T3"}}}})},
          {"cours", json::array({{{"nom", "K0"}, {"duree", AK0Duree}, {"semaines", Semaines(1, 12)}},
                                 {{"nom", "S2"}, {"duree", 2}, {"etat", "Pose"}, {"place", 3}, {"semaines", Semaines(1, 10)}},
                                 {{"nom", "S3"}, {"duree", 2}, {"etat", "Pose"}, {"place", 3}, {"semaines", Semaines(1, 10)}},
                                 {{"nom", "U2"}, {"duree", 1}, {"etat", "Pose"}, {"place", 11}, {"semaines", Semaines(1, 10)}}})},
          {"relations", json::array({{{"cours", "K0"}, {"ressource", "T1"}, {"semaines", Semaines(1, 12)}},
                                     {{"cours", "K0"}, {"ressource", "P"}, {"semaines", Semaines(1, 12)}},
                                     {{"cours", "S2"}, {"ressource", "T2"}, {"semaines", Semaines(1, 10)}},
                                     {{"cours", "S3"}, {"ressource", "T3"}, {"semaines", Semaines(1, 10)}},
                                     {{"cours", "U2"}, {"ressource", "T2"}, {"semaines", Semaines(1, 10)}}})},
          {"evaluation", {{"cours", "K0"}, {"semaines", Semaines(1, 12)}, {"valeursPlaces", AValeurs}}}};
}

TEST(ContrainteSuperposerTD, CoursDesGroupesSoeurs) {
  TEssai E(Fixture(2));
  ASSERT_EQ(E.Contraintes<TContrainteSuperposerTD>().size(), 1u);
  EXPECT_EQ(E.Valeur(3, GVP_NbTDMemeDuree, 1), 2);
  EXPECT_EQ(E.Valeur(3, GVP_NbTDMemeDuree, 10), 2);
  EXPECT_EQ(E.Valeur(3, GVP_NbTDMemeDuree, 11), 0);
  for (int P : {2, 4, 11, 19}) EXPECT_EQ(E.Valeur(P, GVP_NbTDMemeDuree, 1), 0) << P;
  // A 1-slot course is drawn only by the 1-slot course of T2.
  TEssai U(Fixture(1));
  EXPECT_EQ(U.Valeur(3, GVP_NbTDMemeDuree, 1), 0);
  EXPECT_EQ(U.Valeur(11, GVP_NbTDMemeDuree, 1), 1);
}

TEST(ContrainteSuperposerTD, RegleNonCreeeOuAbandonnee) {
  // Without place values neither scoring rule exists.
  TEssai L(Fixture(2, false));
  EXPECT_TRUE(L.Contraintes<TContrainteSuperposerTD>().empty());
  EXPECT_TRUE(L.Contraintes<TContrainteValeurPlace>().empty());
  // A TD group alone in its partition.
  json F = Fixture(2);
  F["partitions"][0]["parties"] = {"T1"};
  EXPECT_TRUE(TEssai(F).Contraintes<TContrainteSuperposerTD>().empty());
  // Sister courses outside the grid evaluated (Tuesday only): nothing counted, the rule kept.
  json G = Fixture(2);
  std::unique_ptr<TBaseFixture> B(new TBaseFixture(G));
  std::unique_ptr<TEvaluateurCours, TLibererObjet> V(TEvaluateurCours::CreateComplet(*B->B, {}, OptionsContrainte(true, true, false)));
  std::unique_ptr<TEvaluationCours, TLibererObjet> E(V->CreerEvaluation(
      B->C("K0"), 0, TypeDomaine::De({1, 2, 3}), {}, {}, TypeGrille::Create({1, 0}, {1, 7})));
  int N = 0;
  for (TContrainte* C : E->ContraintesAppliquees())
    if (auto* X = dynamic_cast<TContrainteSuperposerTD*>(C)) {
      ++N;
      for (int H = 0; H < 7; ++H) EXPECT_EQ(X->CumulCousinsAttracteurs().GetVals({1, H})[0], 0);
    }
  EXPECT_EQ(N, 1);
}

TEST(ContrainteValeurPlace, IndisponibilitesSansLesVoeux) {
  auto ValeurP = [](json ADispo) {
    json F = Fixture(2);
    if (!ADispo.is_null()) F["dispoRessources"] = json::array({ADispo});
    TEssai E(F);
    EXPECT_EQ(E.Contraintes<TContrainteValeurPlace>().size(), 2u);  // the teacher and the TD group
    std::vector<int32_t> R;
    for (int P : {0, 2, 4, 9}) R.push_back(E.Valeur(P, GVP_AncienneValeurEvalRess, 2));
    return R;
  };
  const std::vector<int32_t> LSans = ValeurP(nullptr);
  // P unavailable on Monday slots 5 to 7 on weeks 1 to 4.
  const json LIndispo = {{"genre", int(GRDisponibilite)}, {"ressource", "P"}, {"debut", 5}, {"fin", 7}, {"semaines", Semaines(1, 4)}};
  json LVoeu = LIndispo;
  LVoeu["genre"] = int(GRVoeu);
  EXPECT_NE(ValeurP(LIndispo), LSans);
  EXPECT_EQ(ValeurP(LVoeu), LSans);
}

}  // namespace
}  // namespace qv
